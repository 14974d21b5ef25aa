/*
 * Posts tasks from a worker and drains them here, checking their order and thread and that a task
 * which throws does not stop the rest.
 */
#include "base/main_thread.h"

#include <thread>

#include <gmock/gmock.h>

#include "base/errors.h"

namespace rivelane {
namespace {

TEST(MainThread, RunsAWorkersTasksInOrderPastAFailure) {
  std::vector<std::string> seen;
  std::thread([&] {
    EXPECT_FALSE(MainThread::IsCurrent());
    MainThread::Post([&] { MainThread::Post([&] { seen.emplace_back("posted by a task"); }); });
    MainThread::Post([] { throw FormatError("bad"); });
    // The worker is joined before the first Drain, so "seen" is touched by one thread at a time.
    MainThread::Post([&] { seen.emplace_back(MainThread::IsCurrent() ? "main" : "worker"); });
  }).join();
  const auto note = [&](const std::exception& error) {
    seen.push_back(ErrorText(error));
    EXPECT_THAT(StackTraceOf(error), testing::HasSubstr("main_thread_test.cpp:"));
  };

  MainThread::Drain(note);
  // The first task ran but only posted another, which waits for the next Drain; so a task that
  // keeps posting itself cannot hold up a single Drain.
  EXPECT_THAT(seen, testing::ElementsAre("FormatError: bad", "main"));
  MainThread::Drain(note);
  EXPECT_EQ(seen.back(), "posted by a task");
}

}  // namespace
}  // namespace rivelane
