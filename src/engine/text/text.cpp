/*
 * Draws and measures a text through two cached stages. Layout builds the first from text, font and
 * style, and Paint places it in the rectangle to get the second. Invalidate drops both.
 */
#include "engine/text/text.h"

#include "engine/assets/resources.h"
#include "engine/scene/transform.h"

namespace rivelane {
namespace {

constexpr std::string_view kDefaultFont = "Fonts/Regular";

}  // namespace

LayoutSize TextGraphic::GetLayoutSize(int axis) const {
  return {.preferred = axis == 0 ? GetPreferredWidth() : GetPreferredHeight()};
}

void TextGraphic::Paint(Painter& painter) {
  const Rect rect = GetTransform().GetRect();
  const float scale = painter.PixelsPerUnit();
  // A new scale or rectangle redoes only the geometry and keeps the layout.
  if (!geometry_ || !geometry_->Suits(scale) || rect != geometry_rect_) {
    const TextBox box{.rect = rect,
                      .alignment = alignment_,
                      .wraps = horizontal_overflow_ == HorizontalOverflow::Wrap,
                      .truncates = vertical_overflow_ == VerticalOverflow::Truncate};
    geometry_.emplace(Layout().Place(box), scale);
    geometry_rect_ = rect;
  }
  geometry_->Draw(painter, color);
}

const TextLayout& TextGraphic::Layout() const {
  // The default font is loaded only when a layout is built without a font.
  if (!layout_) layout_.emplace(text_, font_ ? font_ : Resources::Load<Font>(kDefaultFont), style_);
  return *layout_;
}

void TextGraphic::Invalidate() {
  layout_.reset();
  geometry_.reset();
  RequestLayout();
}

float TextGraphic::WrapWidth() const {
  const bool wraps = horizontal_overflow_ == HorizontalOverflow::Wrap;
  // Without wrapping, the rectangle's width has no say in the height or the line starts.
  return wraps ? GetTransform().GetRect().width : TextLayout::kNoWrapping;
}

}  // namespace rivelane
