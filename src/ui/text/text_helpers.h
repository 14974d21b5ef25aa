// Small components that templates put beside a text.
#pragma once

#include <string>

#include "engine/layout/layout_group.h"
#include "engine/scene/game_object.h"
#include "engine/text/text.h"

namespace rivelane {

// Replaces the sample that the template's text holds, before it is ever seen.
class DefaultTextComponent final : public Behaviour {
 public:
  std::string _defalutText;

 private:
  void OnCreate() override {
    if (const auto plain = GetComponent<Text>()) plain->SetText(_defalutText);
    if (const auto mesh = GetComponent<MeshText>()) mesh->SetText(_defalutText);
  }
};

// Finds the text that shows a change of money, and does no more.
class MoneyChangeEffectComponent final : public Behaviour {
 public:
  Ref<Text> _uguiText;
  Ref<MeshText> _tmproText;

 private:
  void OnStart() override {
    _uguiText = GetComponent<Text>();
    _tmproText = GetComponent<MeshText>();
  }
};

// Keeps the parts of a countdown from changing their widths with its digits.
class TimeCountSizeFixHelper final : public Behaviour {
 private:
  void OnStart() override {
    if (const auto row = GetComponent<HorizontalLayoutGroup>()) row->SetControlsChildWidth(false);
  }
};

}  // namespace rivelane
