// Answers to earlier GETs, by address, kept in memory up to a total size. Main thread only.
#pragma once

#include <string>

#include "net/http_message.h"

namespace rivelane {

class HttpCache {
 public:
  // Off until someone turns it on.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);

  // The answer held for `url`, however old; or null.
  static Shared<HttpResponse> Find(const std::string& url);

  // The same, only while its max-age lasts: it may be used without asking the server.
  static Shared<HttpResponse> FindFresh(const std::string& url);

  // Takes the place of what was held. Only a 200 that the server allows us to store is kept.
  static void Store(const std::string& url, const Shared<HttpResponse>& response);

  // The headers that ask the server to answer 304 if `held` is still good.
  static HttpHeaders Validators(const HttpResponse& held);
};

}  // namespace rivelane
