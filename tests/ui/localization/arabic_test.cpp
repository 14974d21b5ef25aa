/*
 * Turns typed Arabic into its joined letter forms in left-to-right order and compares the result
 * with escaped strings, first through the helper's two functions and then through a label
 * component. The fixture selects Arabic before each test body, because in English the rich-text
 * function returns its input as it is. The later tests add rich-text tags, damaged input and line
 * wrapping to the same two sample words.
 */
#include "support/pictures.h"
#include "ui/localization/localize_arabic_helper.h"
#include "ui/localization/localize_text_component.h"
#include "ui/localized_test.h"

namespace rivelane {
namespace {

using Arabic = LocalizeArabicHelper;

// Each word as it is typed, and then its joined forms from left to right. They are escaped, since
// an editor would turn them round again.
const std::string kBet = "\u0631\u0647\u0627\u0646";
// A letter's form depends on whether its neighbours join. Typed reh, heh, alef, noon: reh does not
// join onward, so heh takes its initial form, alef its final one, and noon after alef stands
// alone. Read backwards, that gives these four.
const std::string kBetShown = "\uFEE5\uFE8E\uFEEB\uFEAD";
const std::string kBig = "\u0643\u0628\u064A\u0631";
const std::string kBigShown = "\uFEAE\uFEF4\uFE92\uFEDB";

class ArabicTest : public LocalizedTest {
 protected:
  ArabicTest() { Run("speak('Arabic')"); }
};

TEST_F(ArabicTest, JoinsAndTurnsEachLine) {
  // Words change places within a line, but the lines keep their order and a number such as 1,500
  // keeps its digits as typed. A line without Arabic is left alone, the space before a line break
  // is dropped, and so are vowel marks, so a lone vowel becomes an empty string.
  const std::pair<std::string, std::string> cases[] = {
      {kBet + " " + kBig, kBigShown + " " + kBetShown},
      {kBet + " 1,500 " + kBig, kBigShown + " 1,500 " + kBetShown},
      {kBet + " \r\n\nAll in!\n" + kBig, kBetShown + "\r\n\nAll in!\n" + kBigShown},
      {"\u0631\u0650\u0647\u064E\u0627\u0646", kBetShown},  // With its vowels.
      {"\u0644\u0627", "\uFEFB"},                           // A ligature.
      // Retry, again, and a book (in Persian): the hamza stays, and the Persian letters join.
      {"\u0623\u0639\u062F \u0627\u0644\u0645\u062D\u0627\u0648\u0644\u0629",
       "\uFE94\uFEDF\uFEED\uFE8E\uFEA4\uFEE4\uFEDF\uFE8D \uFEAA\uFECB\uFE83"},
      {"\u0645\u0631\u0629 \u0623\u062E\u0631\u0649",
       "\uFEEF\uFEAE\uFEA7\uFE83 \uFE93\uFEAE\uFEE3"},
      {"\u06CC\u06A9 \u06A9\u062A\u0627\u0628", "\uFE8F\uFE8E\uFE98\uFB90 \uFB8F\uFBFE"},
      {"\u064E", ""},
      {"", ""},
  };
  for (const auto& [typed, shown] : cases) {
    EXPECT_EQ(Arabic::Reverse(typed), shown);
    EXPECT_EQ(Arabic::RichTextReverse(typed), shown);
  }

  Run("speak('English')");
  const std::string tagged = "<color=red>" + kBet + "</color>";
  EXPECT_EQ(Arabic::RichTextReverse(tagged), tagged);
}

TEST_F(ArabicTest, TagsStayAroundTheirWords) {
  // The plain function moves tags like words, which leaves the closing tag in front. The rich-text
  // one must put the opening tag in front again.
  EXPECT_EQ(Arabic::Reverse("<color=red>" + kBet + "</color>"),
            "</color>" + kBetShown + "<color=red>");
  EXPECT_EQ(Arabic::RichTextReverse("<color=#00FF80>50 " + kBet + "</color> <size=40>" + kBig +
                                    "</size>"),
            "<size=40>" + kBigShown + "</size> <color=#00FF80>" + kBetShown + " 50</color>");
  // The color here spans a line break. Since each line is turned by itself, the tag has to be
  // closed at the end of the first line and opened again on the second.
  EXPECT_EQ(
      Arabic::RichTextReverse(kBet + " <color=red>" + kBig + "\n" + kBig + "</color> " + kBet),
      "<color=red>" + kBigShown + "</color> " + kBetShown + "\n" +  //
          kBetShown + " <color=red>" + kBigShown + "</color>");
}

TEST_F(ArabicTest, BrokenAndHugeTextsComeThrough) {
  // A byte that is not UTF-8, a closing tag with no opening and a tag cut short: the word before
  // them must still come out joined.
  EXPECT_THAT(Arabic::RichTextReverse(kBet + "\xFF</color><c<"), testing::HasSubstr(kBetShown));
  std::string huge;
  for (int i = 0; i < 20'000; ++i) huge += "<color=red>(" + kBet;
  EXPECT_THAT(Arabic::RichTextReverse("</size>" + huge), testing::HasSubstr(kBetShown));
}

TEST_F(ArabicTest, AWrappedTextBeginsOnItsFirstLine) {
  for (const std::string kind : {"Text", "MeshText"}) {
    const auto label =
        Show("object", R"({"components": {"Transform": {"sizeDelta": [100, 100]}, ")" + kind +
                           R"(": {}, "LocalizeTextComponent": {}}})")
            ->GetComponent<LocalizeTextComponent>();
    // The label is 100 wide, too narrow for both words, so a space must give the same two lines as
    // a typed break. Turning the whole text before wrapping it would put the last word on the
    // first line.
    for (const char* between : {" ", "\n"}) {
      label->SetText(kBet + between + kBig);
      EXPECT_EQ(label->GetText(), kBetShown + "\n" + kBigShown);
    }
    label->SetText("Big blind, small blind");
    EXPECT_EQ(label->GetText(), "Big blind, small blind");
  }
}

TEST_F(ArabicTest, LettersThatOnceWereReplacedJoinAsTyped) {
  const auto label = Show("object", R"({"components": {
      "Transform": {"sizeDelta": [600, 400]},
      "Text": {"font": "Fonts/Regular", "fontSize": 64, "alignment": "MiddleCenter"},
      "LocalizeTextComponent": {}}})")
                         ->GetComponent<LocalizeTextComponent>();
  // Retry, again, and a book.
  label->SetText(
      "\u0623\u0639\u062F \u0627\u0644\u0645\u062D\u0627\u0648\u0644\u0629\n"
      "\u0645\u0631\u0629 \u0623\u062E\u0631\u0649\n\u06CC\u06A9 \u06A9\u062A\u0627\u0628");
  EXPECT_EQ(label->GetText(),
            "\uFE94\uFEDF\uFEED\uFE8E\uFEA4\uFEE4\uFEDF\uFE8D \uFEAA\uFECB\uFE83\n"
            "\uFEEF\uFEAE\uFEA7\uFE83 \uFE93\uFEAE\uFEE3\n\uFE8F\uFE8E\uFE98\uFB90 \uFB8F\uFBFE");
  Step();
  Screenshot("arabic_words");
}

}  // namespace
}  // namespace rivelane
