// HTTP requests: one form for the main thread, which never blocks, and one for workers, which
// does. Both follow redirects and check the chain and host name of every certificate.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

#include "net/http_message.h"

namespace rivelane {

struct HttpJob;

// Main thread only; its state changes between frames. Must be owned by a shared pointer. Letting
// go of it gives the request up, and its callback is not called.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  explicit HttpRequest(HttpOptions options) : options(std::move(options)) {}
  ~HttpRequest();

  // Only the first call counts. `on_end` is called once, however the request ends, and never
  // inside Send or Abort.
  void Send(std::function<void()> on_end = {});

  // Ends the request as Aborted, unless it has ended already.
  void Abort();

  HttpState State() const { return result_.state; }
  bool HasEnded() const { return State() > HttpState::Processing; }
  const HttpResult& Result() const { return result_; }

  // Bytes of the body so far, and in all; the latter is 0 until the server has said.
  std::int64_t Received() const { return progress_->received; }
  std::int64_t Expected() const { return progress_->expected; }

  // From 0 to 1.
  float Progress() const;

  HttpOptions options;  // Read by Send.

 private:
  struct Counts {
    std::atomic<std::int64_t> received = 0;
    std::atomic<std::int64_t> expected = 0;
  };

  std::function<void(HttpResult)> EndOnMainThread();
  void End(HttpResult result);

  HttpResult result_;
  std::function<void()> on_end_;
  std::shared_ptr<HttpJob> job_;  // While the client works on it.
  Shared<HttpResponse> held_;     // The cached answer that the server is asked about.
  const std::shared_ptr<Counts> progress_ = std::make_shared<Counts>();
};

// For worker threads. Blocks until the request has ended, or at once gives Aborted when `stop` is
// requested. `on_progress` is told, on this thread, how many bytes of the body have come so far.
// The cache is not used. Once the process has begun to exit, only `stop` ends the wait.
HttpResult SendAndWait(HttpOptions options, std::stop_token stop = {},
                       const std::function<void(std::int64_t)>& on_progress = {});

}  // namespace rivelane
