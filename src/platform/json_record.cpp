/*
 * Parses one JSON record and collects texts from it by pointer, in the order asked for. The result
 * is all or nothing.
 */
#include "platform/json_record.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/json.h"
#include "foundation/debug.h"

namespace rivelane {

std::optional<std::vector<std::string>> ReadJsonTexts(std::string_view json,
                                                      const std::vector<std::string>& pointers,
                                                      std::string_view subject) {
  try {
    const Json record = ParseJson(json, subject);
    if (!record.is_object()) throw FormatError("not an object");
    std::vector<std::string> texts;
    for (const std::string& path : pointers) {
      // A malformed pointer, such as "id" without its leading slash, throws here and fails the
      // whole read.
      const Json::json_pointer pointer(path);
      // With {"a":null}, "/a" gives an empty text; with {"a":5}, get throws and no texts are
      // returned.
      const bool is_there = record.contains(pointer) && !record.at(pointer).is_null();
      texts.push_back(is_there ? record.at(pointer).get<std::string>() : "");
    }
    return texts;
  } catch (const std::exception&) {
    Debug::LogError(fmt::format("{} is not valid JSON", subject));
    return std::nullopt;
  }
}

}  // namespace rivelane
