#include "foundation/compression/gzip.h"

#include <array>
#include <new>

#include <fmt/format.h>
#define ZLIB_CONST
#include <zlib.h>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/text_encoding.h"

namespace rivelane {
namespace {

constexpr int kGzipWrapperOnly = 16;  // Added to the window size.
constexpr std::string_view kMemberMagic = "\x1F\x8B";

// Appends the content of the member at the front of `input`, and gives what follows the member.
ByteView InflateMember(ByteView input, Bytes& content) {
  z_stream stream{.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
  if (inflateInit2(&stream, MAX_WBITS + kGzipWrapperOnly) != Z_OK) throw std::bad_alloc();
  const ScopeExit ending([&stream] { inflateEnd(&stream); });

  std::array<std::uint8_t, 1 << 15> piece;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = piece.data();
    stream.avail_out = piece.size();
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw FormatError(
          fmt::format("bad gzip data: {}", stream.msg ? stream.msg : "it ends early"));
    }
    content.insert(content.end(), piece.data(), stream.next_out);
    if (content.size() > GZip::kMaxContentSize) throw FormatError("the gzip content is too large");
  }
  return input.subspan(stream.total_in);
}

}  // namespace

std::string GZip::Decompress(const Bytes& input) {
  Bytes content;
  ByteView rest = input;
  do {
    rest = InflateMember(rest, content);
  } while (AsText(rest).starts_with(kMemberMagic));
  return DecodeMarkedText(content);
}

}  // namespace rivelane
