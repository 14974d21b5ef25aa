/*
 * Checks the helpers that scripts reach through Bridge. Nearly all the work happens inside Lua, so
 * the conversion of arguments and results is tested along with the helpers. Many checks are rows
 * of input and expected output, and the rows were chosen at the edges: rounding, malformed input
 * and the limits of 64-bit numbers. C++ only builds objects and moves the clock.
 */
#include "support/script_test.h"

namespace rivelane {
namespace {

using BridgeTest = ScriptTest;

// Without an encoding, text is taken as UTF-8. One byte needs two padding signs and two bytes need
// one, hence "Zg==" and "Zm8=". White space is skipped, but missing, misplaced or repeated padding
// is an error. ASCII replaces "é" by a single "?", and a character cut short in UTF-8 becomes
// U+FFFD. The last check cuts one byte off the gzip data, which must fail even though the text
// itself is complete.
TEST_F(BridgeTest, EncodesAndDecodes) {
  Run(R"lua(
    local Base64, Encoding = Bridge.Base64, System.Encoding
    for _, case in ipairs{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"칩>?", "7LmpPj8="},
        {"a😀", "YQA92ADe", Encoding.UTF16}, {"a", "AAAAYQ==", Encoding.UTF32BigEndian}} do
      expect(Base64.Encoding(case[1], case[3]), case[2])
      expect(Base64.Decoding(case[2], case[3]), case[1])
    end
    expect(Base64.Decoding(Base64.Encoding("é!", Encoding.ASCII)), "?!")
    expect(Base64.Decoding(" Zm\r\n8= "), "fo")
    for _, bad in ipairs{"Zg", "Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z-8=", "Zm8\0"} do
      expect_error("not valid Base64", Base64.Decoding, bad)
    end
    expect_error("unknown text encoding", Base64.Encoding, "a", 99)

    expect(Bridge.UTF8.GetBytes("é"), {0xC3, 0xA9})
    expect(Bridge.UTF8.GetString(Bridge.UTF8.GetBytes("é")), "é")
    expect(Bridge.UTF8.GetString("a\xC3"), "a\u{FFFD}")

    local hi = "\x1F\x8B\8\0\0\0\0\0\0\3\xCB\xC8\4\0\xAC\x2A\x93\xD8\2\0\0\0"
    expect(Bridge.GZip.Decompress(hi), "hi")
    expect_error("bad gzip data", Bridge.GZip.Decompress, hi:sub(1, -2)))lua");
}

// The unit is chosen before rounding to two places, so 999999 is 999.999 thousand and shows as
// "1000K", not "1M". Halves round away from zero in decimal: 1005 gives 1.005 and then "1.01K",
// where rounding the nearest double would give 1.00. The smallest integer is a case of its own,
// because its positive counterpart does not fit in 64 bits.
TEST_F(BridgeTest, AbbreviatesAmounts) {
  // A row has a fourth text only where the traditional form differs from the simplified one. KMBT
  // can be edited in place or replaced as a whole: 2000000 uses entry 2, while 1000000000 needs
  // entry 3, which the short list lacks. A refused nil leaves the previous list in force.
  Run(R"lua(
    local Units = Bridge.AbbrevationUtility
    for _, case in ipairs{
        {0, "0", "0"},                  {-999, "-999", "-999"},
        {1000, "1K", "1千"},            {-2500, "-2.5K", "-2.5千"},
        {1005, "1.01K", "1.01千"},      {9994, "9.99K", "9.99千"},
        {9999, "10K", "10千"},          {12350, "12.35K", "1.24万", "1.24萬"},
        {999999, "1000K", "100万", "100萬"},
        {10000000, "10M", "1千万", "1千萬"},
        {150000000, "150M", "1.5亿", "1.5億"},
        {100000000000, "100B", "1千亿", "1千億"},
        {999999999999999, "1000T", "1000兆"},
        {1004999999999999999, "1005Q", "1005千兆"},
        {math.mininteger, "-9223.37Q", "-9223.37千兆"}} do
      expect(Units.ToKMB(case[1]), case[2])
      expect(Units.ToKMB_ChineseSimplified(case[1]), case[3])
      expect(Units.ToKMB_ChineseTraditional(case[1]), case[4] or case[3])
    end
    expect(Units.ToKMB(Long("1234567")), "1.23M")

    Units.KMBT[1] = "k"
    expect(Units.ToKMB(1500), "1.5k")
    Units.KMBT = {" Tsd.", " Mio."}
    expect(Units.ToKMB(2000000), "2 Mio.")
    expect_error("KMBT has no entry 3", Units.ToKMB, 1000000000)
    expect_error("Bridge.AbbrevationUtility.KMBT: the value is nil, expected a list",
                 function() Units.KMBT = nil end)
    expect(Units.ToKMB(2000000), "2 Mio."))lua");
}

TEST_F(BridgeTest, FormatsAndSplitsTexts) {
  // The item {1,5:F1} rounds 0.25 to "0.3" and pads it to five characters, and nil formats as no
  // text. Split uses just the first character of its separator, but that whole character: "·" and
  // "¶" begin with the same UTF-8 byte, and only the first may cut. GetHostID drops the low 48
  // bits and keeps the next byte, so 0x7F05 gives 5. The last bad id is 2^64, one more than fits.
  Run(R"lua(
    local Format, Split = Bridge.LuaString.Format, Bridge.LuaString.Split
    local day = Bridge.TimeUtils.UnixTimeStampToDateTime(86400)
    expect(Format("{0:N0}|{1,5:F1}|{2}|{3}|{4}|{5:yyyy-MM-dd}|{{{6}}}",
                  1234567, 0.25, true, nil, ULong("18446744073709551615"), day, "x"),
           "1,234,567|  0.3|True||18446744073709551615|1970-01-02|{x}")
    expect_error("there is no value for {1}", Format, "{1}", "only one")
    local seat = setmetatable({}, {__tostring = function() return "seat 3" end})
    local plain = {}
    expect(Format("{0}|{1}|{2}|{3}", seat, plain, print, Engine.Vector2(1, 2)),
           table.concat({tostring(seat), tostring(plain), tostring(print), tostring(Engine.Vector2(1, 2))}, "|"))

    expect(Split("a,,bx", ",x"), {"a", "", "bx"})
    expect(Split("가·나¶다", "·¶"), {"가", "나¶다"})
    expect_error("the separator is empty", Split, "a", "")

    expect(Bridge.Helpers.GetHostID(tostring((0x7F05 << 48) + 123)), 5)
    for _, bad in ipairs{"12a", "", "-1", "18446744073709551616"} do
      expect_error("room id", Bridge.Helpers.GetHostID, bad)
    end)lua");
}

TEST_F(BridgeTest, TweenOptionsChainAndTakeEffect) {
  Run(R"lua(
    local Ops = Bridge.TweenOps
    card, events = Engine.GameObject("Card").transform, {}
    local tween = Engine.Tweens.MoveX(card, 100, 1)
    for _, event in ipairs{"OnStart", "OnPlay", "OnStepComplete", "OnComplete", "OnKill"} do
      expect(Ops[event](tween, function() table.insert(events, event) end), tween)
    end
    Ops.From(Ops.SetDelay(Ops.SetEase(tween, function(t) return t * t end), 0.5))
    expect_error("got (an Engine.TweenSequence)", Ops.From, Engine.Tweens.Sequence()))lua");
  // After the delay of 0.5 the tween is halfway. The easing makes that 0.25, and From runs the
  // move backwards from 100 to 0, so x is 100 - 25 = 75.
  StepSeconds(1);
  Run("expect_near(card.localPosition.x, 75, 2)");
  // Two seconds lie beyond the end at 1.5, so completion and kill have been reported too.
  StepSeconds(1);
  Run(R"(expect(events, {"OnStart", "OnPlay", "OnStepComplete", "OnComplete", "OnKill"}))");
}

TEST_F(BridgeTest, AddOrGetTakesAChildPath) {
  SetGlobal("seat", Build(R"({"name": "Seat", "children": [{"name": "Card"}]})"));
  // The first call adds the component, and the second finds it, here through the transform. A path
  // that leads nowhere gives nil and adds nothing, which the final count of 1 confirms.
  Run(R"lua(
    local added = seat:AddOrGet("Card", Engine.TweenAnimation)
    expect(added.name, "Card")
    expect(seat.transform:AddOrGet("Card", Engine.TweenAnimation), added)
    expect(seat:AddOrGet("Nothing", Engine.TweenAnimation), nil)
    expect(#seat:GetComponentsInChildren(Engine.TweenAnimation), 1))lua");
}

}  // namespace
}  // namespace rivelane
