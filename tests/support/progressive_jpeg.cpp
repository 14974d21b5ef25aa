#include "support/progressive_jpeg.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace rivelane {
namespace {

// Huffman-coded bits, with the stuffing that a 0xFF byte needs in coded data.
class BitWriter {
 public:
  void Put(std::uint32_t bits, int count) {
    for (int bit = count - 1; bit >= 0; --bit) {
      byte_ = static_cast<std::uint8_t>(byte_ << 1 | (bits >> bit & 1));
      if (++filled_ == 8) Flush();
    }
  }

  // Pads the last byte with ones, as the format asks.
  Bytes Finish() {
    while (filled_ != 0) Put(1, 1);
    return std::move(bytes_);
  }

 private:
  void Flush() {
    bytes_.push_back(byte_);
    if (byte_ == 0xFF) bytes_.push_back(0);
    byte_ = 0;
    filled_ = 0;
  }

  Bytes bytes_;
  std::uint8_t byte_ = 0;
  int filled_ = 0;
};

void PutSegment(Bytes& file, std::uint8_t marker, const Bytes& content) {
  const std::size_t length = content.size() + 2;
  file.insert(file.end(), {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
                           static_cast<std::uint8_t>(length)});
  file.insert(file.end(), content.begin(), content.end());
}

}  // namespace

Bytes ProgressiveJpeg(int side, int scans) {
  constexpr int kLongestRun = 14;  // Runs of 2^14 to 2^15 - 1 blocks with no AC coefficient.
  const int blocks = (side / 8) * (side / 8);
  const auto high = static_cast<std::uint8_t>(side >> 8);
  const auto low = static_cast<std::uint8_t>(side);

  Bytes file = {0xFF, 0xD8};
  Bytes quantisation(65, 1);
  quantisation[0] = 0;
  PutSegment(file, 0xDB, quantisation);
  PutSegment(file, 0xC2, {8, high, low, high, low, 1, 1, 0x11, 0});
  // DC: one code, "0", for a difference of nothing. AC: 4-bit codes for the 15 run lengths.
  Bytes dc_table(18, 0);
  dc_table[1] = 1;
  PutSegment(file, 0xC4, dc_table);
  Bytes ac_table(17, 0);
  ac_table[0] = 0x10;
  ac_table[4] = kLongestRun + 1;
  for (int run = 0; run <= kLongestRun; ++run)
    ac_table.push_back(static_cast<std::uint8_t>(run << 4));
  PutSegment(file, 0xC4, ac_table);

  for (int scan = 0; scan < scans; ++scan) {
    const std::uint8_t band = scan == 0 ? 0 : 1;
    PutSegment(file, 0xDA, {1, 1, 0x00, band, band, 0x00});
    BitWriter coded;
    if (scan == 0) {
      for (int block = 0; block < blocks; ++block) coded.Put(0, 1);
    }
    for (int left = scan == 0 ? 0 : blocks; left > 0;) {
      const int run = std::min(left, (1 << (kLongestRun + 1)) - 1);
      const int size = std::bit_width(static_cast<unsigned>(run)) - 1;
      coded.Put(size, 4);
      coded.Put(run - (1 << size), size);
      left -= run;
    }
    const Bytes bytes = coded.Finish();
    file.insert(file.end(), bytes.begin(), bytes.end());
  }
  file.insert(file.end(), {0xFF, 0xD9});
  return file;
}

}  // namespace rivelane
