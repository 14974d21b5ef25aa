#include "net/network_thread.h"

#include <exception>

#include <openssl/ssl.h>

#include "base/main_thread.h"

namespace rivelane {

NetworkThread::NetworkThread(std::function<void()> work, std::function<void()> wake)
    : wake_(std::move(wake)) {
  // Exit handlers run newest first, so OpenSSL must register its own before ours.
  OPENSSL_init_ssl(0, nullptr);
  thread_ = std::jthread([work = std::move(work)](std::stop_token stop) {
    while (!stop.stop_requested()) {
      try {
        work();
      } catch (const std::exception&) {
        MainThread::Post([error = std::current_exception()] { std::rethrow_exception(error); });
      }
    }
  });
}

NetworkThread::~NetworkThread() {
  thread_.request_stop();
  wake_();
}

}  // namespace rivelane
