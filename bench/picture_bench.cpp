// The longest frame while photos arrive that a hostile server may send, over an idle frame. Photo
// addresses come from other players, so any server may send any file.

#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/pictures/picture_files.h"
#include "engine/pictures/svg_cost.h"
#include "engine/pictures/texture.h"
#include "engine/scene/scene.h"
#include "host/network/texture_downloader.h"
#include "net/http_cache.h"
#include "running_program.h"
#include "support/costly_svgs.h"
#include "support/progressive_jpeg.h"

namespace rivelane {
namespace {

// A frame that draws, in seconds.
double Frame() {
  const auto start = std::chrono::steady_clock::now();
  RunningProgram::Get().Step();
  CaptureScreen();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The longest frame, in seconds, until every photo asked for has been answered and shown, as a
// profile shows it.
double LongestFrameUntilShown(const std::vector<std::string>& urls) {
  GameObject& photo = GameObject::Create("Photo", Scene::Find("MainCanvas")->GetTransform());
  const Ref<RawImage> image = photo.AddComponent<RawImage>();
  photo.GetTransform().SetSizeDelta({128, 128});
  std::size_t answered = 0;
  for (const std::string& url : urls) {
    TextureDownloader::Get(url, [&](const std::string&, std::int32_t, const Shared<Texture>& got) {
      ++answered;
      if (got) image->texture = got;
    });
  }
  double longest = 0;
  for (int after = 0; after < 2; after += answered == urls.size() ? 1 : 0) {
    longest = std::max(longest, Frame());
  }
  TextureDownloader::Clear();
  Scene::DestroyImmediate(photo);
  return longest;
}

double LongestIdleFrame() {
  constexpr int kFrames = 200;
  double longest = 0;
  for (int frame = 0; frame < kFrames; ++frame) longest = std::max(longest, Frame());
  return longest;
}

// A 4096 by 4096 PNG, and a JPEG of that size in 2,000 scans: small files, and costly to decode.
void LongestFrameWhileLargePhotosArrive(benchmark::State& state) {
  LoopbackServer server;
  server.Serve("/large.png", {.body = std::string(AsText(Texture(4'096, 4'096).EncodeToPNG()))});
  server.Serve("/scans.jpg", {.body = std::string(AsText(ProgressiveJpeg(4'096, 2'000)))});
  RunningProgram::Get();
  TextureDownloader::Initialize();
  double longest = 0;
  int round = 0;
  for ([[maybe_unused]] auto step : state) {
    // New addresses each round, so that neither cache answers.
    const std::string query = fmt::format("?{}", round++);
    longest = std::max(longest, LongestFrameUntilShown({server.Url("/large.png" + query),
                                                        server.Url("/scans.jpg" + query)}));
  }
  state.counters["longest_ms"] = longest * 1e3;
  state.counters["ratio"] = longest / LongestIdleFrame();
}
BENCHMARK(LongestFrameWhileLargePhotosArrive)->Iterations(3)->Unit(benchmark::kMillisecond);

// Mebibytes that the process has in memory.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// What twelve distinct 4096 by 4096 photos add to the resident memory, once all are cached and
// nothing shows them.
void MemoryAfterTwelveLargePhotos(benchmark::State& state) {
  constexpr int kPhotos = 12;
  LoopbackServer server;
  server.Serve("/large.png", {.body = std::string(AsText(Texture(4'096, 4'096).EncodeToPNG()))});
  RunningProgram::Get();
  TextureDownloader::Initialize();
  for ([[maybe_unused]] auto step : state) {
    const double before = ResidentMiB();
    int answered = 0;
    for (int photo = 0; photo < kPhotos; ++photo) {
      TextureDownloader::Get(
          server.Url(fmt::format("/large.png?{}", photo)),
          [&](const std::string&, std::int32_t, const Shared<Texture>&) { ++answered; });
    }
    while (answered < kPhotos) RunningProgram::Get().Step();
    state.counters["added_mib"] = ResidentMiB() - before;
    TextureDownloader::Clear();
  }
}
BENCHMARK(MemoryAfterTwelveLargePhotos)->Iterations(1)->Unit(benchmark::kMillisecond);

// What sixty rounds of two slow JPEGs and two large bodies, each cancelled as its download ends,
// add to the resident memory, over what four large bodies in flight take; and then the seconds
// until a small photo asked for afresh is there. Scrolling a lobby cancels as rows are rebound.
void MemoryAfterCancelledLargeBodies(benchmark::State& state) {
  constexpr int kRounds = 60;
  // Two fit in the HTTP cache at once, which is how a round sees that a body has come.
  constexpr std::size_t kLargeBody = std::size_t{15} << 20;
  LoopbackServer server;
  server.Serve("/slow.jpg", {.body = std::string(AsText(ProgressiveJpeg(4'096, 100)))});
  server.Serve("/large", {.body = std::string(kLargeBody, 'x')});
  server.Serve("/small.png", {.body = std::string(AsText(Texture(64, 64).EncodeToPNG()))});
  RunningProgram::Get();
  TextureDownloader::Initialize();
  int round = 0;
  const auto cancelled_round = [&] {
    std::vector<std::string> urls;
    for (const char* path : {"/slow.jpg?a", "/large?a", "/large?b", "/slow.jpg?b"}) {
      urls.push_back(server.Url(fmt::format("{}{}", path, round)));
      TextureDownloader::Get(urls.back(), [](const std::string&, std::int32_t, const auto&) {});
    }
    ++round;
    while (!urls.empty()) {
      RunningProgram::Get().Step();
      std::erase_if(urls, [](const std::string& url) {
        if (!HttpCache::Find(url)) return false;
        TextureDownloader::Cancel(url);
        return true;
      });
    }
  };
  for ([[maybe_unused]] auto step : state) {
    cancelled_round();  // So that the HTTP cache is as full before as after.
    const double before = ResidentMiB();
    for (int count = 0; count < kRounds; ++count) cancelled_round();
    const double added = ResidentMiB() - before;
    state.counters["added_mib"] = added;
    state.counters["ratio"] = added / (4 * static_cast<double>(kLargeBody >> 20));

    const auto start = std::chrono::steady_clock::now();
    bool shown = false;
    TextureDownloader::Get(server.Url(fmt::format("/small.png?{}", round)),
                           [&](const std::string&, std::int32_t, const auto&) { shown = true; });
    while (!shown) RunningProgram::Get().Step();
    state.counters["fresh_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    TextureDownloader::Clear();
  }
}
BENCHMARK(MemoryAfterCancelledLargeBodies)->Iterations(1)->Unit(benchmark::kMillisecond);

// The largest ratio of the time that an SVG takes to draw, its check included, to the time that
// its estimate allows, over the ordinary files and the hard kinds at their worst: for each kind and
// shape, the most of it that the check lets through. The best of three drawings counts, so that a
// pause of the machine does not.
void SvgDrawingOverItsEstimate(benchmark::State& state) {
  const auto cost_of = [](const CostlySvg& svg) {
    return SvgDrawingCost(SvgAsDrawn(svg.file), svg.side, svg.side);
  };
  std::vector<CostlySvg> svgs = OrdinarySvgs();
  for (int kind = 0; kind < CostlySvgKinds(); ++kind) {
    for (const int side : {3, 5}) {
      for (const int second : {16, 100, 180, 255}) {
        for (const int rest : {0x11, 0xC4}) {
          std::uint8_t numbers[] = {static_cast<std::uint8_t>(kind),
                                    static_cast<std::uint8_t>(side),
                                    0,
                                    static_cast<std::uint8_t>(second),
                                    static_cast<std::uint8_t>(rest),
                                    static_cast<std::uint8_t>(rest + 1),
                                    static_cast<std::uint8_t>(rest + 2),
                                    static_cast<std::uint8_t>(second)};
          // The largest first number that the check lets through.
          int low = 0;
          for (int high = 256; high - low > 1;) {
            const int middle = (low + high) / 2;
            numbers[2] = static_cast<std::uint8_t>(middle);
            (cost_of(MakeCostlySvg(numbers)) <= kMaxSvgDrawingCost ? low : high) = middle;
          }
          numbers[2] = static_cast<std::uint8_t>(low);
          svgs.push_back(MakeCostlySvg(numbers));
        }
      }
    }
  }
  double largest = 0;
  double longest = 0;
  int drawn = 0;
  for ([[maybe_unused]] auto step : state) {
    for (const CostlySvg& svg : svgs) {
      const double cost = cost_of(svg);
      if (cost > kMaxSvgDrawingCost) continue;
      double seconds = INFINITY;
      for (int round = 0; round < 3; ++round) {
        const auto start = std::chrono::steady_clock::now();
        RasteriseSvg(svg.file, 1);
        seconds = std::min(
            seconds,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      }
      ++drawn;
      longest = std::max(longest, seconds);
      const double allowed = cost / kMaxSvgDrawingCost * kSecondsAtMaxSvgDrawingCost;
      largest = std::max(largest, seconds / allowed);
    }
  }
  state.counters["drawn"] = drawn;
  state.counters["longest_ms"] = longest * 1e3;
  state.counters["ratio"] = largest;
}
BENCHMARK(SvgDrawingOverItsEstimate)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace rivelane
