// The thread and the pool of connections that all HTTP requests share. To make a request, see
// http_request.h.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "net/http_message.h"

namespace rivelane {

// One request, as it is handed to the client's thread.
struct HttpJob {
  // Called on that thread. `expected` is 0 while the length of the body is unknown.
  using OnProgress = std::function<void(std::int64_t received, std::int64_t expected)>;
  using OnEnd = std::function<void(HttpResult)>;

  HttpJob(HttpOptions options, OnProgress on_progress, OnEnd on_end)
      : options(std::move(options)),
        on_progress(std::move(on_progress)),
        on_end(std::move(on_end)) {}

  const HttpOptions options;
  const OnProgress on_progress;
  const OnEnd on_end;
  std::atomic<bool> cancelled = false;
};

// Any thread may call it, and no call blocks.
class HttpClient {
 public:
  // Further requests to a server wait for one of its connections.
  static int MaxConnectionsPerServer();
  static void SetMaxConnectionsPerServer(int count);

  static void Start(std::shared_ptr<HttpJob> job);

  // The job's callbacks may still be called until the client's thread has noticed.
  static void Cancel(HttpJob& job);
};

}  // namespace rivelane
