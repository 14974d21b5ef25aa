#include "net/network_thread.h"

#include <exception>

#include <openssl/ssl.h>

#include "base/main_thread.h"

namespace rivelane {
namespace {

// A thread that has been woken stops at once, unless it is stuck.
constexpr std::chrono::seconds kStopWait(1);

}  // namespace

NetworkThread::NetworkThread(std::function<void()> work, std::function<void()> wake)
    : wake_(std::move(wake)) {
  // Exit handlers run newest first, so OpenSSL must register its own before ours.
  OPENSSL_init_ssl(0, nullptr);
  std::promise<void> stopped;
  stopped_ = stopped.get_future();
  thread_ = std::jthread(
      [work = std::move(work), stopped = std::move(stopped)](std::stop_token stop) mutable {
        while (!stop.stop_requested()) {
          try {
            work();
          } catch (const std::exception&) {
            MainThread::Post([error = std::current_exception()] { std::rethrow_exception(error); });
          }
        }
        stopped.set_value();
      });
}

NetworkThread::~NetworkThread() {
  thread_.request_stop();
  wake_();
  if (stopped_.wait_for(kStopWait) == std::future_status::timeout) thread_.detach();
}

}  // namespace rivelane
