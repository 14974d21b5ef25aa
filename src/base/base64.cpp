#include "base/base64.h"

#include <openssl/evp.h>

#include "base/errors.h"

namespace rivelane {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;
constexpr std::size_t kMaxSize = 1 << 30;  // OpenSSL counts in ints.

void CheckSize(std::size_t size) {
  if (size > kMaxSize) throw ArgumentError("too long for Base64");
}

}  // namespace

std::string ToBase64(ByteView bytes) {
  CheckSize(bytes.size());
  // One more for the NUL that OpenSSL ends with.
  Bytes digits((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits + 1);
  digits.resize(EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(AsText(digits));
}

Bytes FromBase64(std::string_view text) {
  CheckSize(text.size());
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes "=" anywhere and reads it as a zero digit, so the form is checked here.
  const std::size_t end = std::min(digits.find_first_not_of(kAlphabet), digits.size());
  const std::string_view padding = std::string_view(digits).substr(end);
  if (digits.size() % kGroupDigits != 0 || !std::string_view("==").starts_with(padding)) {
    throw FormatError("the text is not valid Base64");
  }

  Bytes bytes(digits.size() / kGroupDigits * kGroupBytes);
  EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace rivelane
