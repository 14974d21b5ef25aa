// Delivers the stored crash records to the crash logger, oldest first and one at a time, and tries
// each until the logger has taken it. It works on threads of its own, and is told what to do by the
// main thread. Destroying it gives up the upload in flight; nothing here waits for the network.
#pragma once

#include <atomic>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "foundation/crash/crash_report_info_list.h"
#include "foundation/crash/downloader.h"

namespace rivelane {

class CrashReportSender {
 public:
  // No upload starts while `handling` is set. Both must outlive the sender.
  CrashReportSender(CrashReportInfoList& list, const std::atomic<bool>& handling)
      : list_(list), handling_(handling) {}

  // The setting "crash_logger" and the logger's path. Empty if there is no logger.
  static std::string SERVER_URL();

  // Starts the loop, unless it runs already or there is no logger. It ends once the list is empty.
  void Start();
  void Quit() { loop_.request_stop(); }

 private:
  void thSending(const std::stop_token& quit);
  // False if there is nothing left to send.
  bool SendToServer();
  void OnSendResult(bool success, const std::any& record);

  CrashReportInfoList& list_;
  const std::atomic<bool>& handling_;
  std::atomic<bool> m_bSending = false;
  std::atomic<bool> m_bThreadworking = false;

  // Destroyed from the last up: the loop starts uploads, and both use the members above.
  std::unique_ptr<Downloader::RequestSet> upload_;
  std::jthread loop_;
};

}  // namespace rivelane
