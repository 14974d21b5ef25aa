// Delivers the stored crash records to the crash logger, oldest first and one at a time. It works
// on threads of its own, and is told what to do by the main thread. Destroying it gives up the
// upload in flight; nothing here waits for the network.
//
// A record stays until the logger takes it: a refusal may be a misplaced logger or a proxy's, and
// says nothing of the record. After a failure the record waits, 1 second and then twice as long
// after each failure up to 5 minutes, and the records behind it go first meanwhile. With the bound
// on the store, that makes a logger that refuses everything cost little.
#pragma once

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "foundation/crash/crash_report_info_list.h"
#include "foundation/crash/downloader.h"

namespace rivelane {

class CrashReportSender {
 public:
  static constexpr double kFirstDelay = 1;   // Seconds.
  static constexpr double kLastDelay = 300;  // Seconds.

  // No upload starts while `handling` is set. Both must outlive the sender.
  CrashReportSender(CrashReportInfoList& list, const std::atomic<bool>& handling)
      : list_(list), handling_(handling) {}

  // How long a record waits after a failure, if it waited `previous` seconds after the last one.
  static double NextDelay(double previous) {
    return previous <= 0 ? kFirstDelay : std::min(previous * 2, kLastDelay);
  }

  // The setting "crash_logger" and the logger's path. Empty if there is no logger.
  static std::string SERVER_URL();

  // Starts the loop, unless it runs already or there is no logger. It ends once the list is empty.
  void Start();
  void Quit() { loop_.request_stop(); }

  // The main thread's real time since start-up, in seconds, by which the waits are measured: a game
  // that stands still sends nothing, and a test's clock is the one that counts.
  void Tick(double now) { now_ = now; }

 private:
  struct Wait {
    double delay = 0;
    double until = 0;
  };

  void thSending(const std::stop_token& quit);
  // False if there is nothing left to send.
  bool SendToServer();
  void OnSendResult(bool success, const std::string& failure,
                    const CrashReportInfoList::Record& record);

  CrashReportInfoList& list_;
  const std::atomic<bool>& handling_;
  std::atomic<bool> m_bSending = false;
  std::atomic<bool> m_bThreadworking = false;
  std::atomic<double> now_ = 0;

  std::mutex waits_mutex_;
  std::map<CrashReportInfoList::Record, Wait> waits_;

  // Destroyed from the last up: the loop starts uploads, and both use the members above.
  std::unique_ptr<Downloader::RequestSet> upload_;
  std::jthread loop_;
};

}  // namespace rivelane
