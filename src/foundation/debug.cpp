#include "foundation/debug.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/strings.h"

namespace rivelane {
namespace {

constexpr std::size_t kMaxCapturedMessages = 1'000;

// A stack frame that contains one of these says nothing about where a problem arose.
constexpr std::string_view kNoiseMarkers[] = {
    // The run time, and the taking of the trace. A template's name follows its result type, so
    // most of the standard library is known by its files.
    "at std::", "/include/c++/", "at __libc_", "at _start", "at rivelane::StackTrace::",
    // The logger.
    "at Debug", "rivelane::Debug::",
    // The queue that brings work to the main thread.
    "at rivelane::MainThread::",
    // The action framework.
    "at OstrandAction.ActionMainManager", "at OstrandAction.ActionElement",
    "at OstrandAction.BaseActionElement", "ACTION"};

struct LoggerState {
  Debug::LogCallback logCallback;
  std::once_flag _bCaptureLog;

  std::mutex mutex;  // Guards what follows.
  std::deque<Debug::LogInfo> _lstLog;
  Debug::fnSendAssertLog _fnSendAssertLog;
};

LoggerState& State() { return Immortal<LoggerState>(); }

std::string TimeOfDay() { return DateTime::Now().ToString("HH:mm:ss"); }

void WriteTagged(void (*sink)(const std::string&), const FormatArgument& message, CallSite site) {
  try {
    sink(Format("{0}\t{1}:{2}\t{3}\n{4}", TimeOfDay(), site.filePath, site.sourceLineNumber,
                site.memberName, message));
  } catch (const std::exception&) {
    try {
      sink(TimeOfDay() + '\t' + message.ToString());
    } catch (const std::exception&) {
      // The logger is what failed, so there is nobody left to tell.
    }
  }
}

}  // namespace

void Debug::Log(const FormatArgument& message, CallSite site) {
  WriteTagged(EngineLog, message, site);
}

void Debug::Log(const std::exception& error, CallSite site) { Log(ErrorText(error), site); }

void Debug::LogError(const FormatArgument& message, CallSite site) {
  WriteTagged(EngineLogError, message, site);
}

void Debug::LogError(const std::exception& error, CallSite site) {
  LogError(ErrorText(error), site);
}

void Debug::SetCallback_SendAssertLog(fnSendAssertLog fn) {
  const std::scoped_lock lock(State().mutex);
  State()._fnSendAssertLog.swap(fn);
}

Debug::LogCallback& Debug::logCallback() { return State().logCallback; }

std::string Debug::GetStackTraceLog() {
  const std::string trace = StackTrace::Capture().ToString();
  std::string kept;
  for (const std::string_view frame : Split(trace, "\n")) {
    if (!frame.empty() && IsNeedStackTrace(frame)) kept.append(frame).push_back('\n');
  }
  return kept;
}

bool Debug::IsNeedStackTrace(std::string_view log) {
  return std::ranges::none_of(kNoiseMarkers,
                              [log](std::string_view marker) { return Contains(log, marker); });
}

bool Debug::IsValidFile(std::string_view path) {
  return Contains(path, R"(\Assets\Scripts)") && !Contains(path, R"(\Assets\Scripts\Action\)");
}

void Debug::CaptureLog(const std::string& condition, const std::string& stacktrace, LogType type) {
  if (type == LogType::Warning) return;
  const std::scoped_lock lock(State().mutex);
  auto& messages = State()._lstLog;
  if (messages.size() == kMaxCapturedMessages) messages.pop_front();
  messages.push_back({condition, stacktrace, type});
}

std::vector<Debug::LogInfo> Debug::CapturedLog() {
  const std::scoped_lock lock(State().mutex);
  return {State()._lstLog.begin(), State()._lstLog.end()};
}

std::string Debug::Line(std::string_view prefix, DateTime start, std::string_view text) {
  const bool timed = start != DateTime::MinValue() && start != DateTime::MaxValue();
  if (timed) return TimedLine(prefix, start, text);
  return Format("<{0}>         {1}::{2}\r\n", TimeOfDay(), prefix, text);
}

std::string Debug::TimedLine(std::string_view prefix, DateTime start, std::string_view text) {
  const double elapsed = (DateTime::Now() - start).TotalMilliseconds();
  return Format("<{0}>{3}       {1}::{2}\r\n", TimeOfDay(), prefix, text, elapsed);
}

std::string Debug::EntryLine(std::string_view prefix, std::string_view text) {
  return Format("<{0}>          {1}::==> {2}\r\n", TimeOfDay(), prefix, text);
}

std::string Debug::ErrorLine(std::string_view prefix, const std::string& text) {
  return Line(prefix, DateTime::MinValue(), "<Err>" + text);
}

void Debug::EngineLog(const std::string& log) {
  std::call_once(State()._bCaptureLog, [] { Log::MessageReceived().Add(CaptureLog); });
  Log::Info(log);
  logCallback()(log);
}

void Debug::EngineLogError(const std::string& log) {
  Log::Error(log);
  logCallback()(log);
}

void Debug::Report(const std::string& log) {
  EngineLogError(log);
  const fnSendAssertLog hook = [] {
    const std::scoped_lock lock(State().mutex);
    return State()._fnSendAssertLog;
  }();
  if (hook) hook(log, GetStackTraceLog(), LogType::Log);
}

}  // namespace rivelane
