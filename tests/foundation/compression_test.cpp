/*
 * Checks the block compressor, by round trips, by blocks written out byte by byte and by damaged
 * input, and then the gzip reader with its conversion to text. The random generators have fixed
 * seeds, so a failure repeats.
 */
#include <random>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "engine/core/log.h"
#include "foundation/compression/compressor.h"
#include "foundation/compression/gzip.h"
#include "support/gzipped.h"

namespace rivelane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Noise, and repeats of every length from near and far, so that all five forms of match occur.
Bytes RepetitiveBytes(std::size_t size, std::mt19937& random) {
  Bytes bytes;
  while (bytes.size() < size) {
    bytes.push_back(random());
    // The byte just pushed keeps the size above zero. The offset runs from 1 to at most 262,144,
    // and small powers of two are as likely as large ones.
    const std::size_t offset = 1 + random() % std::min(bytes.size(), 2UL << random() % 18);
    // Copying byte by byte lets a run overlap itself: from an offset of 1 it repeats one byte.
    for (std::size_t length = random() % (2 << random() % 9); length > 0; --length) {
      bytes.push_back(bytes[bytes.size() - offset]);
    }
  }
  bytes.resize(size);
  return bytes;
}

TEST(Compressor, WhatIsPackedUnpacks) {
  std::mt19937 random(1);
  // Every size up to 300, then doubled: 600, 1200 and so on to 307,200.
  for (std::size_t size = 0; size < 400'000; size += size < 300 ? 1 : size) {
    const Bytes input = RepetitiveBytes(size, random);
    const Bytes block = Compressor::ZipByte(input);
    ASSERT_TRUE(Compressor::UnzipByte(block) == input) << size;
    // The lowest bit tells packed from plain content and is masked off. From 216 bytes on, the
    // header is the long one.
    ASSERT_EQ(block[0] & ~1, size < 216 ? 0x4C : 0x4E) << size;
    // The long header takes 9 bytes, the most that a block may add.
    ASSERT_LE(block.size(), size < 10'000 ? size + 9 : size / 4);
  }
  EXPECT_EQ(Compressor::UnzipString(Compressor::ZipString("홀덤 ♠ 😀")), "홀덤 ♠ 😀");
}

TEST(Compressor, WritesTheStatedFormat) {
  // Here 6 is the size of the whole block with its header, and 3 that of the content.
  EXPECT_THAT(Compressor::ZipString("abc"), ElementsAre(0x4C, 6, 3, 'a', 'b', 'c'));
  // Three literals, 17 bytes from 3 back, and the four bytes that no match may reach.
  EXPECT_THAT(Compressor::ZipString("abcabcabcabcabcabcabcabc"),
              ElementsAre(0x4D, 16, 24, 0b1000, 0, 0, 0x80, 'a', 'b', 'c', 3 << 6 | 14 << 2 | 2, 0,
                          'c', 'a', 'b', 'c'));
}

TEST(Compressor, ReadsEveryFormOfMatchUnderEitherHeader) {
  const std::string body =
      "\xF0\x01\x00\x80"  // Four literals, five matches, then literals.
      "abcd"
      "\x10"              // 3 from 4 back
      "\x19\x00"          // 3 from 6 back
      "\x86\x02"          // 4 from 10 back
      "\x8F\x01\x00"      // 5 from 3 back
      "\x03\x82\x09\x00"  // 7 from 19 back
      "WXYZ"s;
  // The body has 24 bytes, so the block has 27 (1B hex) with the short header of 3 bytes and 33
  // (21 hex) with the long one of 9. Both state 30 bytes of content (1E hex).
  for (const std::string& header : {"\x4D\x1B\x1E"s, "\x4F\x21\0\0\0\x1E\0\0\0"s}) {
    EXPECT_EQ(Compressor::UnzipString(AsBytes(header + body)), "abcdabcbcdabcdbcdbcabcdabcWXYZ");
  }
}

TEST(Compressor, ADamagedBlockFailsCleanly) {
  // Thirteen bytes that state a content of 4,294,967,295.
  const Bytes claims_four_gigabytes = {0x4F, 13, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0x80};
  EXPECT_THAT([&] { Compressor::UnzipByte(claims_four_gigabytes); },
              ThrowsMessage<FormatError>(HasSubstr("cannot hold")));

  std::mt19937 random(2);
  const Bytes block = Compressor::ZipByte(RepetitiveBytes(900, random));
  for (std::size_t place = 0; place < block.size(); ++place) {
    EXPECT_THROW(Compressor::UnzipByte(ByteView(block).first(place)), FormatError);
    for (int bit = 0; bit < 8; ++bit) {
      Bytes damaged = block;
      damaged[place] ^= 1 << bit;
      try {
        Compressor::UnzipByte(damaged);  // There is no checksum, so a changed literal passes.
      } catch (const FormatError&) {
      }
    }
  }

  std::vector<LogType> lines;
  Log::MessageReceived().Add([&](auto&, auto&, LogType type) { lines.push_back(type); });
  // For an empty block, UnzipString logs an error and gives nothing, where UnzipByte throws on a
  // damaged one.
  EXPECT_EQ(Compressor::UnzipString({}), std::nullopt);
  EXPECT_THAT(lines, ElementsAre(LogType::Error));
}

TEST(GZip, GivesTheContentAsText) {
  // Byte order marks choose the decoding and are dropped. The UTF-32 mark begins with the two
  // bytes of the UTF-16 mark, so it must be recognised first. Half a surrogate pair, or a byte
  // that is not UTF-8, becomes U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {Gzipped(""), ""},
      {Gzipped(std::string(100'000, 'x')), std::string(100'000, 'x')},
      {Gzipped("two ") + Gzipped("members"), "two members"},
      {Gzipped("\xEF\xBB\xBFreturn {}"), "return {}"},
      {Gzipped("\xFF\xFEh\0\x3D\xD8\x00\xDE"s), "h😀"},
      {Gzipped("\xFE\xFF\0h\xD8\x3D"s), "h\uFFFD"},
      {Gzipped("\xFF\xFE\0\0\x00\xF6\x01\0"s), "😀"},
      {Gzipped("a\xFFz"), "a\uFFFDz"},
  };
  for (const auto& [input, text] : cases) EXPECT_EQ(GZip::Decompress(ToBytes(input)), text);
}

TEST(GZip, RefusesWhatIsDamagedOrEndless) {
  const std::string sound = Gzipped("return {}");
  std::string wrong_checksum = sound;
  // A gzip member ends in a checksum of four bytes and a size of four, so the fifth byte from the
  // end belongs to the checksum.
  wrong_checksum[sound.size() - 5] ^= 1;
  for (const std::string& input :
       {""s, "return {}"s, sound.substr(0, sound.size() - 1), wrong_checksum,
        Gzipped(std::string(GZip::kMaxContentSize + 1, 'x'))}) {
    EXPECT_THROW(GZip::Decompress(ToBytes(input)), FormatError);
  }
}

}  // namespace
}  // namespace rivelane
