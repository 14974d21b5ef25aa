// JSON documents, with their keys in the order of the file. This header only declares the type:
// a source file that looks inside one includes <nlohmann/json.hpp> itself.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace rivelane {

using Json = nlohmann::ordered_json;

// Throws a FormatError that names `source`, the line and the column. Nesting is bounded, so
// whoever walks the result may recurse.
Json ParseJson(std::string_view text, std::string_view source);

}  // namespace rivelane
