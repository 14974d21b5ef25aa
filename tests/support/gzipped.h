// Makes gzip data, which the program itself only reads.
#pragma once

#include <string>
#include <string_view>

namespace rivelane {

std::string Gzipped(std::string_view content);

}  // namespace rivelane
