// The intro and every popup, in the four writing systems. See Screenshot for how to look at them.

#include "support/pictures.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "ui/localized_test.h"
#include "ui/popups/maintenance_alarm_popup.h"

namespace rivelane {
namespace {

// `language` has to be a field name of the scripts' Language, as speak() looks it up there.
// `table` is Lua source, keyed by text number.
struct Texts {
  const char* language;
  const char* table;
};

// GoogleTest finds this by argument-dependent lookup and prints the language for a failing
// parameter, not the raw bytes of two pointers.
void PrintTo(const Texts& texts, std::ostream* out) { *out << texts.language; }

// The four tables hold the same ten keys. A key left out would show as "<language number>:<key>",
// and the test would then measure that short text. Key 60 carries a colour tag, so marked-up text
// is laid out too.
constexpr Texts kTexts[] = {
    {"English", R"({
      [40] = "Try again", [50] = "No connection", [70] = "Update", [90] = "Finding a table…", [280] = "Time left",
      [60] = "We could not reach the <color=#E9BC62>card room</color>. Check your network and try again.",
      [80] = "A new version is ready. Please update to keep playing.",
      [270] = "The tables are closed for maintenance.", [290] = "More than an hour",
      [360] = "Leave the game?"})"},
    {"Arabic", R"({
      [40] = "أعد المحاولة", [50] = "لا يوجد اتصال", [70] = "تحديث", [90] = "جارٍ البحث عن طاولة", [280] = "الوقت المتبقي",
      [60] = "تعذر الوصول إلى <color=#E9BC62>غرفة اللعب</color> الآن. حاول مرة أخرى بعد 30 ثانية.",
      [80] = "يتوفر إصدار جديد من اللعبة. يرجى التحديث لمتابعة اللعب.",
      [270] = "الطاولات مغلقة للصيانة.", [290] = "ساعة على الأقل",
      [360] = "هل تريد مغادرة اللعبة؟"})"},
    {"Thai", R"({
      [40] = "ลองอีกครั้ง", [50] = "ไม่มีการเชื่อมต่อ", [70] = "อัปเดต", [90] = "กำลังค้นหาโต๊ะ", [280] = "เวลาที่เหลือ",
      [60] = "ไม่สามารถเชื่อมต่อกับ<color=#E9BC62>ห้องเกม</color>ได้ โปรดตรวจสอบเครือข่ายแล้วลองอีกครั้ง",
      [80] = "มีเวอร์ชันใหม่แล้ว โปรดอัปเดตเพื่อเล่นต่อ",
      [270] = "โต๊ะปิดเพื่อปรับปรุงระบบ", [290] = "มากกว่าหนึ่งชั่วโมง",
      [360] = "ต้องการออกจากเกมหรือไม่"})"},
    {"ChineseSimplified", R"({
      [40] = "重试", [50] = "网络未连接", [70] = "更新", [90] = "正在寻找牌桌…", [280] = "剩余时间",
      [60] = "无法连接到<color=#E9BC62>游戏大厅</color>。请检查您的网络设置，然后再试一次。",
      [80] = "新版本已发布，请更新后继续游戏。",
      [270] = "牌桌正在维护中。", [290] = "一小时以上",
      [360] = "要退出游戏吗？"})"},
};

// Each screen's name and the Lua that opens it. The intro needs none, as CreateIntroScene has put
// it up before the loop. `start` and `maintenance` are globals that the test sets first.
constexpr std::pair<const char*, const char*> kScreens[] = {
    {"intro", ""},
    {"error", "start(Popups.OpenErrorPopup(50, 60, 40, nil))"},
    {"update", "start(Popups.OpenForceUpdatePopup(80, 70))"},
    {"quit", "start(QuitGamePopup.Open())"},
    {"maintenance", "start(maintenance)"},
    {"loading_small", "Popups.OpenLoadingSmallWithText(90)"},
    {"loading_full", "Popups.OpenLoadingFull()"},
};

class PopupPictureTest : public LocalizedTest, public testing::WithParamInterface<Texts> {};

TEST_P(PopupPictureTest, EveryTextFitsItsPlace) {
  const auto [language, table] = GetParam();
  // Two days ahead is far more than an hour, so the notice uses key 290, the one text for the
  // remaining time that the tables hold.
  SetGlobal("maintenance",
            MaintenanceAlarmPopup::Open("M", DateTime::Now() + TimeSpan::FromDays(2)));
  // {0} serves twice, as the string for speak() and as the field of Language. Braces inside the
  // Lua table are left alone, since fmt parses the format and not its arguments.
  Run(fmt::format("speak('{0}') texts[Language.{0}] = {1}", language, table));
  Run("start = Ostrand.App.StartCoroutine Popups.Initialize() Ostrand.StartUp.CreateIntroScene()");
  StepSeconds(0.5);

  for (const auto& [name, open] : kScreens) {
    Run(open);
    Step(2);
    Screenshot(fmt::format("{}_{}", name, language));
    for (const Ref<Text>& text : Scene::FindComponents<Text>()) {
      EXPECT_LE(text->GetPreferredHeight(), text->GetTransform().GetRect().height + 1)
          << name << ": " << text->GetName();
    }
    // Each screen is cleared, and a frame passes, before the next opens, so that one popup's texts
    // are not measured again under another's name.
    Run("Popups.PopAll()");
    Step();
  }
}

INSTANTIATE_TEST_SUITE_P(, PopupPictureTest, testing::ValuesIn(kTexts));

}  // namespace
}  // namespace rivelane
