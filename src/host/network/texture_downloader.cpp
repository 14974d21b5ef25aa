#include "host/network/texture_downloader.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

#include "base/immortal.h"
#include "base/strings.h"
#include "base/utf16.h"
#include "engine/core/log.h"
#include "engine/pictures/decoding_thread.h"
#include "engine/pictures/texture.h"
#include "foundation/assets/assets.h"
#include "foundation/routines/coroutine_ex.h"
#include "net/http_cache.h"
#include "net/http_request.h"
#include "net/uri.h"

namespace rivelane {
namespace {

constexpr std::size_t kMaxRunning = 4;
constexpr std::string_view kFacePrefix = "[Face=";
constexpr std::size_t kFaceNumberLength = 3;

struct Request {
  std::string url;
  std::int32_t requestId;
  Shared<HttpRequest> request;
  std::vector<TextureDownloader::Callback> callbacks;
  bool cancelled = false;  // While its picture was being decoded, which cannot be stopped.
};

struct Downloads {
  std::deque<Shared<Request>> waitRequests;
  std::unordered_map<std::string, Shared<Request>> requests;  // Those that run.
  std::unordered_map<std::string, Shared<Texture>> textures;  // Null for a missing built-in one.
  std::int32_t requestId = 1;
};

Downloads& Pictures() { return Immortal<Downloads>(); }

bool IsBuiltIn(const std::string& url) {
  return url.starts_with(kFacePrefix) || Utf16Length(url) == kFaceNumberLength;
}

Shared<Texture> LoadBuiltIn(const std::string& url) {
  return Assets::Load<Texture>("Sprites/Common/Profile/Pictures/Userpic_" +
                               ReplaceAll(ReplaceAll(url, kFacePrefix, ""), "]", ""));
}

auto FindQueued(const std::string& url) {
  return std::ranges::find(Pictures().waitRequests, url, &Request::url);
}

// The download of `url` that runs or waits, or else a new one at the end of the queue.
Request& DownloadOf(const std::string& url) {
  Downloads& state = Pictures();
  if (const auto running = state.requests.find(url); running != state.requests.end()) {
    return *running->second;
  }
  if (const auto queued = FindQueued(url); queued != state.waitRequests.end()) return **queued;

  [[maybe_unused]] const Uri must_parse(url);
  const auto get = MakeShared<HttpRequest>(HttpOptions{.url = url, .use_cache = true});
  return *state.waitRequests.emplace_back(
      MakeShared<Request>(Request{url, state.requestId++, get}));
}

void Deliver(const Shared<Request>& download, const Shared<Texture>& picture) {
  // After Cancel or Clear, the entry may be that of a newer download. It goes before the callbacks
  // run, so that one which asks again starts afresh.
  std::erase_if(Pictures().requests, [&](const auto& entry) { return entry.second == download; });

  const Shared<Texture> given = download->cancelled ? nullptr : picture;
  if (given) TextureDownloader::Add(download->url, given);
  for (const auto& callback : download->callbacks) {
    if (callback) Guarded([&] { callback(download->url, download->requestId, given); });
  }
}

// The download counts as running until its picture is decoded, so that those who ask meanwhile
// share it, and no more than four pictures wait for the decoder.
void OnDownloadEnded(const Shared<Request>& download) {
  const Shared<HttpResponse>& response = download->request->Result().response;
  if (!response || !response->IsSuccess()) return Deliver(download, nullptr);
  DecodingThread::Decode(
      std::shared_ptr<const std::string>(response, &response->body),
      [download](const Shared<Texture>& picture) { Deliver(download, picture); });
}

void StartNext() {
  Downloads& state = Pictures();
  if (state.requests.size() >= kMaxRunning || state.waitRequests.empty()) return;
  const Shared<Request> download = state.waitRequests.front();
  state.waitRequests.pop_front();
  state.requests[download->url] = download;
  download->request->Send([download] { OnDownloadEnded(download); });
}

Routine Pump() {
  for (;;) {
    StartNext();
    co_yield kNextFrame;
  }
}

}  // namespace

void TextureDownloader::Initialize() {
  HttpCache::SetEnabled(true);
  Get("[Face=000]", {});
  CoroutineExHelper::Start(Pump());
}

std::int32_t TextureDownloader::Get(const std::string& url, Callback callback) {
  if (url.empty()) return kNoDownload;
  try {
    auto& textures = Pictures().textures;
    if (!textures.contains(url) && IsBuiltIn(url)) Add(url, LoadBuiltIn(url));
    if (textures.contains(url)) {
      if (callback) callback(url, kNoDownload, Get(url));
      return kNoDownload;
    }
    Request& download = DownloadOf(url);
    download.callbacks.push_back(std::move(callback));
    return download.requestId;
  } catch (const std::exception&) {
    return kNoDownload;
  }
}

Shared<Texture> TextureDownloader::Get(const std::string& url) {
  const auto found = Pictures().textures.find(url);
  return found == Pictures().textures.end() ? nullptr : found->second;
}

void TextureDownloader::Add(const std::string& url, Shared<Texture> newTexture) {
  Pictures().textures.try_emplace(url, std::move(newTexture));
}

void TextureDownloader::Cancel(const std::string& url) {
  Downloads& state = Pictures();
  if (const auto running = state.requests.extract(url)) {
    running.mapped()->cancelled = true;
    running.mapped()->request->Abort();
  } else if (const auto queued = FindQueued(url); queued != state.waitRequests.end()) {
    state.waitRequests.erase(queued);
  }
}

void TextureDownloader::Clear() {
  Pictures().requests.clear();
  Pictures().textures.clear();
}

}  // namespace rivelane
