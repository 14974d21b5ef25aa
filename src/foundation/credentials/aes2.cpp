#include "foundation/credentials/aes2.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "base/errors.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/text_encoding.h"

namespace rivelane {
namespace {

constexpr std::size_t kTableSize = 16;

enum Direction { kDecrypt = 0, kEncrypt = 1 };  // As OpenSSL numbers them.

Bytes Cipher(Direction direction, const AES2::Key& key, ByteView input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Bytes output(input.size() + AES2::AES2_BLOCK_SIZE / 8);
  int body = 0;
  int tail = 0;
  if (!context || !std::in_range<int>(output.size()) ||
      !EVP_CipherInit(context.get(), EVP_aes_256_ecb(), key.data(), nullptr, direction) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
    ERR_clear_error();  // Or this thread's next TLS call would take the error for its own.
    throw FormatError("the cipher refused the text");
  }
  output.resize(body + tail);
  return output;
}

std::string Encrypt(const AES2::Key& key, std::string_view text) {
  return AES2::byte2Hex(Cipher(kEncrypt, key, AsBytes(text)));
}

std::string Decrypt(const AES2::Key& key, std::string_view hex) {
  return std::string(AsText(Cipher(kDecrypt, key, AES2::hex2Byte(hex))));
}

template <class Operation>
std::optional<std::string> Attempt(Operation operation) {
  try {
    return operation();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Bytes Table(std::string_view setting) {
  Bytes table = AES2::hex2Byte(Settings::GetText(setting));
  if (table.size() != kTableSize) {
    throw FormatError(fmt::format("the setting \"{}\" is not {} bytes", setting, kTableSize));
  }
  return table;
}

// The sum of each byte times the weight of its position, modulo the bound.
std::uint32_t Digest(ByteView site_code) {
  const auto weights =
      Settings::Get("credentials.digest_weights").get<std::vector<std::uint32_t>>();
  const auto bound = Settings::Get("credentials.digest_bound").get<std::uint32_t>();
  if (weights.empty() || bound == 0) throw FormatError("the site code's digest is not set");

  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < site_code.size(); ++i) {
    sum += std::uint64_t{site_code[i]} * weights[i % weights.size()];
  }
  return sum % bound;
}

}  // namespace

std::string AES2::PLAES2Encrypt(std::string_view text, std::string_view site_code,
                                std::string_view base_key) {
  return Attempt([&] { return Encrypt(PLAES2GetSiteCodePVKey(site_code, base_key), text); })
      .value_or("");
}

std::string AES2::PLAES2Decrypt(std::string_view hex, std::string_view site_code,
                                std::string_view base_key) {
  return Attempt([&] { return Decrypt(PLAES2GetSiteCodePVKey(site_code, base_key), hex); })
      .value_or("");
}

AES2::Key AES2::PLAES2GetSiteCodePVKey(std::string_view site_code, std::string_view base_key) {
  return PLAES2GetPVKey(Digest(AsBytes(ToLower(site_code))), base_key);
}

AES2::Key AES2::PLAES2GetPVKey(std::uint32_t index, std::string_view base_key) {
  Bytes first = EncodeText(base_key, TextEncoding::ASCII);
  if (first.size() != kTableSize) first = Table("credentials.first_table");

  Key key;
  std::ranges::copy(Table("credentials.second_table"), key.begin());
  for (std::size_t i = 0; i < kTableSize; ++i) key[kTableSize + i] = (index + 1) * first[i];
  return key;
}

std::string AES2::byte2Hex(ByteView bytes) { return fmt::format("{:02X}", fmt::join(bytes, "")); }

Bytes AES2::hex2Byte(std::string_view hex) {
  Bytes bytes(hex.size() / 2);
  const char* digits = hex.data();
  for (std::uint8_t& byte : bytes) {
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
      throw FormatError("the text is not hexadecimal");
    }
    digits += 2;
  }
  return bytes;
}

void AES2::AES2SetKey(std::string_view key) {
  key_ = Key{};
  std::ranges::copy(key.substr(0, key_->size()), key_->begin());
}

std::string AES2::AES2Encrypt(std::string_view text) const {
  return Attempt([&] { return Encrypt(key_.value(), text); }).value_or("");
}

std::optional<std::string> AES2::AES2Decrypt(std::string_view hex) const {
  return Attempt([&] { return Decrypt(key_.value(), hex); });
}

}  // namespace rivelane
