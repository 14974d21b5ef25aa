#include "foundation/crash/downloader.h"

#include "engine/scene/scene.h"
#include "foundation/debug.h"
#include "net/http_request.h"

namespace rivelane {
namespace {

constexpr Vector3 kOutOfSight(0, 0, -10'000);

double Seconds(std::chrono::milliseconds time) {
  return std::chrono::duration<double>(time).count();
}

// Delivered means that the whole form reached a server that took it: a redirect that dropped the
// form, or one that was never followed, leaves the record where it is.
bool IsDelivered(const HttpResult& result, const HttpOptions& options) {
  const HttpResponse* answer = result.response.get();
  return answer && answer->status / 100 == 2 &&
         answer->body_sent == std::ssize(options.body.value_or(""));
}

std::string FailureOf(const HttpResult& result, const HttpOptions& options) {
  if (result.response && result.response->status / 100 == 2) {
    return Format("status {0}, but the form did not reach it", result.response->status);
  }
  if (result.response) return Format("status {0}", result.response->status);
  switch (result.state) {
    case HttpState::TimedOut: return Format("no answer within {0} s", Seconds(options.timeout));
    case HttpState::ConnectionTimedOut:
      return Format("no connection within {0} s", Seconds(options.connect_timeout));
    case HttpState::Aborted: return "given up";
    default: return result.failure ? result.failure->what() : "no answer";
  }
}

bool Fetch(Downloader::RequestSet& set, std::chrono::milliseconds time_out,
           const std::stop_token& stop) {
  HttpOptions options{
      .url = set.m_url,
      .headers = {{"Content-Type", "application/x-www-form-urlencoded;charset=utf-8"},
                  {"Cache-Control", "no-cache, no-store"}},
      .keep_alive = false,
      .repost_on_redirect = true,
      .timeout = time_out,
  };
  Debug::LogWarning("############# Request : ");
  Debug::LogWarning(set.param ? "############# Request : Post" : "############# Request : NULL");
  if (set.param) options.body = set.param->GetParamString();

  const auto note_size = [&set](std::int64_t size) {
    set.m_downloadSize = size;
    Debug::LogWarning(Format("############# Download : {0}", size));
  };
  const HttpResult result = SendAndWait(options, stop, note_size);
  if (result.response) set.m_status = result.response->status;
  if (!IsDelivered(result, options)) {
    set.m_failure = FailureOf(result, options);
    return false;
  }
  set.m_result = result.response->body;
  note_size(std::ssize(set.m_result));
  return true;
}

void Finish(Downloader::RequestSet& set, bool success) {
  set.m_success = success;
  set.m_complete = true;
  if (set.delReturn) set.delReturn(success, set, success ? set.obj : std::any());
}

void thDownloadWebAsync(const std::stop_token& stop, Downloader::RequestSet* set,
                        std::chrono::milliseconds time_out) {
  try {
    if (Fetch(*set, time_out, stop)) return Finish(*set, true);
  } catch (const std::exception& error) {
    // Not as an exception, which would become one more report to send.
    Debug::LogError(error);
    set->m_failure = error.what();
  }
  Guarded([set] { Finish(*set, false); });
}

}  // namespace

void Downloader::HttpParamList::Add(std::string key, std::string value) {
  params.push_back({std::move(key), std::move(value)});
}

std::string Downloader::HttpParamList::GetParamString() const {
  std::string text;
  for (const auto& [key, value] : params) text.append(key).append("=").append(value).append("&");
  return text;
}

Ref<Downloader> Downloader::Get() {
  if (s_instance) return s_instance;
  GameObject& object = GameObject::Create(NAME);
  object.GetTransform().SetPosition(kOutOfSight);
  return object.AddComponent<Downloader>();
}

void Downloader::Destroy() {
  if (s_instance) Scene::DestroyImmediate(s_instance->GetGameObject());
}

std::unique_ptr<Downloader::RequestSet> Downloader::DownloadWebAsync(
    std::string url, delReturnSet on_end, std::optional<HttpParamList> form, std::any obj,
    std::chrono::milliseconds time_out) {
  auto set = std::make_unique<RequestSet>();
  set->m_url = std::move(url);
  set->param = std::move(form);
  set->delReturn = std::move(on_end);
  set->obj = std::move(obj);
  set->worker = std::jthread(thDownloadWebAsync, set.get(), time_out);
  return set;
}

void Downloader::OnCreate() {
  s_instance = this;
  Scene::DontDestroyOnLoad(GetGameObject());
}

}  // namespace rivelane
