/*
 * Checks the AES code two ways: with keys derived from a site code and tables in the settings, and
 * with a key set directly on an object. The first test merges those settings itself, since no key
 * can be derived before them.
 */
#include "foundation/credentials/aes2.h"

#include <gmock/gmock.h>

#include "base/settings.h"

namespace rivelane {
namespace {

TEST(AES2, DerivesTheKeyFromTheSiteCodeAndTheTables) {
  EXPECT_EQ(AES2::PLAES2Encrypt("text", "Ab", ""), "") << "there is no key without the settings";
  // Multiplied by 4, the first table's last bytes, 40 and 41 hex, give 100 and 104 hex. Only the
  // low bytes 00 and 04 stay, as at the end of the expected key.
  Settings::Merge(R"({"credentials": {"digest_weights": [1, 2], "digest_bound": 10,
      "first_table": "000102030405060708090A0B0C0D4041",
      "second_table": "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff"}})",
                  "test");

  // ('a' + 2 * 'b') % 10 is 3, so the first table is multiplied by 4.
  EXPECT_EQ(AES2::byte2Hex(AES2::PLAES2GetSiteCodePVKey("Ab", "too short")),
            "F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF0004080C1014181C2024282C30340004");
  EXPECT_EQ(AES2::byte2Hex(AES2::PLAES2GetPVKey(0, "0123456789abcdef")),
            "F0F1F2F3F4F5F6F7F8F9FAFBFCFDFEFF30313233343536373839616263646566");

  // An empty text still fills one padded block of 16 bytes, hence 32 hex digits.
  const std::string cipher_text = AES2::PLAES2Encrypt("", "Ab", "");
  EXPECT_EQ(cipher_text.size(), 32);
  // The letter case of the site code does not change the key.
  EXPECT_EQ(AES2::PLAES2Decrypt(AES2::PLAES2Encrypt("칩", "Ab", ""), "aB", ""), "칩");
}

TEST(AES2, MatchesThePublishedVectorAndRefusesDamage) {
  AES2 aes;
  EXPECT_EQ(aes.AES2Encrypt("no key yet"), "");
  aes.AES2SetKey(AsText(AES2::hex2Byte(  // FIPS 197, C.3, and one byte too many.
      "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20")));
  const std::string plain(AsText(AES2::hex2Byte("00112233445566778899aabbccddeeff")));

  const std::string hex = aes.AES2Encrypt(plain);
  EXPECT_THAT(hex, testing::StartsWith("8EA2B7CA516745BFEAFC49904B496089"));
  // A lone digit at the end makes no byte and is ignored.
  EXPECT_EQ(aes.AES2Decrypt(hex + "F"), plain);
  // In turn: the last block missing, a byte missing so that the blocks are not whole, and a
  // character that is no hex digit.
  for (const std::string& damaged : {hex.substr(0, 32), hex.substr(2), "-1" + hex.substr(2)}) {
    EXPECT_EQ(aes.AES2Decrypt(damaged), std::nullopt) << damaged;
  }
}

}  // namespace
}  // namespace rivelane
