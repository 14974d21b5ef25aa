// A load that ends in a later frame. A routine yields it to wait for it.
#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/routines/routine.h"

namespace rivelane {

class AssetRequest final : public Enumerator {
 public:
  // `load` runs at the start of the next frame. If it fails, that is logged and there is no asset.
  static Shared<AssetRequest> Start(std::function<Shared<Asset>()> load);

  bool IsDone() const { return done_; }
  Shared<Asset> GetAsset() const { return asset_; }

  bool MoveNext() override { return !done_; }

 private:
  bool done_ = false;
  Shared<Asset> asset_;
};

}  // namespace rivelane
