/*
 * Checks conversion between UTF-8 and UTF-16, with pairs and broken input.
 */
#include "base/utf16.h"

#include <gmock/gmock.h>

namespace rivelane {
namespace {

TEST(Utf16, ACharacterBeyondTheBasicPlaneIsTwoUnits) {
  EXPECT_EQ(ToUtf16("a칩😀"), u"a칩😀");
  EXPECT_EQ(ToUtf8(u"a칩😀"), "a칩😀");
  EXPECT_EQ(Utf16Length("a칩😀"), 4);
}

TEST(Utf16, BrokenTextBecomesReplacementCharacters) {
  // Each broken sequence becomes one replacement character, however many bytes it has, and the "b"
  // after it survives.
  for (const char* broken : {"a\xFF", "a\xC0\xAF", "a\xED\xA0\x80", "a\xF0\x9F"}) {
    EXPECT_EQ(ToUtf16(broken), u"a\uFFFD");
    EXPECT_EQ(ToUtf16(std::string(broken) + "b"), u"a\uFFFDb");
  }
  const std::u16string pairs = u"😀😀😀";
  // Units 1 to 4 of six are a low half, a whole pair and a high half.
  EXPECT_EQ(ToUtf8(pairs.substr(1, 4)), "\uFFFD😀\uFFFD");
}

}  // namespace
}  // namespace rivelane
