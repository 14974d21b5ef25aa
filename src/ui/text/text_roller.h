// A marquee: the texts below it all show the same words, and run leftward in an endless row.
#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"

namespace rivelane {

class TextRoller final : public Behaviour {
 public:
  // The first call finds the texts; any added later are not seen.
  void SetText(const std::string& text);

  float speed = 40;  // Units a second.
  float spacing = 10;
  float width = 0;  // Of one copy, as SetText measured it.

 private:
  void OnUpdate() override;
  void Initialize();

  std::vector<Ref<Text>> texts;  // The leftmost first.
  bool isInit = false;
};

}  // namespace rivelane
