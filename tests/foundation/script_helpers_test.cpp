/*
 * Runs Lua snippets against the script-side helpers for dates, sound enumerations and stored
 * preferences. Where `expect` is given a table of named fields, those fields alone are compared,
 * so a few entries can stand for a large table.
 */
#include "support/script_test.h"
#include "support/time_zone.h"

namespace rivelane {
namespace {

using ScriptHelpers = ScriptTest;

TEST_F(ScriptHelpers, ATimeStampIsSecondsOrAWrittenDate) {
  // The zone must be set before the script runs. 1714557600 is 10:00 UTC, hence 19:00 in Seoul; a
  // date written without an offset is read as UTC too. The text "86400" is not taken as seconds
  // and gives the earliest date.
  SetTimeZone("Asia/Seoul");
  Run(R"(
    local function text(moment) return moment:ToString("yyyy-MM-dd HH:mm:ss") end
    local Utc, Local = TimeUtils.UnixTimeStampToDateTime, TimeUtils.UnixTimeStampToDateTimeToLocalTime

    expect(text(Utc(86400)), "1970-01-02 00:00:00")
    expect(text(Utc("86400")), "0001-01-01 00:00:00")
    expect_error("out of range", Utc, math.maxinteger)
    for _, moment in ipairs{Local(1714557600), TimeUtils.TimeStampToLocalTime(1714557600.0),
                            Local("2024-05-01 10:00"),
                            TimeUtils.TimeStampStringToLocalTime("2024-05-01T12:00+02:00")} do
      expect(text(moment), "2024-05-01 19:00:00")
    end
  )");
}

TEST_F(ScriptHelpers, DateTimesAndSpansComputeAndCompare) {
  // 3725 seconds are 1:02:05, which carries the start past midnight into the leap day. 2023 has no
  // such day, so that date is refused.
  Run(R"(
    local start = System.DateTime(2024, 2, 28, 23, 59, 58)
    local finish = start + System.TimeSpan.FromSeconds(3725)
    expect(finish, {Year = 2024, Month = 2, Day = 29, Hour = 1, Minute = 2, Second = 3})
    expect(finish - start, {Hours = 1, Minutes = 2, Seconds = 5, TotalSeconds = 3725})
    expect({tostring(finish), tostring(start - finish)}, {"02/29/2024 01:02:03", "-01:02:05"})
    expect({start < finish, finish <= start, System.DateTime(start.Ticks) == start}, {true, false, true})
    expect_error("is not a date", System.DateTime, 2023, 2, 29)
  )");
}

TEST_F(ScriptHelpers, TheSoundEnumerationsAreGlobals) {
  Run(R"(
    expect(tablelength(AudioType), 130)
    expect(AudioType, {Unknown = -1, Layer_Lobby_End = 84, NewSlot_Sarnel = 113, MAX = 128})
    expect(AudioLayer, {Unknown = -1, Layer_Slot = 1})
    expect(Sound.AudioLayer, nil)
  )");
}

TEST_F(ScriptHelpers, APreferenceOfAnotherKindGivesTheFallback) {
  // The bytes are invalid UTF-8 and end in a zero, so they come back whole only if strings are
  // kept as raw bytes with their length.
  Run(R"(
    local Prefs = Engine.PlayerPrefs
    Prefs.SetString("name", "\xff\0")
    expect(Prefs.Save(), true)
    expect({Prefs.GetString("name"), Prefs.GetInt("name"), Prefs.GetFloat("name", 0.5)},
           {"\xff\0", 0, 0.5})
  )");
}

}  // namespace
}  // namespace rivelane
