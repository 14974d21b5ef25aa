// Reads the small JSON records that sign-in services answer with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivelane {

// The text at each of the JSON pointers, such as "/picture/data/url"; empty where there is none or
// null. Nothing if `json` is not an object or one of them is of another kind. That is logged as
// "<subject> is not valid JSON", and no more is said, since the record may hold a token.
std::optional<std::vector<std::string>> ReadJsonTexts(std::string_view json,
                                                      const std::vector<std::string>& pointers,
                                                      std::string_view subject);

}  // namespace rivelane
