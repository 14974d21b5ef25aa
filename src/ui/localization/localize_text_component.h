// Drives the plain or mesh text on its object: it shows either the text of a key, which follows the
// language, or a literal one, which does not. In Arabic both are turned to read from right to left.
#pragma once

#include <string>

#include "engine/text/text.h"
#include "ui/localization/language_follower.h"

namespace rivelane {

// Without a text component, every operation logs an error and does nothing.
class LocalizeTextComponent final : public LanguageFollower {
 public:
  static constexpr int kNoKey = -1;

  int GetKey() const { return _key; }
  // A key of 1 or above shows at once.
  void SetKey(int key);

  // Shows the key's text again.
  void SetText();
  // Shows a literal text, and forgets the key.
  void SetText(const std::string& text);
  // As it is shown, so in Arabic in display order.
  std::string GetText();

  Color GetColor();
  void SetColor(Color color);

  // Makes a mesh text lay itself out now.
  void Rebuild();

  // The component that it drives.
  Ref<TextGraphic> GetGraphic();

  int _key = kNoKey;
  bool IsFixedFont = false;  // The scripts' own.

 private:
  void OnCreate() override { GetGraphic(); }
  void OnStart() override { FollowLanguage(); }
  void ApplyLanguage() override;

  void RestoreFont() const;
  void Show(const std::string& text);

  Ref<TextGraphic> _Text;
  std::string FontName;  // Of the font that it had when it was found.
};

}  // namespace rivelane
