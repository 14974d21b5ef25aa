// The block format of the crash-report store: a small, fast member of the LZ77 family.
//
// A block opens with a flags byte, its own size and the unpacked size: one byte each for a short
// input, else 32 bits each, little-endian like all that follows. Then come the bytes as they are,
// or groups of a 32-bit control word and up to 31 items. The word's bits, lowest first, tell a
// literal byte (0) from a match (1); its top bit is always set and marks the end.
#pragma once

#include <cstddef>
#include <limits>

#include "base/bytes.h"

namespace rivelane {

// The most that a block adds to the bytes that it holds.
inline constexpr std::size_t kMaxBlockHeaderBytes = 9;

Bytes PackBlock(ByteView input);

// Throws a FormatError for anything but one whole, sound block, and for one that would unpack to
// more than `max_size` bytes, before it has unpacked any.
Bytes UnpackBlock(ByteView block, std::size_t max_size = std::numeric_limits<std::size_t>::max());

}  // namespace rivelane
