/*
 * Registers the localization types with the reflection registry, under the names by which they are
 * found there. DescribeLocalization is the single entry and runs one helper for each group:
 * languages, fonts, the manager, the components that follow the language, and the adjusters. The
 * strings are independent of the C++ names and sometimes differ from them, so renaming a member
 * leaves its registered name as it was. Nothing is kept here between calls; all results go into
 * the registry that is passed in.
 */
#include "ui/describe.h"

#include "engine/pictures/sprite.h"
#include "host/numbers/integer_box.h"
#include "reflect/registry.h"
#include "ui/localization/bundle_swappers.h"
#include "ui/localization/localize_manager.h"
#include "ui/localization/localize_sprite_component.h"
#include "ui/localization/localize_text_component.h"
#include "ui/localization/ordinals.h"
#include "ui/localization/start_adjusters.h"

namespace rivelane {
namespace {

using reflect::Registry;

// Counts from 0 up to Max, so the languages must be numbered without gaps. One that is added
// before Max is registered without a change here, under the name that NameOf gives it.
void DescribeLanguages(Registry& registry) {
  std::vector<std::pair<std::string_view, Language>> languages;
  for (int number = 0; number < static_cast<int>(Language::Max); ++number) {
    const auto language = static_cast<Language>(number);
    languages.emplace_back(NameOf(language), language);
  }
  // Added by hand, because the loop stops short of Max.
  languages.emplace_back("Max", Language::Max);
  registry.Enum<Language>("Language", languages);

  // Unlike the languages, these are listed by hand: a new value stays unknown to the registry
  // until it has a line here.
  registry.Enum<LocalizationType>("OstrandAction.LocalizationType",
                                  {{"common", LocalizationType::common},
                                   {"ingame", LocalizationType::ingame},
                                   {"lobby", LocalizationType::lobby}});
}

// Registers the two font enums first, then the records and the component whose fields use them.
void DescribeFonts(Registry& registry) {
  // The names are those of the enumerators, with underscores, and not the hyphenated font names
  // that FontTypeOf takes. The values follow the declaration: Unknown is -1, the four families are
  // 0 to 3 and MAX is 4.
  registry.Enum<FontType>(
      "OstrandAction.FontType",
      {{"Unknown", FontType::Unknown},
       {"EncodeSansCompressed_900_Black", FontType::EncodeSansCompressed_900_Black},
       {"NotoSans_Bold", FontType::NotoSans_Bold},
       {"NotoSans_Regular", FontType::NotoSans_Regular},
       {"OpenSans_ExtraBold", FontType::OpenSans_ExtraBold},
       {"MAX", FontType::MAX}});

  using Mesh = MeshFontType;
  // Here too the values come from the order of declaration, from League_SDF at 0 to Money_SDF at
  // 16 and MAX at 17. An enumerator inserted in the middle would renumber those after it, and
  // needs its own line here.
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
  // The registered names are those of the public fields, "_usingLanguge" with its spelling
  // included; the getters of the component are not registered.
  registry.Class<FontInfoComponent, Behaviour>("FontInfoComponent")
      .TemplateField("_className", &FontInfoComponent::_className)
      .TemplateField("_usingLanguge", &FontInfoComponent::_usingLanguge)
      .TemplateField("_fontInfoS", &FontInfoComponent::_fontInfoS)
      .TemplateField("_meshInfoS", &FontInfoComponent::_meshInfoS);
}

// The key is the box's low 32 bits.
template <class Box>
std::string GetTextOfBox(const Box& key) {
  // The cast wraps instead of failing: a box of 4294967301, which is 2^32 + 5, asks for key 5, and
  // a ULong of 4294967295 asks for key -1.
  return LocalizeManager::GetText(static_cast<int>(key.Value));
}

void DescribeManager(Registry& registry) {
  using Manager = LocalizeManager;
  // GetText is there three times, so that a key may also come as a boxed 64-bit number.
  // GetAssetBundleName and IsNecessaryDownload are there twice: a function pointer does not carry
  // default arguments, so the form without a language needs a lambda that makes the call. Names
  // belongs to the function just before it and lists several parameters in one string, split by
  // commas.
  registry.Class<Manager>("Ostrand.LocalizeManager")
      .StaticProperty("CurrentLanguage", Manager::CurrentLanguage)
      .StaticProperty("IsChinese", Manager::IsChinese)
      .Function("GetSelectedLanguage", Manager::GetSelectedLanguage)
      .Function("SelectLanguage", Manager::SelectLanguage)
      .Names("language")
      .Function("ClearCache", Manager::ClearCache)
      .Function("GetText", Manager::GetText)
      .Names("key")
      .Function("GetText", GetTextOfBox<Long>)
      .Names("key")
      .Function("GetText", GetTextOfBox<ULong>)
      .Names("key")
      .Function("GetAssetBundleName", Manager::GetAssetBundleName)
      .Names("language")
      .Function("GetAssetBundleName", [] { return Manager::GetAssetBundleName(); })
      .Function("IsNecessaryDownload", Manager::IsNecessaryDownload)
      .Names("language")
      .Function("IsNecessaryDownload", [] { return Manager::IsNecessaryDownload(); })
      .Function("GetFont", Manager::GetFont)
      .Names("fontName")
      .Function("GetMeshFontInfo", Manager::GetMeshFontInfo)
      .Names("fontName")
      .Function("GetFontType", Manager::GetFontType)
      .Names("fontName")
      .Function("GetChineseUnit", Manager::GetChineseUnit)
      .Names("number")
      .Function("GetSprite", Manager::GetSprite)
      .Names("localizationType, spriteName")
      .Function("GetOrdinalStr", Manager::GetOrdinalStr)
      .Names("number");

  // Registered without the "Helper" of the C++ name.
  registry.Class<LocalizeOrdinalHelper>("LocalizeOrdinal")
      .Function("GetLocalizeOrdinal", LocalizeOrdinalHelper::GetLocalizeOrdinal)
      .Names("number");
}

// Asking for the other kind is an error.
template <class Kind>
Ref<Kind> GraphicAs(LocalizeTextComponent& self) {
  // The graphic is boxed first, so that As checks its kind when the property is read.
  return Value(self.GetGraphic()).As<Ref<Kind>>();
}

void DescribeFollowers(Registry& registry) {
  using Label = LocalizeTextComponent;
  // SetText is overloaded, so its bare address would be ambiguous; the parameter list picks the
  // one that takes a string. The "text" setter and the SetText method with an argument share it.
  constexpr auto kSetLiteral = reflect::WithParameters<const std::string&>(&Label::SetText);
  // Case matters here: "text" is the string, "Text" the graphic of whichever kind. "textMeshUI"
  // and "textMesh" are two names for the same getter. "_key" reaches the field directly, while
  // "Key" goes through GetKey and SetKey.
  registry.Class<Label, Behaviour>("LocalizeTextComponent")
      .TemplateField("_key", &Label::_key)
      .Field("IsFixedFont", &Label::IsFixedFont)
      .Property("Key", &Label::GetKey, &Label::SetKey)
      .Property("text", &Label::GetText, kSetLiteral)
      .Property("color", &Label::GetColor, &Label::SetColor)
      .Property("Text", &Label::GetGraphic)
      .Property("textUI", GraphicAs<Text>)
      .Property("textMeshUI", GraphicAs<MeshText>)
      .Property("textMesh", GraphicAs<MeshText>)
      .Method("SetText", reflect::WithParameters<>(&Label::SetText))
      .Method("SetText", kSetLiteral)
      .Names("text")
      .Method("SetColor", &Label::SetColor)
      .Names("color")
      .Method("Rebuild", &Label::Rebuild);

  using Picture = LocalizeSpriteComponent;
  // One member has two names here: "_resourceType" as a template field and "ResourceType" for
  // reading only.
  registry.Class<Picture, Behaviour>("LocalizeSpriteComponent")
      .Field("IsFixed", &Picture::IsFixed)
      .TemplateField("_resourceType", &Picture::_resourceType)
      .ReadOnly("ResourceType", &Picture::_resourceType)
      .ReadOnly("Image", &Picture::Image)
      .ReadOnly("DefaultSprite", &Picture::DefaultSprite)
      .ReadOnly("SpriteName", &Picture::SpriteName)
      .Method("ChangeSprite", &Picture::ChangeSprite)
      .Names("sprite");

  registry.Class<LocalizeMaterialComponent, Behaviour>("LocalizeMaterialComponent")
      .TemplateField("_resourceType", &LocalizeMaterialComponent::_resourceType);
  registry.Class<LocalizeAnimationComponent, Behaviour>("LocalizeAnimationComponent")
      .TemplateField("_resourceType", &LocalizeAnimationComponent::_resourceType);
  // The field changes with the language, so its reader gets the object shown at that moment. The
  // default and its parent stay private to the component and are not registered.
  registry.Class<LocalizePrefabComponent, Behaviour>("LocalizePrefabComponent")
      .TemplateField("_goTargetObject", &LocalizePrefabComponent::_goTargetObject);
}

// Each record is registered just before the component it goes with.
void DescribeAdjusters(Registry& registry) {
  registry.Class<LocalizePos>("LocalizePos")
      .Record()
      .TemplateField("_Languge", &LocalizePos::_Languge)
      .TemplateField("_Pos", &LocalizePos::_Pos);
  registry.Class<LocalizePosComponent, Behaviour>("LocalizePosComponent")
      .TemplateField("Pos", &LocalizePosComponent::Pos);

  registry.Class<LangugeFontInfo>("LangugeFontInfo")
      .Record()
      .TemplateField("_Languge", &LangugeFontInfo::_Languge)
      .TemplateField("_Fonttype", &LangugeFontInfo::_Fonttype);
  registry.Class<LocalizeTextFontComponent, Behaviour>("LocalizeTextFontComponent")
      .TemplateField("_LangugeFont", &LocalizeTextFontComponent::_LangugeFont);

  using Entry = LocalizeChangeobj;
  registry.Class<Entry>("LocalizeChangeobj")
      .Record()
      .TemplateField("Language", &Entry::Language)
      .TemplateField("Num", &Entry::Num)
      .TemplateField("NumPos", &Entry::NumPos)
      .TemplateField("Ordinal", &Entry::Ordinal)
      .TemplateField("OrdinalPos", &Entry::OrdinalPos)
      .TemplateField("bIsOrdinalFirstHierarchy", &Entry::bIsOrdinalFirstHierarchy)
      .TemplateField("Text_Size", &Entry::Text_Size);
  using Rank = LocalizeChangeResultPageRankOrdinal;
  registry.Class<Rank, Behaviour>("LocalizeChangeResultPageRankOrdinal")
      .TemplateField("obj", &Rank::obj);

  registry.Class<LocalizeChangeImage, Behaviour>("LocalizeChangeImage")
      .TemplateField("goENG", &LocalizeChangeImage::goENG)
      .TemplateField("goCNS", &LocalizeChangeImage::goCNS)
      .TemplateField("goCNT", &LocalizeChangeImage::goCNT);
  // Registered with its base but no members, so that the class can be found by name.
  registry.Class<SettingPopup_Language_ListHelper, Behaviour>("SettingPopup_Language_ListHelper");
}

}  // namespace

// Languages come first, since their enums are the types of fields in later groups, such as
// _usingLanguge and _resourceType.
void DescribeLocalization(Registry& registry) {
  DescribeLanguages(registry);
  DescribeFonts(registry);
  DescribeManager(registry);
  DescribeFollowers(registry);
  DescribeAdjusters(registry);
}

}  // namespace rivelane
