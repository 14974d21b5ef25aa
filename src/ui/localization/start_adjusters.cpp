/*
 * Adjusts objects once at their start: positions, fonts, rank marks and the list of languages. The
 * first three read CurrentLanguage and apply what is listed for it, or leave the object alone if
 * nothing is; the list is laid out the same way in any language.
 */
#include "ui/localization/start_adjusters.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/strings.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/game_object.h"
#include "engine/text/text.h"
#include "ui/localization/localize_manager.h"

namespace rivelane {
namespace {

constexpr std::string_view kUsualOrdinalSize = "50";

constexpr float kColumnX[] = {100, 360};
constexpr float kFirstRowY = -30;
constexpr float kRowHeight = 60;

void SetAnchoredX(Transform& transform, int x) {
  transform.SetAnchoredPosition({static_cast<float>(x), transform.GetAnchoredPosition().y});
}

void Arrange(const LocalizeChangeobj& entry) {
  if (entry.Num) SetAnchoredX(*entry.Num, entry.NumPos);
  if (!entry.Ordinal) return;

  SetAnchoredX(*entry.Ordinal, entry.OrdinalPos);
  if (entry.bIsOrdinalFirstHierarchy) entry.Ordinal->SetAsFirstSibling();
  if (const auto mark = entry.Ordinal->GetComponent<MeshText>(); mark && entry.Text_Size > 0) {
    // With Text_Size 40, size=50 becomes size=40. The search is for the bare digits, so each 50 in
    // the text is replaced.
    mark->SetText(ReplaceAll(mark->GetText(), kUsualOrdinalSize, std::to_string(entry.Text_Size)));
  }
}

}  // namespace

void LocalizePosComponent::OnStart() {
  const Language language = LocalizeManager::CurrentLanguage();
  for (const LocalizePos& entry : Pos) {
    if (entry._Languge == language) GetTransform().SetAnchoredPosition3D(entry._Pos);
  }
}

void LocalizeTextFontComponent::OnStart() {
  const Language language = LocalizeManager::CurrentLanguage();
  const auto entry = std::ranges::find(_LangugeFont, language, &LangugeFontInfo::_Languge);
  if (const auto text = GetComponent<Text>(); text && entry != _LangugeFont.end()) {
    text->SetFont(entry->_Fonttype);
  }
}

void LocalizeChangeResultPageRankOrdinal::OnStart() {
  const Language language = LocalizeManager::CurrentLanguage();
  for (const LocalizeChangeobj& entry : obj) {
    if (entry.Language == language) Arrange(entry);
  }
}

void SettingPopup_Language_ListHelper::OnStart() {
  // An enabled layout group would put the items back into its own single column.
  if (const auto column = GetComponent<VerticalLayoutGroup>()) column->SetEnabled(false);

  std::size_t placed = 0;
  for (const Ref<Transform>& item : GetGameObject().GetComponentsInChildren<Transform>()) {
    // Items are taken only in turn: Item 1 is passed over unless Item 0 was met before it.
    if (Split(item->GetName(), ":").front() != fmt::format("Item {}", placed)) continue;
    const std::size_t row = placed / std::size(kColumnX);
    const float y = kFirstRowY - kRowHeight * static_cast<float>(row);
    // Items 0 and 1 land at (100, -30) and (360, -30), item 2 at (100, -90). The counter moves on
    // only here, after the row was taken from it.
    item->SetAnchoredPosition({kColumnX[placed++ % std::size(kColumnX)], y});
  }
}

}  // namespace rivelane
