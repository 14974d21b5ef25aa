#include "foundation/compression/compressor.h"

#include "base/text_encoding.h"
#include "foundation/compression/block_codec.h"
#include "foundation/debug.h"

namespace rivelane {

Bytes Compressor::ZipString(std::string_view text) { return PackBlock(AsBytes(text)); }

Bytes Compressor::ZipByte(ByteView bytes) { return PackBlock(bytes); }

std::optional<std::string> Compressor::UnzipString(ByteView block, std::size_t max_size) {
  try {
    return DecodeText(UnpackBlock(block, max_size), TextEncoding::UTF8);
  } catch (const std::exception& error) {
    Debug::LogError(error);
    return std::nullopt;
  }
}

Bytes Compressor::UnzipByte(ByteView block) { return UnpackBlock(block); }

}  // namespace rivelane
