// The scripts' calls to the web server, and their look into the response cache.
#pragma once

#include <optional>
#include <string>

#include "host/network/web_request.h"

namespace rivelane {

class HTTP {
 public:
  // Posts `json` as it is, and ends with a YieldBreak that holds what GetHttpResult gives.
  static Routine Post(std::string url, std::string json);

  // The answer's text, whatever its status. Nothing, with a line in the log, if none came.
  static std::optional<std::string> GetHttpResult(const HttpRequest& req);
};

namespace Bridge {

// Scripts know it under both names.
class HTTP : public rivelane::HTTP {};

class Cache {
 public:
  // What the cache holds for the request's address, however old; or null. Only an answer that
  // came by the road a download of code must take: HTTPS all the way, or plain HTTP to loopback.
  static Shared<HttpResponse> GetFullResponse(const WebRequest& request);
};

}  // namespace Bridge
}  // namespace rivelane
