// Which font stands for which family in one language. A language's list is a template that holds a
// FontInfoComponent: the built-in "English", or the one in the language's font bundle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/text/font.h"
#include "ui/localization/language.h"

namespace rivelane {

// clang-format off
enum class FontType {
  Unknown = -1,
  EncodeSansCompressed_900_Black, NotoSans_Bold, NotoSans_Regular, OpenSans_ExtraBold,
  MAX,
};

enum class MeshFontType {
  Unknown = -1,
  League_SDF, League_SDF_1, Lobbynavi_SDF, Lobbytitle_SDF, Money_SDF_Table, NotoSansUnderline_SDF,
  PilsenPlakat_SDF, ResultRank1, ResultRank2, ResultRank3, ResultRank4, ResultRank_1, ResultRank_2,
  ResultRank_3, ResultRank_4, Spin_SDF, Money_SDF,
  MAX,
};
// clang-format on

struct FontInfo {
  FontType _type = FontType::Unknown;
  Shared<Font> _font;
};

struct MeshFontInfo {
  MeshFontType _type = MeshFontType::Unknown;
  Shared<MeshFont> _font;
  bool IsBold = false;
};

class FontInfoComponent final : public Behaviour {
 public:
  Language UsingLanguge() const { return _usingLanguge; }
  const std::vector<FontInfo>& GetFontInfoS() const { return _fontInfoS; }
  const std::vector<MeshFontInfo>& GetMeshFontInfoS() const { return _meshInfoS; }

  std::string _className;
  Language _usingLanguge = Language::Unknown;
  std::vector<FontInfo> _fontInfoS;
  std::vector<MeshFontInfo> _meshInfoS;
};

// The family of a font, by its exact name in any language.
FontType FontTypeOf(std::string_view name);
MeshFontType MeshFontTypeOf(std::string_view name);

}  // namespace rivelane
