/*
 * Registers the text types for reflection, each base before the classes that name it: Font before
 * MeshFont, and TextGraphic before Text and MeshText.
 */
#include "engine/describe.h"

#include "engine/text/text.h"
#include "reflect/registry.h"

namespace rivelane {

void DescribeText(reflect::Registry& registry) {
  registry.Class<FontFace, Asset>("Engine.FontFace");
  registry.Class<Font, Asset>("Engine.Font");
  registry.Class<MeshFont, Font>("Engine.MeshFont");

  // The strings are separate from the C++ names, so renaming an enumerator in the code leaves its
  // registered name as it was.
  registry.Enum<HorizontalOverflow>(
      "Engine.HorizontalOverflow",
      {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});
  registry.Enum<VerticalOverflow>(
      "Engine.VerticalOverflow",
      {{"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}});

  using Base = TextGraphic;
  // Fields are given a getter and a setter, so a write goes through the setter. The two preferred
  // sizes are given a getter alone.
  registry.Class<Base, Graphic>("Engine.TextGraphic")
      .Field("text", &Base::GetText, &Base::SetText)
      .Field("fontSize", &Base::GetFontSize, &Base::SetFontSize)
      .Field("lineSpacing", &Base::GetLineSpacing, &Base::SetLineSpacing)
      .Field("richText", &Base::IsRichText, &Base::SetRichText)
      .Field("alignment", &Base::GetAlignment, &Base::SetAlignment)
      .Field("horizontalOverflow", &Base::GetHorizontalOverflow, &Base::SetHorizontalOverflow)
      .Field("verticalOverflow", &Base::GetVerticalOverflow, &Base::SetVerticalOverflow)
      .Property("preferredWidth", &Base::GetPreferredWidth)
      .Property("preferredHeight", &Base::GetPreferredHeight);

  // The font is registered on each subclass, through that class's own accessors, and not on the
  // base.
  registry.Class<Text, Base>("Engine.Text").Field("font", &Text::GetFont, &Text::SetFont);

  registry.Class<MeshText, Base>("Engine.MeshText")
      .Field("font", &MeshText::GetFont, &MeshText::SetFont)
      .Method("RebuildGeometry", &MeshText::RebuildGeometry);
}

}  // namespace rivelane
