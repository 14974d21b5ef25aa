// The picture cache: profile photos and other pictures by address, downloaded in turn, four at a
// time, decoded off the main thread, and kept up to 256 MiB beside the built-in ones. Main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/shared.h"

namespace rivelane {

class Texture;

class TextureDownloader {
 public:
  // The picture is null if there is none to be had.
  using Callback =
      std::function<void(const std::string& url, std::int32_t requestId, Shared<Texture> picture)>;

  // The id of a request that was answered at once, or never started.
  static constexpr std::int32_t kNoDownload = -1;

  // Turns the HTTP cache on and starts the queue's pump on the host object. Nothing is downloaded
  // before this, or after a restart until it is called again.
  static void Initialize();

  // A cached or built-in picture ("[Face=000]" to "[Face=006]", or "000" to "006") is given
  // before this returns. Otherwise the result is the id of a download, which all who ask for that
  // address share; downloads start in the order asked for. One that only the scripts stopped by a
  // restart wait for is dropped when its turn comes. An empty or unusable address is never
  // answered.
  static std::int32_t Get(const std::string& url, Callback callback);

  // Only from the cache: null for a picture that it has let go.
  static Shared<Texture> Get(const std::string& url);

  // A picture that is cached already stays.
  static void Add(const std::string& url, Shared<Texture> newTexture);

  // The callbacks of a running download are told later that it failed; those of a queued one are
  // dropped. A body that has come and waits for the decoder is let go of at once; one that is
  // being decoded keeps its place among the four running until it is done.
  static void Cancel(const std::string& url);

  // Empties the cache and forgets the running downloads, which still end as they would have.
  static void Clear();
};

}  // namespace rivelane
