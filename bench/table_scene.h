// A table's worth of drawing, for the benchmarks that need a frame with something in it.
#pragma once

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace rivelane {

constexpr int kSprites = 200;
constexpr int kTexts = 50;

template <class T>
inline T& AddAt(GameObject& table, Vector2 position) {
  GameObject& object = GameObject::Create("Item", table.GetTransform());
  object.GetTransform().SetAnchoredPosition(position);
  return *object.AddComponent<T>();
}

// Small sprites at their own size are the least work for SDL, and so the hardest case for us.
inline GameObject& BuildTable() {
  GameObject& table = GameObject::Create("Table", Scene::Find("MainCanvas")->GetTransform());
  const auto chip = MakeShared<Sprite>(Texture::FromSvg(
      "<svg width='48' height='48'><circle cx='24' cy='24' r='23' fill='red'/></svg>"));
  for (int i = 0; i < kSprites; ++i) {
    Image& image = AddAt<Image>(table, {i % 10 * 64 - 288, i / 10 * 60 - 570});
    image.SetSprite(chip);
    image.SetNativeSize();
  }
  for (int i = 0; i < kTexts; ++i) {
    Text& text = AddAt<Text>(table, {i % 2 * 340 - 280, i / 2 * 46 - 570});
    text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
    text.SetText(fmt::format("Player {} bets $1,250", i));
  }
  return table;
}

}  // namespace rivelane
