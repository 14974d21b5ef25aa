// Base64 as in RFC 4648: the standard alphabet, padded with "=", on one line.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace rivelane {

std::string ToBase64(ByteView bytes);

// White space is skipped. Throws a FormatError for any other departure from the form.
Bytes FromBase64(std::string_view text);

}  // namespace rivelane
