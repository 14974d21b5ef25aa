// The thread of one network client. Keep it in a static, and what it works on in an Immortal: it
// then stops as the process exits, before OpenSSL is torn down, without waiting for any peer.
#pragma once

#include <functional>
#include <future>
#include <thread>

namespace rivelane {

class NetworkThread {
 public:
  // `work` is called over and over, and may block until `wake` is called. What it throws is
  // thrown again on the main thread.
  NetworkThread(std::function<void()> work, std::function<void()> wake);

  // Waits a moment for the thread to stop. One that is stuck in a call that `wake` cannot end is
  // left to run until the process ends, so that nothing it waits for can keep the program from
  // quitting.
  ~NetworkThread();

 private:
  std::function<void()> wake_;
  std::future<void> stopped_;
  std::jthread thread_;
};

}  // namespace rivelane
