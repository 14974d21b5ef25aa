// An HTTP request that a routine can yield, to wait until it has ended.
#pragma once

#include <string>

#include "base/bytes.h"
#include "base/text_encoding.h"
#include "engine/routines/routine.h"
#include "net/http_request.h"

namespace rivelane {

class WebRequest final : public Enumerator, public HttpRequest {
 public:
  using HttpRequest::HttpRequest;

  // The GET that scripts make. What it brings may be run as code, so it is `secure_only`.
  static Shared<WebRequest> ForDownload(const std::string& url) {
    return MakeShared<WebRequest>(HttpOptions{.url = url, .secure_only = true});
  }

  // Sends the request if nobody has.
  bool MoveNext() override {
    Send();
    return !HasEnded();
  }
};

inline std::string BodyText(const HttpResponse& response) {
  return DecodeText(AsBytes(response.body), TextEncoding::UTF8);
}

}  // namespace rivelane
