/*
 * Compresses text in one deflate call, into a buffer that deflateBound makes large enough
 * beforehand.
 */
#include "support/gzipped.h"

#define ZLIB_CONST
#include <zlib.h>

#include "base/bytes.h"

namespace rivelane {

std::string Gzipped(std::string_view content) {
  z_stream stream{.next_in = AsBytes(content).data(),
                  .avail_in = static_cast<uInt>(content.size())};
  // The added 16 asks zlib for a gzip header and trailer instead of its own.
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
  Bytes member(deflateBound(&stream, content.size()));
  stream.next_out = member.data();
  stream.avail_out = member.size();
  deflate(&stream, Z_FINISH);
  deflateEnd(&stream);
  return std::string(AsText(member).substr(0, stream.total_out));
}

}  // namespace rivelane
