// Packs a text or bytes into one block (see block_codec.h), and back.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace rivelane {

class Compressor {
 public:
  static Bytes ZipString(std::string_view text);
  static Bytes ZipByte(ByteView bytes);

  // A damaged block, or one that would unpack to more than `max_size` bytes, is logged and gives
  // nothing.
  static std::optional<std::string> UnzipString(
      ByteView block, std::size_t max_size = std::numeric_limits<std::size_t>::max());

  // A damaged block throws a FormatError.
  static Bytes UnzipByte(ByteView block);
};

}  // namespace rivelane
