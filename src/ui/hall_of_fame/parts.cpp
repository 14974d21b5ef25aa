#include "ui/hall_of_fame/parts.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "foundation/assets/assets.h"
#include "ui/localization/localize_text_component.h"

namespace rivelane {

Ref<GameObject> CreateHallOfFamePart(std::string_view name, Transform& parent) {
  return Assets::Instantiate(fmt::format("Prefabs/Popups/TopPlayer_HOF/{}", name), parent);
}

void ShowLiteral(Ref<TextGraphic> text, const std::string& literal) {
  if (const auto localized = text->GetComponent<LocalizeTextComponent>()) {
    localized->SetText(literal);
  } else {
    text->SetText(literal);
  }
}

std::optional<std::int64_t> TrophyIdIn(const Value& answer) {
  if (answer.GetKind() == reflect::Kind::Integer) return answer.As<std::int64_t>();
  if (answer.GetKind() == reflect::Kind::Number) return Truncate<std::int64_t>(answer.As<double>());
  return std::nullopt;
}

}  // namespace rivelane
