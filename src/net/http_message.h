// What an HTTP request asks for, and what comes of it.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/errors.h"
#include "base/shared.h"
#include "net/time_outs.h"

namespace rivelane {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpOptions {
  std::string url;                  // Anything but an http or https address ends in Error.
  std::optional<std::string> body;  // With one the request is a POST, without one a GET.
  HttpHeaders headers;
  bool keep_alive = true;
  bool use_cache = false;  // Counts only for a GET, and only while HttpCache is enabled.
  // For downloading code: HTTPS all the way. Plain HTTP is allowed to loopback alone, and never
  // as a redirect from HTTPS.
  bool secure_only = false;
  // A POST that a 301 or 302 sends elsewhere is posted there again, body and all, as after a 307 or
  // 308; otherwise it goes there as a GET without its body, as browsers do.
  bool repost_on_redirect = false;
  std::chrono::milliseconds connect_timeout = kConnectTimeout;
  std::chrono::milliseconds timeout = kRequestTimeout;
};

// The last answer, after any redirects. It does not change once a request has handed it out.
struct HttpResponse {
  static constexpr int kOk = 200;
  static constexpr int kNotModified = 304;

  bool IsSuccess() const { return status / 100 == 2 || status == kNotModified; }

  // Empty if there is no such header. The name may be in any case.
  std::string Header(const std::string& name) const;

  int status = 0;
  std::string message;  // "Not Found". HTTP/2 has none.
  HttpHeaders headers;  // Names are in lower case.
  std::string body;
  // Bytes of the body that the request carried to the server that gave this answer: a redirect
  // may have turned a POST into a GET.
  std::int64_t body_sent = 0;
  // Whether every address on the way, the first and each redirect, is one that `secure_only` would
  // have taken, so that the body may be handed to whatever runs code.
  bool came_securely = false;
};

// Finished means that a whole answer came, whatever its status.
enum class HttpState {
  Initial,
  Processing,
  Finished,
  Error,
  Aborted,
  ConnectionTimedOut,
  TimedOut,
};

struct HttpResult {
  HttpState state = HttpState::Initial;
  Shared<HttpResponse> response;  // Only when Finished.
  std::optional<Error> failure;   // Only on Error.
};

}  // namespace rivelane
