/*
 * Shows a placeholder, asks TextureDownloader for the photo and puts it in when the answer comes,
 * with an indicator in between. The requestId in a profile's data ties an answer to the newest
 * request. The shared Waiting list holds the profiles that still expect one, so that a download is
 * cancelled only when no other profile waits for it.
 */
#include "ui/profile/profile_photo.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/immortal.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "foundation/routines/coroutine_ex.h"
#include "foundation/scene/object_pool.h"
#include "host/network/texture_downloader.h"

namespace rivelane {
namespace {

constexpr const char* kPlaceholder = "[Face=000]";
constexpr int kShortestDelayMs = 1000;
constexpr int kLongestDelayMs = 4000;

// The profiles whose photos are on their way.
struct Waiting : std::vector<Ref<Profile::Data>> {};

void StopWaiting(const Profile::Data& data) {
  // Entries of destroyed profiles go as well. GiveUpDownload relies on that when it reads the
  // remaining ones without a check.
  std::erase_if(Immortal<Waiting>(),
                [&](Ref<Profile::Data> one) { return !one || one.Get() == &data; });
}

// One player often shows in several profiles, and those share a download.
void GiveUpDownload(const Profile::Data& data) {
  StopWaiting(data);
  const auto shares_it = [&](Ref<Profile::Data> other) {
    return other->requestId == data.requestId;
  };
  if (std::ranges::none_of(Immortal<Waiting>(), shares_it)) TextureDownloader::Cancel(data.url);
}

void ShowPicture(const Profile::Data& data, const Shared<Texture>& picture) {
  if (!data.Picture) return;
  data.Picture->texture = picture;
  data.Picture->SetEnabled(picture != nullptr);  // Or it would be a white square.
}

void ShowIndicator(Profile::Data& data) {
  if (!data.DownloadingGo && data.Picture) {
    data.DownloadingGo =
        ObjectPool::Pop("Prefabs/Common/ui_Downloading", data.Picture->GetTransform());
  }
  if (data.DownloadingGo) data.DownloadingGo->SetActive(true);
}

void RemoveIndicator(Profile::Data& data) {
  ObjectPool::Push(std::exchange(data.DownloadingGo, nullptr));
}

void RequestPhoto(Profile::Data& data, const std::string& url) {
  const auto on_answer = [asker = Ref(data)](const std::string& /*url*/, std::int32_t id,
                                             const Shared<Texture>& picture) {
    // By now the profile may be gone or may have asked for another photo, and such a late answer
    // is dropped. One marked kNoDownload passes regardless, because if it comes before Get
    // returns, requestId is still that of the request before.
    if (!asker || (id != TextureDownloader::kNoDownload && id != asker->requestId)) return;
    StopWaiting(*asker);
    RemoveIndicator(*asker);
    ShowPicture(*asker, picture);
  };
  StopWaiting(data);
  data.requestId = TextureDownloader::Get(url, on_answer);
  // Nothing is on its way, so the profile neither joins the list nor needs an indicator.
  if (data.requestId == TextureDownloader::kNoDownload) return RemoveIndicator(data);
  Immortal<Waiting>().emplace_back(data);
  ShowIndicator(data);
}

// Both parameters are held by value, since the routine outlives the call that started it.
Routine RequestLater(Ref<Profile::Data> data, std::string url) {
  const float seconds = static_cast<float>(Random::Range(kShortestDelayMs, kLongestDelayMs)) / 1000;
  co_yield WaitForSeconds(seconds);
  // The profile may have been destroyed during the wait.
  if (data && data->Picture) RequestPhoto(*data, url);
}

}  // namespace

void SetPhoto(Profile::Data& data, const std::string& url) {
  // This must come before the url changes, as the old download is cancelled by its url.
  GiveUpDownload(data);
  data.url = url;
  ShowPicture(data, TextureDownloader::Get(kPlaceholder));
  RequestPhoto(data, url);
}

void SetPhotoAfterAWhile(Profile::Data& data, const std::string& url) {
  ShowPicture(data, TextureDownloader::Get(kPlaceholder));
  RemoveIndicator(data);
  ShowIndicator(data);
  CoroutineExHelper::Start(RequestLater(data, url));
}

}  // namespace rivelane
