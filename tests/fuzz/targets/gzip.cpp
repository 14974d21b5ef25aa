// The input as gzip data and, since a checksum guards that, as its content.
#include "foundation/compression/gzip.h"

#include "base/text_encoding.h"
#include "base/utf16.h"
#include "fuzz/fuzz_target.h"
#include "support/gzipped.h"

namespace rivelane {
namespace {

void Run(std::string_view input) {
  Accepts([&] { GZip::Decompress(ToBytes(input)); });

  const std::string text = GZip::Decompress(ToBytes(Gzipped(input)));
  // Decompress returns decoded text and not the raw bytes, so the input has to be decoded by its
  // byte order mark before the two can be compared.
  Ensure(text == DecodeMarkedText(AsBytes(input)), "it inflates as it was deflated");
  Ensure(text == ToValidUtf8(text), "the text is UTF-8");
}

}  // namespace

FuzzTarget GzipTarget() {
  const auto marked = [](TextEncoding encoding) {
    return std::string(AsText(EncodeText("\uFEFFA♠ 🂡", encoding)));
  };
  // The second seed is two gzip members in a row, which the format allows. The marked ones are not
  // gzip data but content to be packed.
  return {{Gzipped(R"({"rooms": [{"blind": 100}, {"blind": 200}]})"),
           Gzipped("two ") + Gzipped("members"), marked(TextEncoding::UTF16),
           marked(TextEncoding::UTF32BigEndian)},
          Run};
}

}  // namespace rivelane
