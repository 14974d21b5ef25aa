// Text as bytes in the encodings that files and scripts use. Our own text is always UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace rivelane {

enum class TextEncoding { UTF8, UTF16, UTF16BigEndian, UTF32, UTF32BigEndian, ASCII };

// Neither writes nor skips a byte-order mark. What is broken becomes U+FFFD, and what ASCII lacks
// becomes "?".
Bytes EncodeText(std::string_view text, TextEncoding encoding);
std::string DecodeText(ByteView bytes, TextEncoding encoding);

// In the encoding that a leading byte-order mark names, else in UTF-8. The mark is dropped.
std::string DecodeMarkedText(ByteView bytes);

}  // namespace rivelane
