/*
 * Converts between UTF-8 text and bytes in a chosen encoding. EncodeText first turns the text into
 * UTF-16 units or UTF-32 characters, and WriteUnits then lays these out as bytes; DecodeText goes
 * the other way through ReadUnits. ShiftOfByte alone knows the byte order, so reading and writing
 * cannot disagree. DecodeMarkedText picks the encoding from the first bytes and hands the rest to
 * DecodeText.
 */
#include "base/text_encoding.h"

#include <iterator>

#include <utf8.h>

#include "base/errors.h"
#include "base/utf16.h"

namespace rivelane {
namespace {

using namespace std::string_view_literals;

constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastCharacter = 0x10FFFF;

// The mark of UTF-32 starts with that of UTF-16, so it is tried first.
constexpr std::pair<std::string_view, TextEncoding> kByteOrderMarks[] = {
    {"\xEF\xBB\xBF"sv, TextEncoding::UTF8},           {"\xFF\xFE\0\0"sv, TextEncoding::UTF32},
    {"\0\0\xFE\xFF"sv, TextEncoding::UTF32BigEndian}, {"\xFF\xFE"sv, TextEncoding::UTF16},
    {"\xFE\xFF"sv, TextEncoding::UTF16BigEndian},
};

// How far the byte at `index` is shifted within its unit. For byte 0 of a char32_t that is 24
// big-endian and 0 little-endian.
template <class Unit>
int ShiftOfByte(std::size_t index, TextEncoding encoding) {
  const bool big_endian =
      encoding == TextEncoding::UTF16BigEndian || encoding == TextEncoding::UTF32BigEndian;
  return 8 * (big_endian ? sizeof(Unit) - 1 - index : index);
}

template <class Unit>
Bytes WriteUnits(const std::basic_string<Unit>& units, TextEncoding encoding) {
  Bytes bytes;
  for (const Unit unit : units) {
    for (std::size_t i = 0; i < sizeof(Unit); ++i) {
      bytes.push_back(unit >> ShiftOfByte<Unit>(i, encoding));
    }
  }
  return bytes;
}

// One to three bytes left over at the end become a single U+FFFD, so five bytes of UTF-16 give two
// units and the replacement.
template <class Unit>
std::basic_string<Unit> ReadUnits(ByteView bytes, TextEncoding encoding) {
  std::basic_string<Unit> units;
  for (; bytes.size() >= sizeof(Unit); bytes = bytes.subspan(sizeof(Unit))) {
    Unit unit = 0;
    for (std::size_t i = 0; i < sizeof(Unit); ++i) {
      // Widened before the shift, so that a top byte moved by 24 stays within an unsigned 32-bit
      // value.
      unit |= Unit{bytes[i]} << ShiftOfByte<Unit>(i, encoding);
    }
    units += unit;
  }
  if (!bytes.empty()) units += kReplacement;
  return units;
}

std::u32string ToUtf32(std::string_view text) {
  const std::string valid = ToValidUtf8(text);
  std::u32string characters;
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
  return characters;
}

std::string FromUtf32(const std::u32string& characters) {
  std::string text;
  for (const char32_t code : characters) {
    // IsSurrogate takes a char16_t, so the range is tested first. Otherwise 0x1D800 would be cut
    // to 0xD800 and replaced, though it is a valid character.
    const bool valid = code <= 0xFFFF ? !IsSurrogate(code) : code <= kLastCharacter;
    utf8::unchecked::append(valid ? code : kReplacement, std::back_inserter(text));
  }
  return text;
}

std::string ToAscii(const auto& codes) {
  std::string text;
  for (const char32_t code : codes) text += code <= kLastAscii ? static_cast<char>(code) : '?';
  return text;
}

}  // namespace

Bytes EncodeText(std::string_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::UTF8: return ToBytes(ToValidUtf8(text));
    case TextEncoding::UTF16:
    case TextEncoding::UTF16BigEndian: return WriteUnits(ToUtf16(text), encoding);
    case TextEncoding::UTF32:
    case TextEncoding::UTF32BigEndian: return WriteUnits(ToUtf32(text), encoding);
    case TextEncoding::ASCII: return ToBytes(ToAscii(ToUtf32(text)));
  }
  // Reached only by a number cast to TextEncoding that matches no enumerator.
  throw ArgumentError("unknown text encoding");
}

std::string DecodeText(ByteView bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::UTF8: return ToValidUtf8(AsText(bytes));
    case TextEncoding::UTF16:
    case TextEncoding::UTF16BigEndian: return ToUtf8(ReadUnits<char16_t>(bytes, encoding));
    case TextEncoding::UTF32:
    case TextEncoding::UTF32BigEndian: return FromUtf32(ReadUnits<char32_t>(bytes, encoding));
    case TextEncoding::ASCII: return ToAscii(bytes);
  }
  throw ArgumentError("unknown text encoding");
}

std::string DecodeMarkedText(ByteView bytes) {
  for (const auto& [mark, encoding] : kByteOrderMarks) {
    // The mark is cut off before decoding: FF FE 41 00 fails the UTF-32 mark, matches that of
    // UTF-16 and gives "A".
    if (AsText(bytes).starts_with(mark)) return DecodeText(bytes.subspan(mark.size()), encoding);
  }
  return DecodeText(bytes, TextEncoding::UTF8);
}

}  // namespace rivelane
