// The components that adjust their object once, when they start. A later change of the language
// does not reach them.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/text/font.h"
#include "ui/localization/language.h"

namespace rivelane {

struct LocalizePos {
  Language _Languge = Language::Unknown;
  Vector3 _Pos{0};
};

// Anchors its object at the last position listed for the language.
class LocalizePosComponent final : public Behaviour {
 public:
  std::vector<LocalizePos> Pos;

 private:
  void OnStart() override;
};

struct LangugeFontInfo {
  Language _Languge = Language::Unknown;
  Shared<Font> _Fonttype;
};

// Gives the plain text on its object the first font listed for the language.
class LocalizeTextFontComponent final : public Behaviour {
 public:
  std::vector<LangugeFontInfo> _LangugeFont;

 private:
  void OnStart() override;
};

struct LocalizeChangeobj {
  rivelane::Language Language = rivelane::Language::Unknown;
  Ref<Transform> Num;
  int NumPos = 0;  // An anchored x, as is OrdinalPos.
  Ref<Transform> Ordinal;
  int OrdinalPos = 0;
  bool bIsOrdinalFirstHierarchy = false;
  int Text_Size = 0;  // Above 0, it replaces the "50" of the size tags in the ordinal's mesh text.
};

// Arranges a rank's number and its ordinal mark as the language needs.
class LocalizeChangeResultPageRankOrdinal final : public Behaviour {
 public:
  std::vector<LocalizeChangeobj> obj;

 private:
  void OnStart() override;
};

// Templates carry it, but it swaps nothing.
class LocalizeChangeImage final : public Behaviour {
 public:
  Ref<GameObject> goENG;
  Ref<GameObject> goCNS;
  Ref<GameObject> goCNT;
};

// Puts the objects "Item 0: …", "Item 1: …" and so on below it into two columns.
class SettingPopup_Language_ListHelper final : public Behaviour {
 private:
  void OnStart() override;
};

}  // namespace rivelane
