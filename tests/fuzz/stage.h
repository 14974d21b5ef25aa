// A headless engine with the built-in resources and settings, for the targets that need one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/engine.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"

namespace rivelane {

class Stage {
 public:
  // Started on first use.
  static Stage& Get();

  // Loads each asset, and plays and draws those that are templates.
  void Perform(AssetLibrary& library, const std::vector<std::string>& paths);

 private:
  Stage();

  void Play(const Shared<Asset>& asset);

  const TempFolder data_;
  ManualClock clock_;
  std::optional<Engine> engine_;
};

}  // namespace rivelane
