// The engine log: every line goes to standard error and to whoever listens. Any thread may write.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace rivelane {

// Crash reports store and send these numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
 public:
  // (message, stack trace, type), on the thread that wrote. Only exceptions have a stack trace.
  using Listeners = Signal<const std::string&, const std::string&, LogType>;
  static Listeners& MessageReceived();

  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }
  static void Exception(const std::exception& error);

  // What a listener logs, or throws, is printed and not passed to the listeners again.
  static void Write(LogType type, std::string_view message, std::string_view stack_trace = {});
};

// The border around an engine callback: a failure goes to the exception log, and the frame goes
// on. Gives whether the callback ran to its end.
template <class Callback>
bool Guarded(Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return false;
  }
}

}  // namespace rivelane
