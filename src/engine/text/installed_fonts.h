// The font files that the system has.
#pragma once

#include <optional>
#include <string>

namespace rivelane {

// The content of the file with that bare name, from anywhere in the system's font folders.
std::optional<std::string> ReadInstalledFont(const std::string& file_name);

}  // namespace rivelane
