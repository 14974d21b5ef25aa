/*
 * Maps a font's name to its family, so that fonts with different names for different scripts count
 * as one. Both lookups walk a constant table and give Unknown when nothing fits, an empty name
 * included. Plain fonts need an exact match; mesh fonts may also carry a known ending.
 */
#include "ui/localization/font_info.h"

#include <algorithm>

namespace rivelane {
namespace {

struct NamedFont {
  std::string_view name;
  FontType type;
};

// Several names may share a family, but a name should stand here once, as the first match wins.
constexpr NamedFont kFonts[] = {
    {"EncodeSansCompressed-900-Black", FontType::EncodeSansCompressed_900_Black},
    {"NotoSansCJKkr-Black", FontType::EncodeSansCompressed_900_Black},
    {"NotoSansArabicUI-Black", FontType::EncodeSansCompressed_900_Black},
    {"NotoSansThai-Black", FontType::EncodeSansCompressed_900_Black},
    {"NotoSans-Bold", FontType::NotoSans_Bold},
    {"NotoSansCJKkr-Bold", FontType::NotoSans_Bold},
    {"NotoSansArabicUI-Bold", FontType::NotoSans_Bold},
    {"NotoSansThai-Bold", FontType::NotoSans_Bold},
    {"NotoSans-Regular", FontType::NotoSans_Regular},
    {"OpenSans-ExtraBold", FontType::OpenSans_ExtraBold},
};

struct NamedMeshFont {
  std::string_view name;
  MeshFontType type;
  bool has_variants = false;  // Its name may end in one of kVariants.
};

constexpr std::string_view kVariants[] = {"_CN", "_AR", "_JA", "_TH"};

constexpr NamedMeshFont kMeshFonts[] = {
    {"League SDF", MeshFontType::League_SDF, true},
    {"League SDF_1", MeshFontType::League_SDF_1},
    {"Lobbynavi SDF", MeshFontType::Lobbynavi_SDF, true},
    {"Lobbytitle SDF", MeshFontType::Lobbytitle_SDF, true},
    {"Money SDF_Table", MeshFontType::Money_SDF_Table},
    {"NotoSansUnderline SDF", MeshFontType::NotoSansUnderline_SDF, true},
    {"PilsenPlakat SDF", MeshFontType::PilsenPlakat_SDF},
    {"ResultRank1", MeshFontType::ResultRank1},
    {"ResultRank2", MeshFontType::ResultRank2},
    {"ResultRank3", MeshFontType::ResultRank3},
    {"ResultRank4", MeshFontType::ResultRank4},
    {"ResultRank_1", MeshFontType::ResultRank_1},
    {"ResultRank_2", MeshFontType::ResultRank_2},
    {"ResultRank_3", MeshFontType::ResultRank_3},
    {"ResultRank_4", MeshFontType::ResultRank_4},
    {"Spin SDF", MeshFontType::Spin_SDF},
    {"Money SDF", MeshFontType::Money_SDF, true},
};

}  // namespace

FontType FontTypeOf(std::string_view name) {
  const auto* const font = std::ranges::find(kFonts, name, &NamedFont::name);
  return font == std::end(kFonts) ? FontType::Unknown : font->type;
}

MeshFontType MeshFontTypeOf(std::string_view name) {
  for (const NamedMeshFont& font : kMeshFonts) {
    // A shared beginning is not yet a match, so the search goes on when the ending does not fit.
    // "League SDF_1" passes over "League SDF", as "_1" is no variant, and matches its own entry.
    // "Money SDF_CN" gives Money_SDF, but "Spin SDF_CN" gives Unknown, as that entry has no
    // variants.
    if (!name.starts_with(font.name)) continue;
    const std::string_view ending = name.substr(font.name.size());
    if (ending.empty() || (font.has_variants && std::ranges::count(kVariants, ending) > 0)) {
      return font.type;
    }
  }
  return MeshFontType::Unknown;
}

}  // namespace rivelane
