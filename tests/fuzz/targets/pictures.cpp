// The input as a picture from the web, such as a profile photo, decoded as the picture cache
// decodes it: PNG or JPEG, told apart by content.
#include <zlib.h>

#include "engine/pictures/picture_files.h"
#include "engine/pictures/texture.h"
#include "fuzz/fuzz_target.h"

namespace rivelane {
namespace {

// Larger pictures are only decoded: encoding them again would slow the run down to a crawl.
constexpr int kMaxPixelsToCompare = 256 * 256;

// With `visible_only`, where `one` shows at all: a decoder gives transparent pixels the colour of
// their neighbours.
bool AreSame(const Bitmap& one, const Bitmap& other, bool visible_only) {
  if (one.Width() != other.Width() || one.Height() != other.Height()) return false;
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      const bool counts = !visible_only || one.At(x, y).a != 0;
      if (counts && one.At(x, y) != other.At(x, y)) return false;
    }
  }
  return true;
}

// A damaged picture is a FormatError and one too large an OutOfRangeError; nothing else may leave.
Shared<Texture> Decoded(std::string_view file) {
  try {
    return Texture::Decode(AsBytes(file));
  } catch (const FormatError&) {
    return nullptr;
  } catch (const OutOfRangeError&) {
    return nullptr;
  }
}

// Puts right the checksum that ends each chunk of a PNG, so that mutations get past it into the
// decoder. A JPEG has none.
std::string WithChunkChecksums(std::string_view input) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
  constexpr std::size_t kLengthAndName = 8;
  constexpr std::size_t kChecksum = 4;
  std::string file(input);
  if (!file.starts_with(kSignature)) return file;

  auto* const bytes = reinterpret_cast<unsigned char*>(file.data());
  for (std::size_t at = kSignature.size(); file.size() - at >= kLengthAndName + kChecksum;) {
    const std::size_t length = std::size_t{bytes[at]} << 24 | std::size_t{bytes[at + 1]} << 16 |
                               std::size_t{bytes[at + 2]} << 8 | bytes[at + 3];
    if (length > file.size() - at - kLengthAndName - kChecksum) break;
    // The name and the data count.
    std::uint32_t checksum = crc32(0, bytes + at + 4, static_cast<uInt>(length + 4));
    for (std::size_t i = 0; i < kChecksum; ++i, checksum <<= 8) {
      bytes[at + kLengthAndName + length + i] = static_cast<unsigned char>(checksum >> 24);
    }
    at += kLengthAndName + length + kChecksum;
  }
  return file;
}

void Run(std::string_view raw) {
  const std::string input = WithChunkChecksums(raw);
  const Shared<Texture> picture = Decoded(input);
  if (!picture) return;
  const Bitmap& pixels = picture->Pixels();
  if (pixels.Width() * pixels.Height() > kMaxPixelsToCompare) return;

  const Shared<Texture> again = Decoded(input);
  Ensure(again && AreSame(pixels, again->Pixels(), false),
         "a file decodes to the same pixels every time");
  Ensure(AreSame(pixels, DecodePicture(EncodePng(pixels)), true),
         "what is decoded is what a PNG of it holds");
}

// A few pixels, some of them see-through.
Bitmap Sample(bool opaque) {
  Bitmap bitmap(5, 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const auto level = [](int step) { return static_cast<std::uint8_t>(step * 50); };
      bitmap.At(x, y) = {level(x), level(y), level(x + y), opaque || x > 1 ? level(5) : level(y)};
    }
  }
  return bitmap;
}

std::string AsFile(const Bytes& bytes) { return std::string(AsText(bytes)); }

}  // namespace

FuzzTarget PicturesTarget() {
  return {{AsFile(EncodePng(Sample(false))), AsFile(EncodePng(Sample(true))),
           AsFile(EncodeJpeg(Sample(true), 90)), AsFile(EncodeJpeg(Sample(true), 10))},
          Run};
}

}  // namespace rivelane
