#include "host/network/texture_downloader.h"

#include <algorithm>
#include <deque>
#include <list>
#include <optional>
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
#include "reflect/traits.h"

namespace rivelane {
namespace {

constexpr std::size_t kMaxRunning = 4;
// A lobby of a hundred 256 by 256 photos takes 26 MiB, and four pictures of the largest size take
// all of it.
constexpr std::size_t kMaxCachedBytes = std::size_t{256} << 20;
constexpr std::string_view kFacePrefix = "[Face=";
constexpr std::size_t kFaceNumberLength = 3;

struct Request {
  std::string url;
  std::int32_t requestId;
  Shared<HttpRequest> request;
  std::vector<TextureDownloader::Callback> callbacks;
  bool cancelled = false;  // Its callbacks get no picture, even one that is decoded.
  std::optional<DecodingThread::Ticket> decoding;  // Once its body has come.
};

struct Cached {
  std::string url;
  Shared<Texture> texture;  // Null for a missing built-in one.
  std::size_t size;         // Bytes.
  bool built_in;            // Kept whatever passes: a profile shows one while its photo comes.
};

// Pictures by address, the most recently used first, within kMaxCachedBytes.
class PictureCache {
 public:
  // Finding counts as using.
  const Cached* Find(const std::string& url) {
    const auto found = by_url_.find(url);
    if (found == by_url_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return &*found->second;
  }

  // Unless `url` is cached already.
  void Add(const std::string& url, Shared<Texture> texture, bool built_in = false) {
    if (by_url_.contains(url)) return;
    const std::size_t size = texture ? texture->MemorySize() : 0;
    order_.push_front({url, std::move(texture), size, built_in});
    by_url_[url] = order_.begin();
    total_ += size;
    LetGoPastTheBound();
  }

  void Clear() {
    order_.clear();
    by_url_.clear();
    total_ = 0;
  }

 private:
  // First the one used longest ago of those that only the cache holds, then the one used longest
  // ago. The newest stays, even on its own past the bound: whoever asked for it is about to show
  // it. So do the built-in pictures.
  void LetGoPastTheBound() {
    while (total_ > kMaxCachedBytes) {
      auto oldest = order_.end();
      auto unheld = order_.end();
      for (auto entry = std::next(order_.begin()); entry != order_.end(); ++entry) {
        if (entry->built_in) continue;
        oldest = entry;
        if (entry->texture.use_count() <= 1) unheld = entry;
      }
      const auto gone = unheld != order_.end() ? unheld : oldest;
      if (gone == order_.end()) return;
      total_ -= gone->size;
      by_url_.erase(gone->url);
      order_.erase(gone);
    }
  }

  std::list<Cached> order_;
  std::unordered_map<std::string, std::list<Cached>::iterator> by_url_;
  std::size_t total_ = 0;
};

struct Downloads {
  std::deque<Shared<Request>> waitRequests;
  std::unordered_map<std::string, Shared<Request>> requests;  // Those that run.
  // Sent and not yet answered, forgotten by Cancel or Clear or not: each holds a body, or will.
  std::size_t in_flight = 0;
  PictureCache textures;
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
  --Pictures().in_flight;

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
  download->decoding = DecodingThread::Decode(
      std::shared_ptr<const std::string>(response, &response->body),
      [download](const Shared<Texture>& picture) { Deliver(download, picture); });
}

// A script's callback stops with its interpreter, so a soft restart leaves requests that nobody
// waits for. The host's own callbacks, and a script's empty one, which only fills the cache, are
// taken to wait.
bool IsAwaited(const Request& download) {
  return !std::ranges::all_of(download.callbacks, [](const TextureDownloader::Callback& callback) {
    return reflect::HasStopped(callback);
  });
}

void StartNext() {
  Downloads& state = Pictures();
  if (state.in_flight >= kMaxRunning) return;
  while (!state.waitRequests.empty() && !IsAwaited(*state.waitRequests.front())) {
    state.waitRequests.pop_front();
  }
  if (state.waitRequests.empty()) return;
  const Shared<Request> download = state.waitRequests.front();
  state.waitRequests.pop_front();
  state.requests[download->url] = download;
  ++state.in_flight;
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
    if (!textures.Find(url) && IsBuiltIn(url)) textures.Add(url, LoadBuiltIn(url), true);
    if (const Cached* cached = textures.Find(url)) {
      // A copy: the callback may change the cache.
      const Shared<Texture> picture = cached->texture;
      if (callback) callback(url, kNoDownload, picture);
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
  const Cached* cached = Pictures().textures.Find(url);
  return cached ? cached->texture : nullptr;
}

void TextureDownloader::Add(const std::string& url, Shared<Texture> newTexture) {
  Pictures().textures.Add(url, std::move(newTexture));
}

void TextureDownloader::Cancel(const std::string& url) {
  Downloads& state = Pictures();
  if (const auto running = state.requests.extract(url)) {
    Request& download = *running.mapped();
    download.cancelled = true;
    download.request->Abort();
    // A body that waits for the decoder goes now. One that is being decoded keeps its place among
    // the four until it is done, or memory would fill with bodies that nobody wants.
    if (download.decoding) DecodingThread::Drop(*download.decoding);
  } else if (const auto queued = FindQueued(url); queued != state.waitRequests.end()) {
    state.waitRequests.erase(queued);
  }
}

void TextureDownloader::Clear() {
  Pictures().requests.clear();
  Pictures().textures.Clear();
}

}  // namespace rivelane
