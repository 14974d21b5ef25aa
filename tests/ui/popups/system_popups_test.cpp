/*
 * Checks the error, update, quit and maintenance popups by what they show and by when their
 * routines end. await() starts a routine that waits on the popup's own, keeps the popup's object
 * in `popup` and sets `done` at the end. Click() then presses a button inside that popup, and
 * Ends() steps a few frames and reports `done`. Both globals are overwritten by the next await(),
 * so a test deals with one popup at a time.
 */
#include "engine/core/application.h"
#include "support/time_zone.h"
#include "ui/localized_test.h"
#include "ui/popups/maintenance_alarm_popup.h"
#include "ui/popups/popup.h"

namespace rivelane {
namespace {

class SystemPopupTest : public LocalizedTest {
 protected:
  // `await` starts a routine. What it opens is `popup`, and `done` is set when it has ended.
  SystemPopupTest() {
    // The newest popup is the last child of its layer, and it is read as soon as the coroutine has
    // started. If the layer is empty, `popup` becomes false, so the `done` flag can still be
    // checked after a popup that failed to open.
    Run(R"(
      Popups.Initialize()
      function Popup_BackFromCS() return false end
      function await(routine, layer)
        done = false
        Ostrand.App.StartCoroutine(function() coroutine.yield(routine) done = true end)
        layer = layer or Popups.NormalTransform
        popup = layer.childCount > 0 and layer:GetChild(layer.childCount - 1).gameObject
      end
    )");
  }

  void Click(std::string_view path) {
    Step();
    pointer_.Click(Run("return popup").As<Ref<GameObject>>()->GetTransform().Find(path));
  }

  // Whether the routine ends within a few frames.
  bool Ends() {
    Step(4);
    return Run("return done").IsTrue();
  }

  // The notice opens on the top layer, so await() has to look there and not on the normal one.
  void OpenMaintenance(const std::string& type, DateTime finish) {
    SetGlobal("routine", MaintenanceAlarmPopup::Open(type, finish));
    Run("await(routine, Popups.TopTransform)");
  }
};

TEST_F(SystemPopupTest, TheErrorPopupShowsItsTextsUntilItsButtonIsClicked) {
  Run(R"(
    await(Popups.OpenErrorPopup(1, 2, 3, nil))
    local panel = popup:GetObject("ContentSizeFitter")
    expect({shown(panel, "Titlebar/Text_Title"), shown(panel, "Text_Message"),
            shown(panel, "Button_Close/Text")}, {"10:1", "10:2", "10:3"})
  )");
  EXPECT_FALSE(Ends());
  Click("ContentSizeFitter/Button_Close");
  EXPECT_TRUE(Ends());
  // A title key of 0 hides the title, a message given as a string wins over key 2, and a button
  // key of 0 falls back to "OK".
  Run(R"(
    expect(Popups.NormalTransform.childCount, 0)

    await(Popups.OpenErrorPopup(0, 2, 0, "Table closed"))
    local panel = popup:GetObject("ContentSizeFitter")
    expect({panel:GetObject("Titlebar/Text_Title").activeSelf, shown(panel, "Text_Message"),
            shown(panel, "Button_Close/Text")}, {false, "Table closed", "OK"})
  )");
}

TEST_F(SystemPopupTest, TheErrorPopupsRoutineEndsHoweverItIsClosed) {
  // Neither way goes through the button, so the routine must also end when the stack closes its
  // popup. Otherwise whatever waits on it would hang.
  for (const char* close : {"Popups.Back()", "Popups.PopAll()"}) {
    Run("await(Popups.OpenErrorPopup(1, 2, 3, nil))");
    Run(close);
    EXPECT_TRUE(Ends()) << close;
  }
}

TEST_F(SystemPopupTest, ATemplateThatLacksAPartIsLoggedAndTakenAway) {
  // Without its parts the popup has no button to click, so it must leave the stack and end its
  // routine by itself.
  WriteResource("Prefabs/Popups/Popup_NewError.json", R"({"children": []})");
  Run("await(Popups.OpenErrorPopup(1, 2, 3, nil))");
  EXPECT_TRUE(Ends());
  EXPECT_EQ(Popup::Count(), 0);
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("ContentSizeFitter/Titlebar/Text_Title"));
}

TEST_F(SystemPopupTest, TheUpdatePopupLeadsToTheStoreAndStays) {
  Run(R"(
    Ostrand.Config.MarketUrl = "https://store.example/rivelane"
    await(Popups.OpenForceUpdatePopup(4, 5))
    expect(popup:Get(LuaPopup):TryCloseFromESC(), false)
  )");
  TakeLogged(LogType::Log);
  Click("ContentSizeFitter/Button_Close");
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("https://store.example/rivelane"));
  EXPECT_FALSE(Ends());
  EXPECT_EQ(Popup::Count(), 1);
}

TEST_F(SystemPopupTest, TheQuitPopupQuitsOnlyOnItsOkButton) {
  const char* const open = "await(QuitGamePopup.Open(), Popups.TopTransform)";
  Run(open);
  // The language changes while the popup is up, and the text keeps what it was given on opening:
  // language 10, key 360.
  Run("speak('French') expect(shown(popup, 'Text_Message'), '10:360')");
  Click("Button_Cancel");
  EXPECT_TRUE(Ends());

  Run(open);
  Run("QuitGamePopup.Close()");
  EXPECT_TRUE(Ends());
  // Checked before the OK button is tried, since this must still be false after both other ways of
  // closing.
  EXPECT_FALSE(Application::IsQuitting());

  Run(open);
  Click("Button_Ok");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(SystemPopupTest, TheMaintenanceNoticeTellsTheLocalTimeOrWhatIsLeft) {
  SetTimeZone("Asia/Bangkok");  // Two hours behind the servers.
  const DateTime now = DateTime::Now();
  const auto in_minutes = [&](double minutes) {
    // The finish is in server time, two hours ahead of this zone. Adding 120 minutes to the local
    // time gives the servers' present, so in_minutes(30) leaves 30 minutes.
    return now + TimeSpan::FromMinutes(120 + minutes);
  };
  const DateTime today(now.Year(), now.Month(), now.Day(), 5, 5);

  // For "R", 05:05 on the servers is 03:05 here, with key 12610 for today and 12620 for another
  // day. For "M" the limits belong to the shorter text: 61 minutes give 290, but exactly 60
  // already give 300. "C" has no time, and an unknown type leaves all three texts empty, so only
  // the two separating spaces remain.
  const std::tuple<const char*, DateTime, const char*> cases[] = {
      {"R", today, "10:230 10:12610 03:05"},
      {"R", today + TimeSpan::FromDays(2), "10:230 10:12620 03:05"},
      {"M", in_minutes(61), "10:270 10:280 10:290"},
      {"M", in_minutes(60), "10:270 10:280 10:300"},
      {"M", in_minutes(30), "10:270 10:280 10:310"},
      {"M", in_minutes(10), "10:270 10:280 10:320"},
      {"M", in_minutes(5), "10:270 10:280 10:330"},
      {"C", today, "10:250 10:260 "},
      {"?", today, "  "},
  };
  for (const auto& [type, finish, texts] : cases) {
    OpenMaintenance(type, finish);
    EXPECT_EQ(Run(R"(return table.concat({shown(popup, "Text_Message"),
      shown(popup, "Group_Time/Text_Head"), shown(popup, "Group_Time/Timer/Value_Time")}, " "))")
                  .As<std::string>(),
              texts);
    Click("Button_OK");
    // Only "R" ends on its button. The other types stay open, so PopAll has to clear them before
    // the next case. The std::string makes this compare characters, not pointers.
    EXPECT_EQ(Ends(), type == std::string("R"));
    Popup::PopAll();
    Step(2);
  }
}

}  // namespace
}  // namespace rivelane
