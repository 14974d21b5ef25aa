#include "ui/localization/localize_arabic_helper.h"
#include "ui/localization/localize_text_component.h"
#include "ui/localized_test.h"

namespace rivelane {
namespace {

using Arabic = LocalizeArabicHelper;

// Each word as it is typed, and then its joined forms from left to right. They are escaped, since
// an editor would turn them round again.
const std::string kBet = "\u0631\u0647\u0627\u0646";
const std::string kBetShown = "\uFEE5\uFE8E\uFEEB\uFEAD";
const std::string kBig = "\u0643\u0628\u064A\u0631";
const std::string kBigShown = "\uFEAE\uFEF4\uFE92\uFEDB";

class ArabicTest : public LocalizedTest {
 protected:
  ArabicTest() { Run("speak('Arabic')"); }
};

TEST_F(ArabicTest, JoinsAndTurnsEachLine) {
  const std::pair<std::string, std::string> cases[] = {
      {kBet + " " + kBig, kBigShown + " " + kBetShown},
      {kBet + " 1,500 " + kBig, kBigShown + " 1,500 " + kBetShown},
      {kBet + " \r\n\nAll in!\n" + kBig, kBetShown + "\r\n\nAll in!\n" + kBigShown},
      {"\u0631\u0650\u0647\u064E\u0627\u0646", kBetShown},  // With its vowels.
      {"\u0644\u0627", "\uFEFB"},                           // A ligature.
      {"\u06CC \u06A9 \u0623", "\u0622 \uFED9 \uFEF1"},     // The three replaced letters.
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
  EXPECT_EQ(Arabic::Reverse("<color=red>" + kBet + "</color>"),
            "</color>" + kBetShown + "<color=red>");
  EXPECT_EQ(Arabic::RichTextReverse("<color=#00FF80>50 " + kBet + "</color> <size=40>" + kBig +
                                    "</size>"),
            "<size=40>" + kBigShown + "</size> <color=#00FF80>" + kBetShown + " 50</color>");
  EXPECT_EQ(
      Arabic::RichTextReverse(kBet + " <color=red>" + kBig + "\n" + kBig + "</color> " + kBet),
      "<color=red>" + kBigShown + "</color> " + kBetShown + "\n" +  //
          kBetShown + " <color=red>" + kBigShown + "</color>");
}

TEST_F(ArabicTest, BrokenAndHugeTextsComeThrough) {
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
    for (const char* between : {" ", "\n"}) {
      label->SetText(kBet + between + kBig);
      EXPECT_EQ(label->GetText(), kBetShown + "\n" + kBigShown);
    }
    label->SetText("Big blind, small blind");
    EXPECT_EQ(label->GetText(), "Big blind, small blind");
  }
}

}  // namespace
}  // namespace rivelane
