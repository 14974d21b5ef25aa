// Turns failures into crash records, keeps them on the device with a screenshot, and wakes the
// sender. It hears of logged exceptions, of Debug::SendCrashReportLog, and of an exception that
// ends the process. One report is recorded at a time: another in the same frame is dropped. Past
// the RecordBudget, failures are only counted, and the next record says how many there were.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "foundation/crash/crash_report_info_list.h"
#include "foundation/crash/crash_report_sender.h"
#include "foundation/crash/recent_messages.h"
#include "foundation/crash/record_budget.h"

namespace rivelane {

class CrashReportSystem final : public Behaviour {
 public:
  // What a record needs from the floors above. They are called on the main thread only.
  struct Sources {
    std::function<std::string()> user_id;  // Empty if unknown.
    std::function<std::optional<std::string>()> server_type;
    std::function<std::string()> version;
  };

  static Ref<CrashReportSystem> Get() { return s_instance; }
  static std::string GetCrashFolder();

  // The three hooks. Any thread may call them; the report is taken on the main thread.
  static void handleLog(const std::string& message, const std::string& stack, LogType type);
  static void SendhandleLog(const std::string& message, const std::string& stack, LogType type);
  // A process that is `terminating` has no next frame, so its record is saved at once, by the
  // failing thread and without a screenshot.
  static void HandleUnhandledException(const std::string& sender, const std::exception& error,
                                       bool terminating);

  // Whether the message is of a kind that is known to be harmless.
  static bool CheckFilter(std::string_view message);

  // For exceptions and errors, and for the logger's lines. Each drops a repeat of its last message.
  void HandleLog(const std::string& message, const std::string& stack, LogType type);
  void NoReturnLog(const std::string& message, const std::string& stack, LogType type);

  // "L", "A" or "B" for the live, alpha and beta servers; any other type as it is.
  std::optional<std::string> GetServerType() const;

  // Right after adding the component.
  void SetSources(Sources sources);

 private:
  using Handling = std::shared_ptr<std::atomic<bool>>;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override;
  void OnDestroy() override;

  void UpdateLastResort();
  // Nothing if the message is not to be recorded; else how many failures were held back before it.
  std::optional<int> Accept(const std::string& message, std::string& last_message);
  void Record(CrashReportInfo facts, const std::string& fallback_user_id, int held_back);

  Routine coMakeScreenShot(CrashReportInfoList::Record record, Handling handling,
                           bool with_screenshot);
  Routine coSendingStart(float gap);

  static inline Ref<CrashReportSystem> s_instance;

  Sources sources_;
  std::atomic<bool> m_bHandling = false;
  std::string m_lastLogString;
  std::string m_lastNoReturnLogString;
  RecentMessages recent_;  // Of both kinds.
  RecordBudget budget_;    // Of both kinds.
  std::optional<Log::Listeners::Id> listening_;
  CrashReportInfoList m_infoList;
  CrashReportSender sender_{m_infoList, m_bHandling};
};

}  // namespace rivelane
