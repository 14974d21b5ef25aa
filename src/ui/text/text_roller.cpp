/*
 * Lays out copies of one text in a row, shifts them left each frame and moves the leading one to
 * the end once it has left. SetText finds and measures the copies; until it has run, the list is
 * empty and OnUpdate does nothing. Both drop destroyed copies first, since front and back must be
 * live.
 */
#include "ui/text/text_roller.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace rivelane {
namespace {

constexpr Vector2 kMiddleLeft{0, 0.5F};

float XOf(const Text& text) { return text.GetTransform().GetAnchoredPosition().x; }

void SetX(const Text& text, float x) {
  Transform& transform = text.GetTransform();
  transform.SetAnchoredPosition({x, transform.GetAnchoredPosition().y});
}

}  // namespace

void TextRoller::SetText(const std::string& text) {
  Initialize();
  std::erase(texts, nullptr);
  if (texts.empty()) return;

  for (const Ref<Text>& copy : texts) copy->SetText(text);
  width = texts.front()->GetPreferredWidth();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // With a width of 100 and a spacing of 10, the copies start at 10, 120 and 230.
    SetX(*texts[i], spacing + static_cast<float>(i) * (width + spacing));
  }
}

void TextRoller::OnUpdate() {
  std::erase(texts, nullptr);
  if (texts.empty()) return;

  const float step = Time::DeltaTime() * speed;
  // The others move before the first, so that the last one's x is already this frame's when the
  // first is put behind it.
  for (std::size_t i = 1; i < texts.size(); ++i) SetX(*texts[i], XOf(*texts[i]) - step);

  const Text& first = *texts.front();
  if (const float x = XOf(first) - step; x >= -width) return SetX(first, x);
  SetX(first, XOf(*texts.back()) + width + spacing);
  std::ranges::rotate(texts, texts.begin() + 1);
}

void TextRoller::Initialize() {
  if (std::exchange(isInit, true)) return;
  texts = GetGameObject().GetComponentsInChildren<Text>();
  for (const Ref<Text>& copy : texts) {
    Transform& transform = copy->GetTransform();
    transform.SetAnchorMin(kMiddleLeft);
    transform.SetAnchorMax(kMiddleLeft);
    transform.SetPivot(kMiddleLeft);
  }
}

}  // namespace rivelane
