#include "host/bridge/abbrevation_utility.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"

namespace rivelane::Bridge {
namespace {

struct EnglishUnit {
  std::uint64_t size;
  std::size_t suffix;  // Its place in KMBT.
};

struct ChineseUnit {
  std::uint64_t size;
  const char* simplified;
  const char* traditional;
};

// A number takes the first unit that it reaches.
constexpr EnglishUnit kEnglishUnits[] = {
    {1'000'000'000'000'000, 4},
    {1'000'000'000'000, 3},
    {1'000'000'000, 2},
    {1'000'000, 1},
    {1'000, 0},
};

constexpr ChineseUnit kChineseUnits[] = {
    {1'000'000'000'000'000, "千兆", "千兆"},
    {1'000'000'000'000, "兆", "兆"},
    {100'000'000'000, "千亿", "千億"},
    {100'000'000, "亿", "億"},
    {10'000'000, "千万", "千萬"},
    {10'000, "万", "萬"},
    {1'000, "千", "千"},
};

struct Suffixes {
  Shared<std::vector<std::string>> list =
      MakeShared<std::vector<std::string>>(std::vector<std::string>{"K", "M", "B", "T", "Q"});
};

// In integers throughout: a double cannot hold every amount, nor tell a half from just under one.
std::string Abbreviate(std::int64_t number, const auto& units, auto suffix_of) {
  const auto bits = static_cast<std::uint64_t>(number);
  const std::uint64_t magnitude = number < 0 ? -bits : bits;
  for (const auto& unit : units) {
    if (magnitude < unit.size) continue;
    const std::uint64_t hundredth = unit.size / 100;
    const std::uint64_t count = (magnitude + hundredth / 2) / hundredth;
    std::string digits = fmt::format("{}{}.{:02}", number < 0 ? "-" : "", count / 100, count % 100);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits + suffix_of(unit);
  }
  return std::to_string(number);
}

}  // namespace

Shared<std::vector<std::string>>& AbbrevationUtility::KMBT() { return Immortal<Suffixes>().list; }

std::string AbbrevationUtility::ToKMB(std::int64_t number) {
  return Abbreviate(number, kEnglishUnits, [](const EnglishUnit& unit) {
    if (unit.suffix >= KMBT()->size()) {
      throw OutOfRangeError(fmt::format("KMBT has no entry {}", unit.suffix + 1));
    }
    return (*KMBT())[unit.suffix];
  });
}

std::string AbbrevationUtility::ToKMB_ChineseSimplified(std::int64_t number) {
  return Abbreviate(number, kChineseUnits, [](const ChineseUnit& unit) { return unit.simplified; });
}

std::string AbbrevationUtility::ToKMB_ChineseTraditional(std::int64_t number) {
  return Abbreviate(number, kChineseUnits,
                    [](const ChineseUnit& unit) { return unit.traditional; });
}

}  // namespace rivelane::Bridge
