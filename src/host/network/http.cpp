#include "host/network/http.h"

#include <fmt/format.h>

#include "foundation/debug.h"
#include "host/script_coroutines.h"
#include "net/http_cache.h"

namespace rivelane {
namespace {

Shared<WebRequest> SendJson(const std::string& url, const std::string& json) {
  auto request = MakeShared<WebRequest>(
      HttpOptions{.url = url, .body = json, .headers = {{"Content-Type", "application/json"}}});
  // It keeps itself alive: a call that may confirm a purchase is not cut off because the popup
  // that waited for it was closed.
  request->Send([request] {});
  return request;
}

}  // namespace

Routine HTTP::Post(std::string url, std::string json) {
  const Shared<WebRequest> request = SendJson(url, json);
  co_yield request;
  const ScriptCoroutines::YieldBreak result({GetHttpResult(*request)});
  co_yield result;
}

std::optional<std::string> HTTP::GetHttpResult(const HttpRequest& req) {
  const auto& [state, response, failure] = req.Result();
  switch (state) {
    case HttpState::Finished: {
      std::string text = BodyText(*response);
      if (!response->IsSuccess()) {
        Debug::Log(
            fmt::format("Request finished Successfully, but the server sent an error. "
                        "Status Code: {}-{} Message: {}",
                        response->status, response->message, text));
      }
      return text;
    }
    case HttpState::Error:
      Debug::LogError("Request Finished with Error! " +
                      (failure ? fmt::format("{}\n{}", failure->what(), StackTraceOf(*failure))
                               : "No Exception"));
      break;
    case HttpState::Aborted: Debug::LogError("Request Aborted!"); break;
    case HttpState::ConnectionTimedOut: Debug::LogError("Connection Timed Out!"); break;
    case HttpState::TimedOut: Debug::LogError("Processing the request Timed Out!"); break;
    case HttpState::Initial:
    case HttpState::Processing: break;
  }
  return std::nullopt;
}

Shared<HttpResponse> Bridge::Cache::GetFullResponse(const WebRequest& request) {
  // The picture cache fetches from any host, but what a script is given it may run as code.
  const Shared<HttpResponse> held = HttpCache::Find(request.options.url);
  return held && held->came_securely ? held : nullptr;
}

}  // namespace rivelane
