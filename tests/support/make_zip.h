// Packs files into a zip in memory, as a bundle is packed for download.
#pragma once

#include <map>
#include <string>

namespace rivelane {

// `files` maps each path to its content, and holds at least one. The paths are taken as they are,
// whether or not a bundle may have them.
std::string MakeZip(const std::map<std::string, std::string>& files);

}  // namespace rivelane
