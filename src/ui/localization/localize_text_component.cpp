/*
 * Shows a key's text or a literal in the text component on the object. Both go through Show, which
 * restores the original font, sets the raw text and, in Arabic, replaces it with the converted
 * one. A change of language repeats this for a key; a literal has none, so only its font is
 * restored and its mesh rebuilt. GetGraphic finds and remembers the component that the rest works
 * on.
 */
#include "ui/localization/localize_text_component.h"

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "foundation/debug.h"
#include "ui/localization/localize_arabic_helper.h"

namespace rivelane {
namespace {

template <class Kind>
Kind* As(const Ref<TextGraphic>& graphic) {
  return dynamic_cast<Kind*>(graphic.Get());
}

std::string NameOrEmpty(const Shared<Font>& font) { return font ? font->name : std::string(); }

}  // namespace

void LocalizeTextComponent::SetKey(int key) {
  _key = key;
  SetText();
}

void LocalizeTextComponent::SetText() {
  // Keys below 1 leave the shown text as it is.
  if (_key >= 1) Show(LocalizeManager::GetText(_key));
}

void LocalizeTextComponent::SetText(const std::string& text) {
  _key = kNoKey;
  Show(text);
}

std::string LocalizeTextComponent::GetText() { return GetGraphic() ? _Text->GetText() : ""; }

Color LocalizeTextComponent::GetColor() { return GetGraphic() ? _Text->color : kWhite; }

void LocalizeTextComponent::SetColor(Color color) {
  if (GetGraphic()) _Text->color = color;
}

void LocalizeTextComponent::Rebuild() {
  if (const auto* mesh = As<MeshText>(GetGraphic())) mesh->RebuildGeometry();
}

Ref<TextGraphic> LocalizeTextComponent::GetGraphic() {
  // A script that was asked for a text may have destroyed this.
  if (_Text || !IsAlive()) return _Text;

  if (const auto plain = GetComponent<Text>()) {
    _Text = plain;
    FontName = NameOrEmpty(plain->GetFont());
  } else if (const auto mesh = GetComponent<MeshText>()) {
    _Text = mesh;
    FontName = NameOrEmpty(mesh->GetFont());
  } else {
    Debug::LogError("Text 컴포넌트가 없습니다. : " + GetName());
  }
  return _Text;
}

void LocalizeTextComponent::ApplyLanguage() {
  if (!GetGraphic()) return;
  RestoreFont();
  SetText();
  Rebuild();
}

void LocalizeTextComponent::RestoreFont() const {
  if (FontName.empty()) return;
  const std::string path = "Fonts/" + FontName;
  if (auto* plain = As<Text>(_Text)) {
    // A font that cannot be loaded leaves the present one in place.
    if (const auto font = Resources::Load<Font>(path)) plain->SetFont(font);
  } else if (auto* mesh = As<MeshText>(_Text)) {
    if (const auto font = Resources::Load<MeshFont>(path)) mesh->SetFont(font);
  }
}

void LocalizeTextComponent::Show(const std::string& text) {
  // The first call may select a language and so run scripts; GetGraphic checks afterwards whether
  // this still exists.
  const bool arabic = LocalizeManager::CurrentLanguage() == Language::Arabic;
  if (!GetGraphic()) return;
  RestoreFont();
  // The raw text goes in first, because the conversion reads the text and its line starts back
  // from the component.
  _Text->SetText(text);
  if (arabic) {
    const auto turned = As<Text>(_Text) ? LocalizeArabicHelper::Arabic_RTL(As<Text>(_Text))
                                        : LocalizeArabicHelper::Arabic_MeshRTL(As<MeshText>(_Text));
    _Text->SetText(turned.value_or(text));
  }
  Rebuild();
}

}  // namespace rivelane
