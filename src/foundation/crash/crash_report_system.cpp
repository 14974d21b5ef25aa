#include "foundation/crash/crash_report_system.h"

#include <algorithm>
#include <mutex>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/main_thread.h"
#include "base/strings.h"
#include "device/phone.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "foundation/crash/screenshot.h"
#include "foundation/credentials/common_function.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

constexpr float kSendingGap = 0.1F;  // Seconds.

constexpr std::string_view kHarmlessMessages[] = {
    "Stale touch detected!", "Switching Protocols",
    "socket disconnected",   "TimeoutException: The operation has timed out.",
    "TimeoutError: ",  // The same, as our own errors are logged.
};

constexpr std::pair<std::string_view, const char*> kServerLetters[] = {
    {"live", "L"}, {"alpha", "A"}, {"beta", "B"}};

// All that a thread needs to save a record while the process ends, since it can ask the main thread
// for nothing by then.
struct LastResort {
  std::mutex mutex;
  CrashReportInfoList* list = nullptr;
  std::optional<std::string> server_type;
  std::string version;
};

void OnMainThread(std::function<void(CrashReportSystem&)> task) {
  auto if_there_is_a_reporter = [task = std::move(task)] {
    if (const auto reporter = CrashReportSystem::Get()) task(*reporter);
  };
  if (MainThread::IsCurrent()) return if_there_is_a_reporter();
  MainThread::Post(std::move(if_there_is_a_reporter));
}

void InstallTerminateHook() {
  static const std::terminate_handler earlier = std::set_terminate([] {
    try {
      if (const auto failure = std::current_exception()) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      Guarded([&] { CrashReportSystem::HandleUnhandledException("std::terminate", error, true); });
    } catch (...) {
      // Nothing that a record could describe.
    }
    earlier();
  });
}

// 0 is nobody's id.
std::optional<std::uint64_t> ParseUserId(std::string_view text) {
  const auto id = ParseNumber<std::uint64_t>(text);
  return id == 0 ? std::nullopt : id;
}

CrashReportInfo NewRecord(std::string message, std::string stack, LogType type) {
  const Hardware& hardware = *Phone::Get().hardware;
  CrashReportInfo record{.m_device = hardware.Model(),
                         .m_osVer = hardware.OperatingSystem(),
                         .m_pkLand = CrashReportInfo::kUnknownUser,
                         .m_logString = std::move(message),
                         .m_stack = std::move(stack),
                         .m_logType = type};
  record.StampTimes();
  return record;
}

void SaveAsLastResort(CrashReportInfo record) {
  auto& resort = Immortal<LastResort>();
  const std::scoped_lock lock(resort.mutex);
  if (!resort.list) return;
  record.m_serverType = resort.server_type;
  record.m_appVer = resort.version;
  resort.list->CopyFrom({record});
  resort.list->Save();
}

}  // namespace

std::string CrashReportSystem::GetCrashFolder() {
  return CommonFunction::GetDefaultLocalPath() + "/Crash/";
}

void CrashReportSystem::handleLog(const std::string& message, const std::string& stack,
                                  LogType type) {
  if (type != LogType::Exception) return;
  OnMainThread([=](CrashReportSystem& reporter) { reporter.HandleLog(message, stack, type); });
}

void CrashReportSystem::SendhandleLog(const std::string& message, const std::string& stack,
                                      LogType /*type*/) {
  OnMainThread(
      [=](CrashReportSystem& reporter) { reporter.NoReturnLog(message, stack, LogType::Log); });
}

void CrashReportSystem::HandleUnhandledException(const std::string& sender,
                                                 const std::exception& error, bool terminating) {
  const std::string message = Format("Sender {2}\nException : {0}\n{3}\nRuntime terminating: {1}",
                                     error.what(), terminating, sender, StackTraceOf(error));
  const std::string stack = StackTrace::Capture().ToString();
  if (!terminating) return handleLog(message, stack, LogType::Exception);
  if (!CheckFilter(message)) SaveAsLastResort(NewRecord(message, stack, LogType::Exception));
}

bool CrashReportSystem::CheckFilter(std::string_view message) {
  return std::ranges::any_of(kHarmlessMessages,
                             [message](std::string_view text) { return Contains(message, text); });
}

void CrashReportSystem::HandleLog(const std::string& message, const std::string& stack,
                                  LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  if (const auto held_back = Accept(message, m_lastLogString)) {
    Record(NewRecord(message, stack, type), "", *held_back);
  }
}

void CrashReportSystem::NoReturnLog(const std::string& message, const std::string& stack,
                                    LogType type) {
  if (const auto held_back = Accept(message, m_lastNoReturnLogString)) {
    Record(NewRecord(message, stack, type), PlayerPrefs::GetString("ulUserID", "0"), *held_back);
  }
}

std::optional<std::string> CrashReportSystem::GetServerType() const {
  auto type = sources_.server_type();
  for (const auto& [name, letter] : kServerLetters) {
    if (type && ToLower(*type) == name) return letter;
  }
  return type;
}

// The store is opened here already, since the hooks can bring a report before the start.
void CrashReportSystem::OnCreate() {
  s_instance = this;
  m_infoList.SetPath(GetCrashFolder());
  m_infoList.Load();
  m_infoList.DeleteStrayScreenshots();
  Debug::SetCallback_SendAssertLog(SendhandleLog);
  InstallTerminateHook();
}

void CrashReportSystem::OnStart() {
  Downloader::Get();
  listening_ = Log::MessageReceived().Add(handleLog);
  StartCoroutine(coSendingStart(kSendingGap));
}

void CrashReportSystem::OnUpdate() {
  UpdateLastResort();
  sender_.Tick(Time::RealtimeSinceStartup());
}

void CrashReportSystem::OnQuit() {
  if (listening_) Log::MessageReceived().Remove(*listening_);
  sender_.Quit();
}

void CrashReportSystem::OnDestroy() {
  OnQuit();
  auto& resort = Immortal<LastResort>();
  const std::scoped_lock lock(resort.mutex);
  if (resort.list == &m_infoList) resort.list = nullptr;
}

void CrashReportSystem::SetSources(Sources sources) {
  sources_ = std::move(sources);
  UpdateLastResort();
}

void CrashReportSystem::UpdateLastResort() {
  auto server_type = GetServerType();
  std::string version = sources_.version();
  auto& resort = Immortal<LastResort>();
  const std::scoped_lock lock(resort.mutex);
  resort.list = &m_infoList;
  resort.server_type = std::move(server_type);
  resort.version = std::move(version);
}

// Not only the last message: two failures that take turns, frame after frame, would each be new.
// The store forgets a message once it is delivered, the recent ones a minute later. Only what would
// have been recorded counts against the budget.
std::optional<int> CrashReportSystem::Accept(const std::string& message,
                                             std::string& last_message) {
  const double now = Time::RealtimeSinceStartup();
  if (CheckFilter(message) || message == last_message || m_bHandling ||
      recent_.Contains(message, now) || m_infoList.Contains(message)) {
    return std::nullopt;
  }
  const auto held_back = budget_.TakeRecord(now);
  if (!held_back) return std::nullopt;
  last_message = message;
  recent_.Add(message, now);
  return held_back;
}

void CrashReportSystem::Record(CrashReportInfo facts, const std::string& fallback_user_id,
                               int held_back) {
  // When the routine lets go of `handling`, however it ends and even if it never starts, the flag
  // is cleared.
  m_bHandling = true;
  const Handling handling(&m_bHandling, [](std::atomic<bool>* flag) { *flag = false; });

  facts.m_pkLand = ParseUserId(sources_.user_id())
                       .value_or(ParseUserId(fallback_user_id).value_or(facts.m_pkLand));
  facts.m_serverType = GetServerType();
  facts.m_appVer = sources_.version();
  // In the stack, so that the message stays the same for a logger that groups by it.
  if (held_back > 0) {
    facts.m_stack.insert(0, Format("{0} failures were not recorded before this one\n", held_back));
  }

  const auto record = std::make_shared<CrashReportInfo>(std::move(facts));
  m_infoList.AddItem(record);
  // Now, since the process may not live to the end of the frame.
  m_infoList.Save();
  const bool with_screenshot = budget_.TakeScreenshot(Time::RealtimeSinceStartup());
  StartCoroutine(coMakeScreenShot(record, handling, with_screenshot));
}

Routine CrashReportSystem::coMakeScreenShot(CrashReportInfoList::Record record, Handling handling,
                                            bool with_screenshot) {
  co_yield WaitForEndOfFrame();
  if (with_screenshot) {
    try {
      const std::string path = SaveScreenshot(GetCrashFolder(), sources_.user_id());
      m_infoList.Locked([&] { record->m_imgPath = path; });
      m_infoList.Save();
    } catch (const std::exception&) {
      // The record goes without one.
    }
  }
  handling.reset();
  StartCoroutine(coSendingStart(kSendingGap));
}

Routine CrashReportSystem::coSendingStart(float gap) {
  co_yield WaitForSeconds(gap);
  sender_.Start();
}

}  // namespace rivelane
