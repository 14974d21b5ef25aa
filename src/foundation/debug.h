// The logger that everything above the engine writes through. Its lines go to the engine log and to
// the subscribers of logCallback. Any thread may call it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "engine/core/log.h"
#include "reflect/ref.h"

namespace rivelane {

// Where a call is written. As a default argument, Here() is filled in at the caller's line.
struct CallSite {
  static constexpr CallSite Here(const char* member = __builtin_FUNCTION(),
                                 const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return {member, file, line};
  }

  const char* memberName;
  const char* filePath;
  int sourceLineNumber;
};

class Debug {
 public:
  // One message of the engine log.
  struct LogInfo {
    std::string _message;
    std::string _stackTrace;
    LogType _type = LogType::Log;
  };

  using LogCallback = Signal<const std::string&>;
  using fnSendAssertLog =
      std::function<void(const std::string& logString, const std::string& stackTrace, LogType)>;

  // Lines tagged with the time and the caller's place. These never throw.
  static void Log(const FormatArgument& message, CallSite site = CallSite::Here());
  static void Log(const std::exception& error, CallSite site = CallSite::Here());
  static void LogError(const FormatArgument& message, CallSite site = CallSite::Here());
  static void LogError(const std::exception& error, CallSite site = CallSite::Here());
  static void LogError(const FormatArgument& message, Ref<Object> /*context*/,
                       CallSite site = CallSite::Here()) {
    LogError(message, site);
  }

  // Straight to the engine log: no tag, and no subscriber hears of them. It has no use for a
  // context.
  static void LogWarning(const FormatArgument& message, Ref<Object> /*context*/ = {}) {
    Log::Warning(message.ToString());
  }
  static void LogException(const std::exception& exception, Ref<Object> /*context*/ = {}) {
    Log::Exception(exception);
  }
  static void LogFormat(std::string_view format, const auto&... args) {
    Log::Info(Text(format, args...));
  }

  // Checks nothing, in any build.
  static void Assert(bool /*condition*/, const FormatArgument& /*message*/ = {}) {}

  // Lines tagged with the time and a prefix. `format` is a composite pattern, or plain text if
  // there are no arguments. A start time adds the milliseconds since then.
  static void LogMsg(std::string_view prefix, std::string_view format, const auto&... args) {
    LogMsg(prefix, DateTime::MinValue(), format, args...);
  }
  static void LogMsg(std::string_view prefix, DateTime startTime, std::string_view format,
                     const auto&... args) {
    EngineLog(Line(prefix, startTime, Text(format, args...)));
  }
  static void LogTemp(std::string_view prefix, std::string_view format, const auto&... args) {
    LogTemp(prefix, DateTime::MinValue(), format, args...);
  }
  static void LogTemp(std::string_view prefix, DateTime startTime, std::string_view format,
                      const auto&... args) {
    EngineLog(Line(prefix, startTime, "<Temp>" + Text(format, args...)));
  }
  static void LogErr(std::string_view prefix, std::string_view format, const auto&... args) {
    EngineLogError(ErrorLine(prefix, Text(format, args...)));
  }

  // Gives the start time for LogOut.
  static DateTime LogIn(std::string_view prefix, std::string_view format, const auto&... args) {
    const DateTime now = DateTime::Now();
    EngineLog(EntryLine(prefix, Text(format, args...)));
    return now;
  }
  static void LogOut(std::string_view prefix, DateTime startTime, std::string_view format,
                     const auto&... args) {
    EngineLog(TimedLine(prefix, startTime, "<== " + Text(format, args...)));
  }

  // LogErr, and the same line to the crash reporter's hook.
  static void SendCrashReportLog(std::string_view prefix, std::string_view format,
                                 const auto&... args) {
    Report(ErrorLine(prefix, Text(format, args...)));
  }
  static void SetCallback_SendAssertLog(fnSendAssertLog fn);

  // Hears every tagged line, on the thread that wrote it.
  static LogCallback& logCallback();

  // The caller's stack, without the frames that would only hide where it was.
  static std::string GetStackTraceLog();
  static bool IsNeedStackTrace(std::string_view log);
  static bool IsValidFile(std::string_view path);

  // From the first info line on, the newest messages of the engine log are kept, except warnings.
  static void CaptureLog(const std::string& condition, const std::string& stacktrace, LogType type);
  static std::vector<LogInfo> CapturedLog();

 private:
  static std::string Text(std::string_view format, const auto&... args) {
    return sizeof...(args) == 0 ? std::string(format) : Format(format, args...);
  }

  static std::string Line(std::string_view prefix, DateTime start, std::string_view text);
  static std::string TimedLine(std::string_view prefix, DateTime start, std::string_view text);
  static std::string EntryLine(std::string_view prefix, std::string_view text);
  static std::string ErrorLine(std::string_view prefix, const std::string& text);

  static void EngineLog(const std::string& log);
  static void EngineLogError(const std::string& log);
  static void Report(const std::string& log);
};

}  // namespace rivelane
