#include "engine/pictures/texture.h"

#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/errors.h"
#include "support/costly_svgs.h"
#include "support/pictures.h"

namespace rivelane {
namespace {

// Noise does not compress, so its files are long.
Shared<Texture> Noise(int side) {
  auto texture = MakeShared<Texture>(side, side);
  std::uint32_t state = 1;
  for (int i = 0; i < side * side; ++i) {
    state = state * 1664525 + 1013904223;
    texture->SetPixel(i % side, i / side, Color::FromBytes(state >> 24, state >> 16, state >> 8));
  }
  return texture;
}

TEST(Texture, ReadsPastItsEdgesAndSamplesBetweenPixels) {
  Texture texture(2, 1);
  texture.SetPixel(0, 0, kBlack);
  texture.SetPixel(1, 0, {7, 1, 1, 1});
  texture.SetPixel(2, -1, kRed);

  EXPECT_EQ(texture.GetPixel(-5, 9), kBlack);
  EXPECT_EQ(texture.GetPixel(2, 0), kWhite);
  EXPECT_EQ(texture.GetPixelBilinear(0.25F, 0), (Color{0.5F, 0.5F, 0.5F, 1}));
  EXPECT_EQ(texture.GetPixelBilinear(INFINITY, -INFINITY), kWhite);
  EXPECT_EQ(texture.GetPixelBilinear(NAN, NAN), kBlack);
}

TEST(Texture, ResamplingToTheSameSizeCopiesExactly) {
  const auto noise = Noise(15);
  EXPECT_EQ(noise->Resampled(15, 15)->EncodeToPNG(), noise->EncodeToPNG());
  EXPECT_THAT(Quarters(8)->Resampled(4, 2)->GetPixel(3, 1), LooksLike(kGreen));
  EXPECT_THROW(noise->Resampled(0, 1), OutOfRangeError);
  EXPECT_THROW(noise->Resampled(1, 1 << 30), OutOfRangeError);
}

TEST(Texture, LevelsMadeAheadAreThoseThatDrawingMakesAndGoWithAChange) {
  const auto made_ahead = Noise(12);
  made_ahead->PrepareSmallerLevels();
  for (int level = -3; level <= 0; ++level) {
    const Bitmap ahead = made_ahead->PixelsAtLevel(level);
    EXPECT_EQ(Texture(ahead).EncodeToPNG(), Texture(Noise(12)->PixelsAtLevel(level)).EncodeToPNG());
  }
  EXPECT_EQ(made_ahead->MemorySize(), 4 * (12 * 12 + 6 * 6 + 3 * 3 + 2 * 2));

  made_ahead->EditPixels() = Bitmap(12, 12, Pixel::From(kRed));
  EXPECT_EQ(made_ahead->PixelsAtLevel(-3).At(0, 0), Pixel::From(kRed));
  EXPECT_EQ(made_ahead->MemorySize(), 4 * 12 * 12);
}

TEST(Texture, FilesComeBackTheRightWayUp) {
  const auto picture = Quarters(32);
  for (const Bytes& file : {picture->EncodeToPNG(), picture->EncodeToJPG(95)}) {
    const auto copy = Texture::Decode(file);
    EXPECT_EQ(copy->Size(), Vector2(32, 32));
    EXPECT_THAT(copy->GetPixel(4, 28), LooksLike(kRed));
    EXPECT_THAT(copy->GetPixel(28, 4), LooksLike(kWhite));
    EXPECT_THAT(copy->GetPixel(4, 4), LooksLike(kBlue));
  }
  EXPECT_LT(Noise(64)->EncodeToJPG(50).size(), Noise(64)->EncodeToJPG(90).size());
}

TEST(Texture, PngKeepsTransparencyAndLeavesNoDarkRim) {
  Texture picture(2, 1);
  picture.SetPixel(0, 0, Color::FromBytes(255, 0, 0, 128));
  const auto copy = Texture::Decode(picture.EncodeToPNG());
  EXPECT_EQ(copy->Pixels().At(0, 0), (Pixel{255, 0, 0, 128}));
  EXPECT_EQ(copy->Pixels().At(1, 0), (Pixel{255, 0, 0, 0}));
}

TEST(Texture, ACutFileIsAnErrorAndADamagedOneNeverACrash) {
  for (const Bytes& file : {Noise(8)->EncodeToPNG(), Noise(8)->EncodeToJPG(90)}) {
    constexpr std::size_t kTrailer = 20;  // A PNG is whole without its closing chunk.
    for (std::size_t at = 0; at < file.size() - kTrailer; ++at) {
      EXPECT_THROW(Texture::Decode(ByteView(file).first(at)), FormatError) << at;
      Bytes damaged = file;
      damaged[at] ^= 0xF0;
      try {
        Texture::Decode(damaged);
      } catch (const Error&) {
      }
    }
  }
}

TEST(Texture, AHugeSizeIsRefusedFromTheHeaderAlone) {
  Bytes png = Noise(8)->EncodeToPNG();
  png[17] = 0x7F;
  EXPECT_THROW(Texture::Decode(png), OutOfRangeError);

  Bytes jpeg = Noise(8)->EncodeToJPG(90);
  jpeg[AsText(jpeg).find("\xFF\xC0") + 5] = 0x7F;
  EXPECT_THROW(Texture::Decode(jpeg), OutOfRangeError);

  EXPECT_THROW(Texture::FromSvg("<svg width='1e9' height='9'/>"), OutOfRangeError);
}

// Each scan costs the decoder a walk over the whole picture, however few bytes it has.
TEST(Texture, AJpegOfMoreScansThanAnEncoderWritesIsRefused) {
  const auto picture = Texture::Decode(ProgressiveJpeg(64, 10));
  EXPECT_EQ(picture->Size(), Vector2(64, 64));
  EXPECT_THAT(picture->GetPixel(9, 9), LooksLike({0.5F, 0.5F, 0.5F, 1}));
  EXPECT_THROW(Texture::Decode(ProgressiveJpeg(64, 2'000)), FormatError);
}

TEST(Texture, AnSvgIsDrawnLargerOnlyWhileThatStaysCheap) {
  const auto simple =
      Texture::FromSvg("<svg width='64' height='64'><rect width='9' height='9'/></svg>");
  std::string shapes;
  for (int shape = 0; shape < 200; ++shape) shapes += "<rect width='64' height='64'/>";
  const auto busy = Texture::FromSvg("<svg width='64' height='64'>" + shapes + "</svg>");
  EXPECT_EQ(simple->LevelFor(64), 6);
  const int level = busy->LevelFor(64);
  EXPECT_GT(level, 0);
  EXPECT_LT(level, 6);
  EXPECT_EQ(busy->PixelsAtLevel(level).Width(), 64 << level);
}

// The rasteriser reads its own way: a tag ends at the first '>', character references stay as
// they are, and of two settings of one property the later wins. A shape hidden from the cost
// check by any of these would be drawn uncosted, so what is drawn is what the check read.
TEST(Texture, AnSvgIsDrawnAsItsCostWasReckoned) {
  const std::string costly = R"(<path d="M0 4h4096" stroke="red" stroke-dasharray=".1"/>)";
  const auto svg = [](const std::string& inside) {
    return "<svg width='4096' height='8'>" + inside + "</svg>";
  };
  EXPECT_THROW(Texture::FromSvg(svg(costly)), FormatError);
  for (const std::string& hidden : {"<!-- > " + costly + " -->", "<![CDATA[ > " + costly + " ]]>",
                                    "<?note > " + costly + " ?>", "<g id='> " + costly + "'/>"}) {
    const auto picture = Texture::FromSvg(svg(hidden));
    EXPECT_EQ(picture->GetPixel(2'048, 4).a, 0) << hidden;
  }
  for (const char* twice :
       {R"(<path d="M0 4h4096" stroke="red" style="stroke-dasharray:none" stroke-dasharray=".1"/>)",
        R"(<path d="M0 4h4096" stroke="red" stroke-dasharray="none" stroke-dasharray=".1"/>)"}) {
    EXPECT_THROW(Texture::FromSvg(svg(twice)), FormatError) << twice;
  }
  // What a reference stands for is drawn.
  EXPECT_EQ(Texture::FromSvg("<svg width='2' height='2'><rect width='2' height='2' "
                             "fill='&#x23;f00'/></svg>")
                ->GetPixel(1, 1),
            kRed);
}

// A file of a megabyte or two may nest its groups as deeply as its size allows, or give an element
// a hundred thousand attributes. Neither may take the check down, nor hold it for minutes: such a
// file is damaged, or drawn as any other.
TEST(Texture, AnSvgOfDeepGroupsOrManyAttributesIsReadInOnePass) {
  const auto nested = [](int levels) {
    std::string svg = "<svg width='4' height='4'>";
    for (int level = 0; level < levels; ++level) svg += "<g>";
    svg += "<rect width='4' height='4' fill='red'/>";
    for (int level = 0; level < levels; ++level) svg += "</g>";
    return svg + "</svg>";
  };
  EXPECT_EQ(Texture::FromSvg(nested(100))->GetPixel(2, 2), kRed);
  EXPECT_THROW(Texture::FromSvg(nested(300'000)), FormatError);

  std::string attributes = "<svg width='4' height='4'><rect width='4' height='4' fill='red'";
  for (int attribute = 0; attribute < 100'000; ++attribute) {
    attributes += fmt::format(" a{}=''", attribute);
  }
  attributes += "/></svg>";
  EXPECT_EQ(Texture::FromSvg(attributes)->GetPixel(2, 2), kRed);
}

// The rasteriser moves an edge one place a pass when it puts its edges back in order, so flat
// edges across many steep ones cost the square of the steep ones: this one file of one path
// drew for seconds. Ordinary pictures of as many shapes still pass.
TEST(Texture, AnSvgWhoseEdgesCrossTooOftenIsRefused) {
  std::string zigzag = "M0 0";
  for (int edge = 0; edge < 4'000; ++edge) {
    zigzag += fmt::format("L{:.2f} {}", edge * 2'048.0 / 4'000, edge % 2 == 0 ? 2'048 : 0);
  }
  for (int edge = 0; edge < 1'000; ++edge) {
    zigzag += fmt::format("L{} {:.2f}", edge % 2 == 0 ? 2'048 : 0, edge * 2'048.0 / 1'000);
  }
  EXPECT_THROW(
      Texture::FromSvg("<svg width='2048' height='2048'><path d='" + zigzag + "z'/></svg>"),
      FormatError);
  for (const CostlySvg& ordinary : OrdinarySvgs()) {
    EXPECT_EQ(Texture::FromSvg(ordinary.file)->Width(), ordinary.side) << ordinary.file;
  }
}

// Unless the file says otherwise, its view box is stretched to the picture, so a shape one unit
// wide may fill it.
TEST(Texture, AnSvgIsCostedAsItsViewBoxStretchesIt) {
  std::string layers;
  for (int layer = 0; layer < 20; ++layer) layers += "<rect width='1' height='2048'/>";
  const auto svg = [&](const char* aspect) {
    return fmt::format("<svg width='2048' height='2048' viewBox='0 0 1 2048'{}>{}</svg>", aspect,
                       layers);
  };
  EXPECT_THROW(Texture::FromSvg(svg("")), FormatError);
  EXPECT_THROW(Texture::FromSvg(svg(" preserveAspectRatio='none'")), FormatError);
  const auto kept = Texture::FromSvg(svg(" preserveAspectRatio='xMidYMid'"));
  EXPECT_GT(kept->GetPixel(1'024, 9).a, 0.5F);
  EXPECT_EQ(kept->GetPixel(0, 9).a, 0);
}

// A length may be given in inches, 96 pixels each, or in another unit.
TEST(Texture, AnSvgIsCostedInTheUnitsOfItsLengths) {
  std::string layers;
  for (int layer = 0; layer < 20; ++layer) layers += "<rect width='21.4in' height='541.9mm'/>";
  EXPECT_THROW(Texture::FromSvg("<svg width='2048' height='2048'>" + layers + "</svg>"),
               FormatError);
  const auto inch =
      Texture::FromSvg("<svg width='192' height='8'><rect width='1in' height='8'/></svg>");
  EXPECT_GT(inch->GetPixel(90, 4).a, 0.5F);
  EXPECT_EQ(inch->GetPixel(100, 4).a, 0);
}

TEST(Texture, SvgTakesItsSizeFromItsRootAndMustBeWellFormed) {
  const std::string top = "<rect width='8' height='2' fill='red'/></svg>";
  for (const char* root : {"<svg width='8px' height='4'>", "<svg viewBox='0,0 8 4'>"}) {
    const auto picture = Texture::FromSvg(root + top);
    EXPECT_EQ(picture->Size(), Vector2(8, 4)) << root;
    EXPECT_EQ(picture->GetPixel(0, 3), kRed) << root;
    EXPECT_EQ(picture->GetPixel(0, 0).a, 0) << root;
  }
  for (const char* svg : {"", "<svg width='8' height='4'><rect", "<html/>", "<svg/>"}) {
    EXPECT_THROW(Texture::FromSvg(svg), Error) << svg;
  }
  // What is downloaded never reaches the SVG reader.
  EXPECT_THROW(Texture::Decode(AsBytes("<svg width='8' height='4'/>")), FormatError);
}

}  // namespace
}  // namespace rivelane
