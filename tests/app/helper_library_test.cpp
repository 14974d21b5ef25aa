#include <fmt/format.h>

#include "base/strings.h"
#include "device/runtime.h"
#include "engine/pictures/texture.h"
#include "reflect/access.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using HelperLibraryTest = ScriptTest;

// A class of the phone's runtime with any member that a test needs. It answers as it is told, and
// notes how it was asked.
struct Obliging final : PlatformClass {
  // Notes the kinds of the arguments and not their values, so a call with 3 reads "m(an integer)".
  Value Invoke(const std::string& method, std::span<const Value> arguments) override {
    std::vector<std::string> kinds;
    for (const Value& argument : arguments) kinds.push_back(reflect::Phrase(argument));
    asked.push_back(fmt::format("{}({})", method, fmt::join(kinds, ", ")));
    return answer;
  }
  // Notes the bare name, which tells a field read, "field", from a call without arguments, "m()".
  Value Get(const std::string& field) override {
    asked.push_back(field);
    return answer;
  }

  // Given to whatever is asked, until a test sets another.
  Value answer;
  std::vector<std::string> asked;
};

// The login helpers and LocalStorage must see the same entry, so each side reads what the other
// wrote. The id loses its outer spaces. A password with the splitter in it is refused before the
// id is stored, and a value of 33 MiB is refused without harm to the old one: after both failures
// the id is still "another".
TEST_F(HelperLibraryTest, KeepsTheLoginInTheOneStore) {
  Run(R"lua(
    local Lua, Storage = Ostrand.Lua, Bridge.LocalStorage
    expect(Lua.Get_UserId(), "")
    Lua.Save_AuthKeys(" someone ", "s3cret")
    expect({Storage.GetValue("szID"), Lua.Get_UserPW()}, {"someone", "s3cret"})
    Storage.SetValue("szID", "another")
    expect(Lua.Get_UserId(), "another")
    expect_error("splitter", Lua.Save_AuthKeys, "a third", "s3cret@%%@")
    expect_error("bytes that it reads back", Storage.SetValue, "szID", string.rep("x", 33 << 20))
    expect(Lua.Get_UserId(), "another")

    Lua.Remove_AuthKeys()
    expect({Lua.Get_UserId(), Lua.Get_UserPW()}, {Lua.Get_EmptyValue(), Storage.EMPTY_VALUE})
    expect({#Storage.ENC_KEY, Storage.FILE_PATH[1]}, {Storage.MAX_TYPE, "/Lib/Rules.dll"}))lua");
  // Reading an id that is not there is an ordinary log line, not an error.
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("GetValue - Not Exist Data 0 field::szID"));
}

// Positions and lengths count UTF-16 units, in which 😀 takes two: three units from position 1 of
// "홀😀덤!" are 😀 and 덤. An empty range at the very end is allowed, but 2 + 2 passes the 3 units of
// "abc", and the last pair has a sum that does not fit in 32 signed bits. In formatting, a nil
// between other values prints as nothing, while a value left off the end is an error.
TEST_F(HelperLibraryTest, CountsTextInUtf16Units) {
  Run(R"lua(
    local Lua = Ostrand.Lua
    expect(Lua.String_Format_7("{6}{0}", 1, 2, 3, 4, 5, 6, 7), "71")
    expect_error("there is no value for {1}", Lua.String_Format_1, "{1}", "a", "b")
    expect_error("there is no value for {2}", Lua.String_Format_3, "{0}{2}", "a", "b")
    expect(Lua.String_Format_3("{0}{1}{2}", "a", nil, "c"), "ac")
    expect(Lua.String_Split("a,b,,c", ",;"), {"a", "b", "", "c"})

    expect(Lua.String_Substring("홀😀덤!", 1, 3), "😀덤")
    expect(Lua.String_Substring("abc", 3, 0), "")
    for _, range in ipairs{{-1, 1}, {0, -1}, {2, 2}, {0x7FFFFFFF, 0x7FFFFFFF}} do
      expect_error("not inside", Lua.String_Substring, "abc", range[1], range[2])
    end
    expect(Lua.StringToArray("a😀"), {97, 0xD83D, 0xDE00})
    expect({Lua.String_HaveEmojis("a😀"), Lua.String_HaveEmojis("a홀中♠")}, {true, false})
    expect(Lua.String_RemoveEmoji("😀a🃏홀"), "a홀"))lua");
}

// The first room goes with the first ticket, and an answer without lists gives zeros. Ids are
// unsigned 64-bit numbers, so Lua's -1 comes out as 18446744073709551615. A room without a ticket
// is an error, not a zero ticket.
TEST_F(HelperLibraryTest, FindsTheRoomToRejoin) {
  Run(R"lua(
    local function rejoin(answer)
      local found
      Ostrand.Lua.GetRejoinRoomId(answer, function(room, ticket)
        found = {tostring(room), tostring(ticket)}
      end)
      return found
    end
    expect(rejoin{}, {"0", "0"})
    expect(rejoin{RoomIdList = {-1, 9}, TicketIdList = {70, 90}}, {"18446744073709551615", "70"})
    expect_error("no ticket", rejoin, {RoomIdList = {7}})
    expect_error("nil", rejoin, nil)
    expect_error("missing", Ostrand.Lua.GetRejoinRoomId, {}, nil))lua");
}

// The upper bound of RandomInt is left out: draws from 1 to 4 fill exactly places 1, 2 and 3,
// where a 4 would make the length 4. Two hundred draws make it all but certain that no number is
// missed. An empty or reversed range gives its lower bound.
TEST_F(HelperLibraryTest, WorksOnEngineObjects) {
  WriteResource("Data/names.txt", "Ann");
  Run(R"lua(
    local Lua = Ostrand.Lua
    local object = Engine.GameObject("Seat")
    Lua.SetActive(object.transform, false)
    expect(object.activeSelf, false)
    Lua.SetActive(object, true)
    expect(object.activeSelf, true)

    expect(Lua.Resource_Load("Data/names").text, "Ann")
    expect(Lua.Resource_Load("Data/names", Engine.Texture), nil)
    expect(Lua.GetAnimationState(object:AddComponent(Engine.Animation), "Deal"), nil)

    local drawn = {}
    for _ = 1, 200 do drawn[Lua.RandomInt(1, 4)] = true end
    expect({drawn[0] or false, #drawn, Lua.RandomInt(7, 7), Lua.RandomInt(7, 6)}, {false, 3, 7, 7}))lua");
}

// The cards are globals because the second chunk reads them after time has passed.
TEST_F(HelperLibraryTest, SetsATweensEaseByKindOrByCurve) {
  Run(R"lua(
    local function eased(ease)
      local card = Engine.GameObject("Card").transform
      Ostrand.Lua.SetEase(Engine.Tweens.MoveX(card, 100, 1), ease)
      return card
    end
    by_kind = eased(Engine.Ease.QuadraticIn)
    by_curve = eased(Engine.AnimationCurve{{0, 0}, {1, 0.2}}))lua");
  // Halfway through the one-second move, the quadratic ease is at 0.5 * 0.5 = 0.25 and the curve
  // at 0.1, hence 25 and 10 of the 100 units. The tolerance of 2 leaves room for frame timing.
  StepSeconds(0.5);
  Run("expect_near({by_kind.localPosition.x, by_curve.localPosition.x}, {25, 10}, 2)");
}

TEST_F(HelperLibraryTest, CutsADiscOutOfAPicture) {
  // Opaque black but for one red pixel at the centre of the cut, which shows where that centre
  // lands.
  Bitmap source(9, 9, {.a = 255});
  source.At(4, 5).r = 255;
  SetGlobal("source", MakeShared<Texture>(std::move(source)));
  const auto disc =
      Run("return Ostrand.Lua.CalculateTexture(6, 5, 2, 4, 5, source)").As<Shared<Texture>>();

  // Rows are written from the highest y down, so the last one is y = 0.
  std::string picture;
  for (int y = disc->Height() - 1; y >= 0; --y, picture += '|') {
    for (int x = 0; x < disc->Width(); ++x) {
      const Pixel pixel = disc->Pixels().At(x, y);
      picture += pixel.a == 0 ? '.' : pixel.r == 0 ? '#' : 'o';
    }
  }
  // The centre (4, 5) lands at (2, 2), one radius in from the left and the bottom. Pixels at
  // distance 2 are kept on those two sides and dropped on the right and the top, and the rest of
  // the 6 by 5 picture is transparent.
  EXPECT_EQ(picture, "......|.###..|##o#..|.###..|..#...|");

  // A radius or centre that is negative, huge or not finite must not raise an error. A picture of
  // ten billion pixels must.
  Run(R"lua(
    for _, number in ipairs{0 / 0, 1 / 0, -1 / 0, 1e30, -1} do
      Ostrand.Lua.CalculateTexture(4, 4, number, 2, 2, source)
      Ostrand.Lua.CalculateTexture(4, 4, 2, number, number, source)
    end
    expect_error("", Ostrand.Lua.CalculateTexture, 100000, 100000, 2, 2, 2, source))lua");
}

// Only direct subfolders are listed, without files, and a missing folder gives an empty list.
// IsDirectoryExists joins its two texts as they are, so "inner" without its slash names a sibling
// of root and is not found.
TEST_F(HelperLibraryTest, LooksAtFolders) {
  folder_.Write("root/inner/deeper/file", "");
  SetGlobal("root", folder_.Write("root/file", "").parent_path().string());
  Run(R"lua(
    local Lua = Ostrand.Lua
    expect(Lua.GetDirectorys(root), {"inner"})
    expect(Lua.GetDirectorys(root .. "/none"), {})
    expect({Lua.IsDirectoryExists(root, "/inner"), Lua.IsDirectoryExists(root, "inner"),
            Lua.IsDirectoryExists(root, "/file"), Lua.IsDirectoryExists(root, "\0")},
           {true, false, false, false})

    local external = Lua.GetAndroidExternalFilesDir(nil, Device.Runtime.currentActivity)
    expect(external, Engine.Application.dataFolder .. "/Phone/External")
    expect(Lua.IsDirectoryExists(external, ""), true))lua");
}

// The phone's own list counts from 0, so get with 1 finds "c.d", while the arrays handed to Lua
// count from 1 and start with "a.b". A result of another kind than the helper's name promises is
// an error, not converted.
TEST_F(HelperLibraryTest, CallsIntoThePhonesRuntime) {
  UseSettings(R"({"device": {"installed_packages": ["a.b", "c.d"]}})");
  Run(R"lua(
    local Lua = Ostrand.Lua
    local player = Device.PlatformClass(Device.Runtime.playerClassName)
    local activity = Lua.PlatformClass_GetStatic(player, "currentActivity")
    expect(Lua.PlatformObject_Call_String(activity, "getISO3Country"), "USA")

    local manager = Lua.PlatformObject_Call_Object(activity, "getPackageManager")
    local list = Lua.PlatformObject_Call_Object_Int(manager, "getInstalledPackages", 0)
    expect(Lua.PlatformObject_Call_Object_Params(list, "get", {1}):Get("packageName"), "c.d")
    expect(Lua.PlatformObject_Call_Objects(list, "toArray")[1]:Get("packageName"), "a.b")
    expect(#Lua.PlatformObject_Get_Objects(list, "toArray"), 2)

    local folder = Lua.PlatformObject_Call_Object_Object(activity, "getExternalFilesDir", "Logs")
    expect(Lua.PlatformObject_Call_String_Params(folder, "getAbsolutePath", {}):sub(-5), "/Logs")

    expect_error("expected a string", Lua.PlatformObject_Call_String, list, "size")
    expect_error("no static method", Lua.PlatformClass_Call_Static_Bool, player, "size", {}))lua");
}

TEST_F(HelperLibraryTest, EachRuntimeCallHandsOverItsArgumentsAndChecksItsResult) {
  // Kept under its own type so that the loop can reach answer and asked.
  const auto target = MakeShared<Obliging>();
  const Shared<PlatformObject> other = MakeShared<Obliging>();
  SetGlobal("target", Shared<PlatformClass>(target));
  SetGlobal("other", other);
  const Value others(std::vector{other, other});
  // Each row holds a chunk, the answer that the target gives and the one question it must have
  // noted. A null answer is nil where objects are expected but an error where a boolean is, and
  // the question is noted even then, since the result is checked after the call.
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"expect(PlatformObject_Call_Objects_Int(target, 'm', 3), {other, other})", others,
       "m(an integer)"},
      {"expect(#PlatformObject_Call_Objects_Params(target, 'm', {'a', 0.5, true}), 2)", others,
       "m(a string, a number, a boolean)"},
      {"expect(PlatformObject_Call_Objects_Params(target, 'm'), nil)", nullptr, "m()"},
      {"expect(PlatformObject_Call_String_Int(target, 'm', 3.0), 'x')", "x", "m(an integer)"},
      {"expect(PlatformObject_Get_Object(target, 'field'), other)", other, "field"},
      {"expect(PlatformClass_Call_Static_Bool(target, 'm', {1}), true)", true, "m(an integer)"},
      {"expect_error('a boolean', PlatformClass_Call_Static_Bool, target, 'm')", nullptr, "m()"},
      {"expect_error('is a string', PlatformObject_Get_Object, target, 'field')", "x", "field"},
  };
  for (const auto& [chunk, answer, question] : cases) {
    SCOPED_TRACE(chunk);
    target->answer = answer;
    // The rows leave out the table's path, which is put before each helper's name here.
    Run(ReplaceAll(chunk, "Platform", "Ostrand.Lua.Platform"));
    // Emptying the notes keeps one row's question out of the next row's check.
    EXPECT_THAT(std::exchange(target->asked, {}), testing::ElementsAre(question));
  }
}

}  // namespace
}  // namespace rivelane
