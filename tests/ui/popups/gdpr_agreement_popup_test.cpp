/*
 * Opens the consent popup from C++ and has a script coroutine wait on its routine, so the global
 * `done` turns true once that routine ends. One test clicks the links and the agree button, the
 * other closes the popup by emptying the stack, and both then read the saved preference.
 */
#include "ui/popups/gdpr_agreement_popup.h"

#include "base/files.h"
#include "support/pictures.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

class ConsentPopupTest : public ScriptTest {
 protected:
  // GetChild(0) is read straight after StartCoroutine, so the routine must have put the popup on
  // the normal layer before its first wait.
  ConsentPopupTest() {
    SetGlobal("routine", GDPRAgreementPopup::Open());
    popup_ = Run(R"(
      Popups.Initialize()
      Ostrand.App.StartCoroutine(function() coroutine.yield(routine) done = true end)
      return Popups.NormalTransform:GetChild(0))")
                 .As<Ref<Transform>>();
    Step(2);
  }

  Ref<Transform> popup_;
};

TEST_F(ConsentPopupTest, LinksOpenTheirPagesAndAgreeingIsSavedAtOnce) {
  Run("Ostrand.Config.PrivacyUrl, Ostrand.Config.TermsUrl = 'https://p.test/', 'https://t.test/'");
  Screenshot("consent_popup");
  TakeLogged(LogType::Log);

  pointer_.Click(popup_->Find("Button_Link1"));
  pointer_.Click(popup_->Find("Button_Link2"));
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("https://p.test/", "https://t.test/"));
  // Nothing sets `done` before the routine ends, so it is still nil here, not false.
  Run("expect(done, nil)");

  pointer_.Click(popup_->Find("Button_Agree"));
  Step();
  Run("expect({done, Engine.PlayerPrefs.GetInt('GDPRPopup_Agree')}, {true, 1})");
  EXPECT_THAT(ReadFile(folder_.Path() / "data/preferences.json"),
              testing::Optional(testing::HasSubstr("GDPRPopup_Agree")));
}

TEST_F(ConsentPopupTest, ClosingItIsNotAgreeing) {
  Run("Popups.PopAll()");
  Step(2);
  Run("expect({done, Engine.PlayerPrefs.HasKey('GDPRPopup_Agree')}, {true, false})");
}

}  // namespace
}  // namespace rivelane
