// AES-256 between a text and upper-case hexadecimal, in ECB mode with PKCS#7 padding. The mode is
// fixed by the files that are already on players' phones.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace rivelane {

class AES2 {
 public:
  static constexpr int AES2_KEY_SIZE = 256;    // Bits.
  static constexpr int AES2_BLOCK_SIZE = 128;  // Bits.
  using Key = std::array<std::uint8_t, AES2_KEY_SIZE / 8>;

  // Under the key of a site code. Any failure gives the empty text.
  static std::string PLAES2Encrypt(std::string_view text, std::string_view site_code,
                                   std::string_view base_key);
  static std::string PLAES2Decrypt(std::string_view hex, std::string_view site_code,
                                   std::string_view base_key);

  // The digest and the two tables are the "credentials" settings. A base key of exactly 16
  // characters takes the place of the first table; any other is ignored.
  static Key PLAES2GetSiteCodePVKey(std::string_view site_code, std::string_view base_key);
  static Key PLAES2GetPVKey(std::uint32_t index, std::string_view base_key);

  static std::string byte2Hex(ByteView bytes);
  // An odd last digit is ignored. Throws a FormatError for what is no digit.
  static Bytes hex2Byte(std::string_view hex);

  // Under a key text, cut or padded with NULs to 32 bytes. Without one, both ways fail.
  void AES2SetKey(std::string_view key);
  std::string AES2Encrypt(std::string_view text) const;
  std::optional<std::string> AES2Decrypt(std::string_view hex) const;

 private:
  std::optional<Key> key_;
};

}  // namespace rivelane
