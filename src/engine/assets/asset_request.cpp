/*
 * Turns a load into a request that finishes on a later turn of the main thread.
 */
#include "engine/assets/asset_request.h"

#include "base/main_thread.h"

namespace rivelane {

Shared<AssetRequest> AssetRequest::Start(std::function<Shared<Asset>()> load) {
  auto request = MakeShared<AssetRequest>();
  MainThread::Post([request, load = std::move(load)] {
    // Set before loading, so that a load that throws still ends the wait, with a null asset.
    request->done_ = true;
    request->asset_ = load();
  });
  return request;
}

}  // namespace rivelane
