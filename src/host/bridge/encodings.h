// Text to bytes and to Base64, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/base64.h"
#include "base/text_encoding.h"

namespace rivelane::Bridge {

// Without an encoding, the bytes are the text's UTF-8.
class Base64 {
 public:
  static std::string Encoding(std::string_view text, std::optional<TextEncoding> encoding) {
    return ToBase64(EncodeText(text, encoding.value_or(TextEncoding::UTF8)));
  }
  static std::string Decoding(std::string_view base64, std::optional<TextEncoding> encoding) {
    return DecodeText(FromBase64(base64), encoding.value_or(TextEncoding::UTF8));
  }
};

class UTF8 {
 public:
  static Bytes GetBytes(std::string_view text) { return EncodeText(text, TextEncoding::UTF8); }
  static std::string GetString(const Bytes& bytes) { return DecodeText(bytes, TextEncoding::UTF8); }
};

}  // namespace rivelane::Bridge
