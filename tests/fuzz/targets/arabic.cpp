// The input as a text to turn from right to left, by itself and as a component wraps it.
#include <algorithm>

#include "base/utf16.h"
#include "engine/scene/game_object.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/stage.h"
#include "ui/localization/arabic_shaping.h"
#include "ui/localization/localize_arabic_helper.h"
#include "ui/localization/localize_manager.h"

namespace rivelane {

// All that the helper asks of the manager, which would bring the whole host into this program.
Language LocalizeManager::CurrentLanguage() { return Language::Arabic; }

namespace {

void Run(std::string_view input) {
  const std::string shaped = ShapeArabic(input);
  Ensure(std::ranges::count(shaped, '\n') == std::ranges::count(input, '\n'), "the lines stay");

  const std::string repaired = LocalizeArabicHelper::RichTextReverse(input);
  Ensure(repaired == ToValidUtf8(repaired), "the text is UTF-8");

  static const Ref<Text> label = GameObject::Create("Label").AddComponent<Text>();
  label->SetText(std::string(input));
  LocalizeArabicHelper::Arabic_RTL(label);
}

}  // namespace

FuzzTarget ArabicTarget() {
  Stage::Get();
  return {{"ربحت <color=#FFD700>1,500</color> رقاقة <size=30>(All in)</size>",
           "السَّلام لأ \r\nیک \u202B٣٫٥%\u202C \u2067a\u2069\n"},
          Run};
}

}  // namespace rivelane
