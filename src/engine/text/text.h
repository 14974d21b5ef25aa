// The two graphics that show a text. They differ only in the kind of font asset that they take.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/text/text_geometry.h"
#include "engine/text/text_layout.h"

namespace rivelane {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

// Nothing is worked out until it is asked for or drawn, and nothing twice. So every measure is up
// to date straight after a change, on an inactive object too.
class TextGraphic : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) { Change(text_, text); }

  float GetFontSize() const { return style_.size; }
  void SetFontSize(float size) { Change(style_.size, size); }
  float GetLineSpacing() const { return style_.line_spacing; }
  void SetLineSpacing(float factor) { Change(style_.line_spacing, factor); }
  bool IsRichText() const { return style_.rich; }
  void SetRichText(bool rich) { Change(style_.rich, rich); }

  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { Change(alignment_, alignment); }
  HorizontalOverflow GetHorizontalOverflow() const { return horizontal_overflow_; }
  void SetHorizontalOverflow(HorizontalOverflow mode) { Change(horizontal_overflow_, mode); }
  VerticalOverflow GetVerticalOverflow() const { return vertical_overflow_; }
  void SetVerticalOverflow(VerticalOverflow mode) { Change(vertical_overflow_, mode); }

  // The width at which nothing would wrap.
  float GetPreferredWidth() const { return Layout().Width(); }
  // The height of all the lines, at the rectangle's present width.
  float GetPreferredHeight() const { return Layout().Height(WrapWidth()); }
  // Where each of those lines begins in the text, in bytes. An empty text has no lines.
  std::vector<std::size_t> GetLineStarts() const { return Layout().LineStarts(WrapWidth()); }

  LayoutSize GetLayoutSize(int axis) const override;
  void Paint(Painter& painter) override;

 protected:
  TextGraphic() = default;

  const Shared<Font>& GetAnyFont() const { return font_; }
  void SetAnyFont(const Shared<Font>& font) { Change(font_, font); }
  const TextLayout& Layout() const;

 private:
  static constexpr float kDefaultFontSize = 24;

  template <class T>
  void Change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    Invalidate();
  }

  void Invalidate();
  float WrapWidth() const;

  std::string text_;
  Shared<Font> font_;
  TextStyle style_{.size = kDefaultFontSize};
  Alignment alignment_ = Alignment::UpperLeft;
  HorizontalOverflow horizontal_overflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow vertical_overflow_ = VerticalOverflow::Overflow;

  mutable std::optional<TextLayout> layout_;
  std::optional<TextGeometry> geometry_;
  Rect geometry_rect_;
};

// Without a font, each draws with the built-in "Fonts/Regular".
class Text final : public TextGraphic {
 public:
  Shared<Font> GetFont() const { return GetAnyFont(); }
  void SetFont(const Shared<Font>& font) { SetAnyFont(font); }
};

class MeshText final : public TextGraphic {
 public:
  Shared<MeshFont> GetFont() const { return std::static_pointer_cast<MeshFont>(GetAnyFont()); }
  void SetFont(const Shared<MeshFont>& font) { SetAnyFont(font); }

  // Lays the text out now, instead of when it is next measured or drawn.
  void RebuildGeometry() const { Layout(); }
};

}  // namespace rivelane
