/*
 * Formats each message, writes it to standard error, and then hands it to the listeners of one
 * shared signal. Exceptions take the same path, with their text and stack trace drawn from the
 * error first.
 */
#include "engine/core/log.h"

#include <cstdio>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/scope_exit.h"

namespace rivelane {
namespace {

struct LogListeners : Log::Listeners {};

void Print(LogType type, std::string_view message, std::string_view stack_trace) {
  // Indexed by LogType, so the order must follow the enum: LogType::Log is 3 and prints as "info".
  constexpr std::string_view kLabels[] = {"error", "assert", "warning", "info", "exception"};
  // One write a message, so that the lines of two threads never mix.
  const std::string text = fmt::format("[{}] {}{}{}", kLabels[static_cast<int>(type)], message,
                                       message.ends_with('\n') ? "" : "\n", stack_trace);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

Log::Listeners& Log::MessageReceived() { return Immortal<LogListeners>(); }

void Log::Exception(const std::exception& error) {
  Write(LogType::Exception, ErrorText(error), StackTraceOf(error));
}

void Log::Write(LogType type, std::string_view message, std::string_view stack_trace) {
  Print(type, message, stack_trace);

  // Guarded turns a listener's exception into another Write on this thread. The flag ends that
  // inner call after printing, where it could otherwise recurse without end. Being per thread, it
  // does not hold back messages from other threads.
  thread_local bool telling_listeners = false;
  if (telling_listeners) return;
  telling_listeners = true;
  const ScopeExit done([] { telling_listeners = false; });
  Guarded([&] { MessageReceived()(std::string(message), std::string(stack_trace), type); });
}

}  // namespace rivelane
