#include "ui/describe.h"

#include "engine/pictures/sprite.h"
#include "host/numbers/integer_box.h"
#include "reflect/registry.h"
#include "ui/localization/localize_manager.h"
#include "ui/localization/ordinals.h"

namespace rivelane {
namespace {

using reflect::Registry;

void DescribeLanguages(Registry& registry) {
  std::vector<std::pair<std::string_view, Language>> languages;
  for (int number = 0; number < static_cast<int>(Language::Max); ++number) {
    const auto language = static_cast<Language>(number);
    languages.emplace_back(NameOf(language), language);
  }
  languages.emplace_back("Max", Language::Max);
  registry.Enum<Language>("Language", languages);

  registry.Enum<LocalizationType>("OstrandAction.LocalizationType",
                                  {{"common", LocalizationType::common},
                                   {"ingame", LocalizationType::ingame},
                                   {"lobby", LocalizationType::lobby}});
}

void DescribeFonts(Registry& registry) {
  registry.Enum<FontType>(
      "OstrandAction.FontType",
      {{"Unknown", FontType::Unknown},
       {"EncodeSansCompressed_900_Black", FontType::EncodeSansCompressed_900_Black},
       {"NotoSans_Bold", FontType::NotoSans_Bold},
       {"NotoSans_Regular", FontType::NotoSans_Regular},
       {"OpenSans_ExtraBold", FontType::OpenSans_ExtraBold},
       {"MAX", FontType::MAX}});

  using Mesh = MeshFontType;
  registry.Enum<Mesh>("OstrandAction.MeshFontType",
                      {{"Unknown", Mesh::Unknown},
                       {"League_SDF", Mesh::League_SDF},
                       {"League_SDF_1", Mesh::League_SDF_1},
                       {"Lobbynavi_SDF", Mesh::Lobbynavi_SDF},
                       {"Lobbytitle_SDF", Mesh::Lobbytitle_SDF},
                       {"Money_SDF_Table", Mesh::Money_SDF_Table},
                       {"NotoSansUnderline_SDF", Mesh::NotoSansUnderline_SDF},
                       {"PilsenPlakat_SDF", Mesh::PilsenPlakat_SDF},
                       {"ResultRank1", Mesh::ResultRank1},
                       {"ResultRank2", Mesh::ResultRank2},
                       {"ResultRank3", Mesh::ResultRank3},
                       {"ResultRank4", Mesh::ResultRank4},
                       {"ResultRank_1", Mesh::ResultRank_1},
                       {"ResultRank_2", Mesh::ResultRank_2},
                       {"ResultRank_3", Mesh::ResultRank_3},
                       {"ResultRank_4", Mesh::ResultRank_4},
                       {"Spin_SDF", Mesh::Spin_SDF},
                       {"Money_SDF", Mesh::Money_SDF},
                       {"MAX", Mesh::MAX}});

  registry.Class<FontInfo>("FontInfo")
      .Record()
      .Field("_type", &FontInfo::_type)
      .Field("_font", &FontInfo::_font);
  registry.Class<MeshFontInfo>("MeshFontInfo")
      .Record()
      .Field("_type", &MeshFontInfo::_type)
      .Field("_font", &MeshFontInfo::_font)
      .Field("IsBold", &MeshFontInfo::IsBold);
  registry.Class<FontInfoComponent, Behaviour>("FontInfoComponent")
      .TemplateField("_className", &FontInfoComponent::_className)
      .TemplateField("_usingLanguge", &FontInfoComponent::_usingLanguge)
      .TemplateField("_fontInfoS", &FontInfoComponent::_fontInfoS)
      .TemplateField("_meshInfoS", &FontInfoComponent::_meshInfoS);
}

// The key is the box's low 32 bits.
template <class Box>
std::string GetTextOfBox(const Box& key) {
  return LocalizeManager::GetText(static_cast<int>(key.Value));
}

void DescribeManager(Registry& registry) {
  using Manager = LocalizeManager;
  registry.Class<Manager>("Ostrand.LocalizeManager")
      .StaticProperty("CurrentLanguage", Manager::CurrentLanguage)
      .StaticProperty("IsChinese", Manager::IsChinese)
      .Function("GetSelectedLanguage", Manager::GetSelectedLanguage)
      .Function("SelectLanguage", Manager::SelectLanguage)
      .Function("ClearCache", Manager::ClearCache)
      .Function("GetText", Manager::GetText)
      .Function("GetText", GetTextOfBox<Long>)
      .Function("GetText", GetTextOfBox<ULong>)
      .Function("GetAssetBundleName", Manager::GetAssetBundleName)
      .Function("GetAssetBundleName", [] { return Manager::GetAssetBundleName(); })
      .Function("IsNecessaryDownload", Manager::IsNecessaryDownload)
      .Function("IsNecessaryDownload", [] { return Manager::IsNecessaryDownload(); })
      .Function("GetFont", Manager::GetFont)
      .Function("GetMeshFontInfo", Manager::GetMeshFontInfo)
      .Function("GetFontType", Manager::GetFontType)
      .Function("GetChineseUnit", Manager::GetChineseUnit)
      .Function("GetSprite", Manager::GetSprite)
      .Function("GetOrdinalStr", Manager::GetOrdinalStr);

  registry.Class<LocalizeOrdinalHelper>("LocalizeOrdinal")
      .Function("GetLocalizeOrdinal", LocalizeOrdinalHelper::GetLocalizeOrdinal);
}

}  // namespace

void DescribeLocalization(Registry& registry) {
  DescribeLanguages(registry);
  DescribeFonts(registry);
  DescribeManager(registry);
}

}  // namespace rivelane
