// The input as a downloaded bundle. Checksums guard the files in it; templates.cpp mutates those.
#include "base/files.h"
#include "engine/assets/asset_bundle.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/stage.h"
#include "support/make_zip.h"

namespace rivelane {
namespace {

void Run(std::string_view input) {
  Shared<AssetBundle> bundle;
  // Refused bytes end the run here, so the path rule and the play below see only a bundle that
  // opened.
  if (!Accepts([&] { bundle = AssetBundle::FromBytes(AsBytes(input)); })) return;

  const std::vector<std::string> paths = bundle->AssetPaths();
  // The paths are all checked before the first asset is loaded.
  for (const std::string& path : paths) Ensure(StaysInside(path), "no path leads out of a bundle");
  Stage::Get().Perform(*bundle, paths);
}

}  // namespace

FuzzTarget BundlesTarget() {
  // Starts the engine along with the target, so the first input does not pay for it.
  Stage::Get();
  return {{MakeZip({{"main.lua", "return 1"}}),
           MakeZip({{"ui/Chip.json", R"({"components": {"Image": {"sprite": "ui/disc"}}})"},
                    {"ui/disc.svg", R"(<svg width="4" height="4"><circle r="2"/></svg>)"},
                    {"notes.txt", std::string(500, 'z')}})},
          Run};
}

}  // namespace rivelane
