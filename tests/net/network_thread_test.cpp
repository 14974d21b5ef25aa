#include "net/network_thread.h"

#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/main_thread_pump.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

using namespace std::chrono_literals;

// Opening a pipe that nobody writes to waits for a writer, and nothing can interrupt it.
TEST(NetworkThread, StopsWithoutWaitingForACallThatNeverReturns) {
  const TempFolder folder;
  const std::string pipe = (folder.Path() / "pipe").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const auto started = std::make_shared<std::atomic<bool>>(false);
  auto thread = std::make_unique<NetworkThread>(
      [pipe, started] {
        *started = true;
        close(open(pipe.c_str(), O_RDONLY | O_CLOEXEC));
      },
      [] {});
  RepeatUntil([&] { return started->load(); }, [] {});

  std::promise<void> stopped;
  std::future<void> stop = stopped.get_future();
  std::thread([&] {
    thread.reset();
    stopped.set_value();
  }).detach();
  EXPECT_EQ(stop.wait_for(10s), std::future_status::ready);

  // Lets the call return, so that nothing outlives the test.
  RepeatUntil([&] { return close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) == 0; },
              [] {});
  stop.wait();
}

}  // namespace
}  // namespace rivelane
