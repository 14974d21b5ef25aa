/*
 * Prepares text for the screen while the language is Arabic. Convert leaves a text without Arabic
 * alone; otherwise it writes the current wraps into it as line breaks and hands it to one of two
 * reversals. The plain one only shapes, while the rich one also exchanges size and color tags that
 * the reversal left closing first. The component must therefore already hold the raw text.
 */
#include "ui/localization/localize_arabic_helper.h"

#include <vector>

#include "base/strings.h"
#include "ui/localization/arabic_shaping.h"
#include "ui/localization/localize_manager.h"

namespace rivelane {
namespace {

struct TagKind {
  std::string_view start;
  std::string_view closing;
  std::string_view mirrored;
};

constexpr TagKind kTagKinds[] = {{"<s", "</size>", "<size/>"}, {"<c", "</color>", "<color/>"}};

// The opening tags from left to right, each followed by its closing one.
std::vector<std::string_view> TagsInOrder(std::string_view text) {
  std::vector<std::string_view> tags;
  // Stopping one short keeps text[i + 1] in range, also for an empty text.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '<' || text[i + 1] == '/') continue;
    const std::string_view tag = tags.emplace_back(LocalizeArabicHelper::GetRichCode(text, i));
    for (const TagKind& kind : kTagKinds) {
      if (!Contains(tag, kind.start)) continue;
      tags.push_back(kind.closing);
      break;
    }
  }
  return tags;
}

// The tag that stands in `segment`, where `tags[next]` belongs.
std::string_view MisplacedTag(std::string_view segment, const std::vector<std::string_view>& tags,
                              std::size_t next) {
  for (const TagKind& kind : kTagKinds) {
    if (Contains(segment, kind.closing) || Contains(segment, kind.mirrored)) return kind.closing;
  }
  // Without a closing tag, a later piece that lacks the expected tag holds the one listed before
  // it. Answering tags[next] itself makes the replacement change nothing.
  return next > 0 && !Contains(segment, tags[next]) ? tags[next - 1] : tags[next];
}

std::string WithLineEndings(const TextGraphic& component) {
  const std::string_view text = component.GetText();
  const std::vector<std::size_t> starts = component.GetLineStarts();
  if (starts.empty()) return std::string(text);

  std::string result;
  for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
    result += text.substr(starts[line], starts[line + 1] - starts[line]);
    // A line that the text itself broke already ends so; a second break would add an empty line.
    if (!result.ends_with('\n') && !result.ends_with('\r')) {
      result += LocalizeArabicHelper::LineEnding;
    }
  }
  return result += text.substr(starts.back());
}

std::optional<std::string> Convert(Ref<TextGraphic> component,
                                   std::string (*reverse)(std::string_view)) {
  if (!component) return std::nullopt;
  if (!HasArabic(component->GetText())) return component->GetText();
  return reverse(WithLineEndings(*component));
}

}  // namespace

std::string LocalizeArabicHelper::Reverse(std::string_view text) {
  // The shaping knows the Persian letters and the hamza forms itself: letters put in for them
  // would misspell, or stop joining.
  if (LocalizeManager::CurrentLanguage() != Language::Arabic) return std::string(text);
  return ShapeArabic(text);
}

std::string LocalizeArabicHelper::RichTextReverse(std::string_view text) {
  std::string reversed = Reverse(text);
  if (!Contains(reversed, "</") || !(Contains(reversed, "<c") || Contains(reversed, "<s"))) {
    return reversed;
  }

  // The tags are views into `reversed`, which must stay unchanged until the result is built.
  const std::vector<std::string_view> tags = TagsInOrder(reversed);
  std::string result;
  std::string_view rest = reversed;
  // Take a closing size tag, then ab, then the opening tag of size 50. The first round turns the
  // closing tag into the opening one, the second does the opposite, and ab stands between them in
  // the right order.
  for (std::size_t next = 0; next < tags.size() && Contains(rest, ">"); ++next) {
    const std::string_view segment = GetRichCode(rest, 0);
    result += ReplaceAll(segment, MisplacedTag(segment, tags, next), tags[next]);
    rest.remove_prefix(segment.size());
  }
  return result += rest;
}

std::optional<std::string> LocalizeArabicHelper::Arabic_RTL(Ref<Text> component) {
  return Convert(component, RichTextReverse);
}

std::optional<std::string> LocalizeArabicHelper::Arabic_MeshRTL(Ref<MeshText> component) {
  return Convert(component, Reverse);
}

std::string_view LocalizeArabicHelper::GetRichCode(std::string_view text, std::size_t index) {
  // An index equal to the size gives an empty view; a larger one makes substr throw.
  const std::string_view rest = text.substr(index);
  const std::size_t end = rest.find('>');
  return end == std::string_view::npos ? rest : rest.substr(0, end + 1);
}

}  // namespace rivelane
