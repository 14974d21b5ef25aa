// Crash records as the XML document inside the store file: an element for each record, and in it
// one for each field. A text that XML cannot carry (control characters, broken UTF-8) is written in
// Base64 and marked encoding="base64", so every record reads back as it was.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/crash/crash_report_info.h"

namespace rivelane {

std::string SerializeObject(std::span<const std::shared_ptr<CrashReportInfo>> records);

// Throws a FormatError.
std::vector<CrashReportInfo> DeserializeObject(std::string_view xml);

}  // namespace rivelane
