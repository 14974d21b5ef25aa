// The thread of one network client. Keep it in a static, and what it works on in an Immortal: it
// then stops as the process exits, before OpenSSL is torn down, without waiting for any peer.
#pragma once

#include <functional>
#include <thread>

namespace rivelane {

class NetworkThread {
 public:
  // `work` is called over and over, and may block until `wake` is called. What it throws is
  // thrown again on the main thread.
  NetworkThread(std::function<void()> work, std::function<void()> wake);
  ~NetworkThread();

 private:
  std::function<void()> wake_;
  std::jthread thread_;
};

}  // namespace rivelane
