// Reads gzip data (RFC 1952) as text.
#pragma once

#include <string>

#include "base/bytes.h"

namespace rivelane {

class GZip {
 public:
  // A few kilobytes can inflate to gigabytes, so the content has a limit.
  static constexpr std::size_t kMaxContentSize = 64 << 20;

  // The content is UTF-8, unless a byte-order mark says otherwise. Throws a FormatError for data
  // that is damaged, cut short or over the limit.
  static std::string Decompress(const Bytes& input);
};

}  // namespace rivelane
