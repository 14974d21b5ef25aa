// rivelane_fuzz --target=NAME [--blind] [libFuzzer's options, folders and files]
//
// libFuzzer brings main(), and passes over the options that start with two dashes.
#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/format.h>
#include <sanitizer/common_interface_defs.h>

#include "base/bytes.h"
#include "fuzz/fuzz_target.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

// Each under the name of its file in targets/.
constexpr std::pair<std::string_view, FuzzTarget (*)()> kTargets[] = {
    {"arabic", ArabicTarget},
    {"blocks", BlocksTarget},
    {"bundles", BundlesTarget},
    {"cards", CardsTarget},
    {"crash_store", CrashStoreTarget},
    {"credentials", CredentialsTarget},
    {"formats", FormatsTarget},
    {"frames", FramesTarget},
    {"gzip", GzipTarget},
    {"pictures", PicturesTarget},
    {"rich_text", RichTextTarget},
    {"svgs", SvgsTarget},
    {"templates", TemplatesTarget},
};

constexpr const char* kCommonOptions[] = {
    "-max_len=4096",    "-len_control=0",
    "-close_fd_mask=2",  // Silences our log, and neither libFuzzer nor the sanitizers.
    "-entropic=0",       // In a program of this size, its statistics take most of the time.
    "-detect_leaks=0",   // Between inputs, where caches look like leaks. At exit they are reported.
};

// What an input covers and compares varies with addresses and hash seeds, so a guided run never
// quite repeats. A blind one learns from neither: it mutates the seeds alone, the same way each
// time.
constexpr const char* kBlindOptions[] = {"-seed=1", "-use_cmp=0", "-keep_seed=1"};

// What libFuzzer is told of an input.
enum Verdict { kMayKeep = 0, kDiscard = -1 };

FuzzTarget target;
bool blind = false;

FuzzTarget ChosenTarget(const std::vector<std::string>& arguments) {
  for (const auto& [name, make] : kTargets) {
    if (std::ranges::count(arguments, fmt::format("--target={}", name)) > 0) return make();
  }
  fmt::print(stderr, "Choose a target:\n");
  for (const auto& [name, make] : kTargets) fmt::print(stderr, "  {}\n", name);
  std::exit(2);
}

// libFuzzer takes seeds only as files.
std::string SeedOption() {
  static const TempFolder folder;
  std::vector<std::string> files;
  for (const std::string& seed : target.seeds) {
    files.push_back(folder.Write(std::to_string(files.size()), seed));
  }
  return fmt::format("-seed_inputs={}", fmt::join(files, ","));
}

void Configure(int& argc, char**& argv) {
  static std::vector<std::string> arguments(argv, argv + argc);
  target = ChosenTarget(arguments);
  blind = std::ranges::count(arguments, "--blind") > 0;

  // Ours go first, so that the caller's win.
  const auto add = [](const auto& options) {
    arguments.insert(arguments.begin() + 1, std::begin(options), std::end(options));
  };
  add(kCommonOptions);
  add(std::array{SeedOption()});
  if (blind) add(kBlindOptions);

  static std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  argc = static_cast<int>(pointers.size());
  argv = pointers.data();
}

[[noreturn]] void Report(const std::string& finding) {
  __sanitizer_report_error_summary(("FINDING: " + finding).c_str());
  std::abort();
}

Verdict Run(std::string_view input) {
  try {
    target.run(input);
  } catch (const std::exception& error) {
    Report(fmt::format("{}\n{}", ErrorText(error), StackTraceOf(error)));
  }
  // Each seed counts once: a mutation may give it back.
  return !blind || std::erase(target.seeds, input) > 0 ? kMayKeep : kDiscard;
}

}  // namespace

void Ensure(bool holds, std::string_view promise, std::source_location place) {
  if (!holds) Report(fmt::format("{}:{}: untrue: {}", place.file_name(), place.line(), promise));
}

}  // namespace rivelane

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  rivelane::Configure(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return rivelane::Run(rivelane::AsText({data, size}));
}
