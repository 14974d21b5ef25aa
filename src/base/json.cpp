#include "base/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/errors.h"

namespace rivelane {
namespace {

constexpr int kMaxNesting = 128;

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
  const auto bound_nesting = [source](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxNesting) throw FormatError(fmt::format("{}: nested too deeply", source));
    return true;
  };
  try {
    return Json::parse(text, bound_nesting);
  } catch (const Json::exception& error) {
    // The library opens its message with its own code for the error, in brackets.
    const std::string_view message = error.what();
    throw FormatError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
  }
}

}  // namespace rivelane
