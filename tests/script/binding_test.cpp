/*
 * Checks how C++ types described in the reflection registry look and behave from Lua. The fixture
 * describes a few small types, then a first script makes Engine.Probe a global that the later
 * scripts of the test use. Calls go from Lua through the chosen overload into the registered
 * lambdas, and results or exceptions come back to be compared by expect and expect_error in the
 * script. Errors raised inside callbacks take another way out: they land in the log, which the C++
 * side reads after the script ends. The last test runs no script and reads the stored description
 * itself.
 */
#include <map>

#include "base/errors.h"
#include "reflect/registry.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using testing::HasSubstr;

// The eight-bit base sets the range that scripts meet: 256 is refused with "expected 0 to 255".
// Numbers in the gap between 0 and 3 are still accepted, so Suit8(2.0) gives the name "2", while 3
// gives "Spades".
enum class Suit : std::uint8_t { Clubs, Spades = 3 };

// Registered as a record, so it crosses the border as a plain table. Fields may be given by name
// or by position in the order of registration: {5} is a seat with number 5. A misspelt field is
// refused, not ignored.
struct Seat {
  int number = 0;
  std::vector<std::string> cards;
};

// Hire gives a HeadDealer out as Shared<Dealer>. The virtual destructor makes the type
// polymorphic, so the real class can be found at run time and scripts reach the members of
// HeadDealer.
struct Dealer {
  virtual ~Dealer() = default;
  std::string name = "dealer";
  // Empty until a script assigns it. Ask calls it unchecked, and an empty std::function throws
  // when called, so scripts must set accepts before they ask with a number.
  std::function<bool(int)> accepts;
};

// The second base puts its Dealer at an offset.
struct Badge {
  virtual ~Badge() = default;
  // A value other than 0 tells a true read of this field from a read of zeroed or wrong bytes:
  // scripts expect dealer.number to be 7.
  int number = 7;
};
// A pointer to a HeadDealer and one to its Dealer part differ, so the binding has to convert
// pointers between the two classes and not merely reinterpret them. Otherwise dealer.name would
// read the bytes of Badge.
struct HeadDealer : Badge, Dealer {};

// One class that uses every feature of a description.
struct Probe {};

class Binding : public ScriptTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the same names are registered again before
  // each one. Registration therefore has to work more than once in a process.
  Binding() {
    auto& registry = reflect::Registry::Instance();
    // The enumeration is placed under Engine.Probe before that class is described below. Scripts
    // still find it as Probe.Suit, so describing the class must keep what already lies under its
    // name.
    registry.Enum<Suit>("Engine.Probe.Suit", {{"Clubs", Suit::Clubs}, {"Spades", Suit::Spades}});
    registry.Class<Seat>("Seat")
        .Record()
        .Field("number", &Seat::number)
        .Field("cards", &Seat::cards);
    // The member given by TemplateField cannot be read under its plain name: a script that asks
    // for dealer.hidden is told that there is no such member.
    registry.Class<Dealer>("Engine.Dealer")
        .Property("name", &Dealer::name)
        .Property("accepts", &Dealer::accepts)
        .TemplateField("hidden", &Dealer::name)
        .Method("Ask", [](Dealer& self, int bet) { return self.accepts(bet); });
    // Naming Dealer as the base lets scripts use name and accepts on a HeadDealer. The Ask
    // declared here joins the inherited one and does not hide it: dealer:Ask("Call") comes here
    // and gives "Call?", while dealer:Ask(1) reaches the Dealer version, which calls accepts.
    registry.Class<HeadDealer, Dealer>("Engine.HeadDealer")
        .ReadOnly("number", &HeadDealer::number)
        .Method("Ask", [](HeadDealer&, const std::string& question) { return question + "?"; });
    // The Kind overloads differ by type and by count. The one with the optional flag stands before
    // the plain text one, yet Kind("a") must give "text", so an exact count wins over the order of
    // registration. Bits returns a tuple, which scripts receive as two results. Rest holds what
    // follows the declared parameters, so Count(0) is 0.
    registry.Class<Probe>("Engine.Probe")
        .Constant("Limit", 9)
        .Function("Kind", [](int) { return "int"; })
        .Function("Kind", [](double) { return "double"; })
        .Function("Kind", [](const std::string&, std::optional<bool>) { return "text, flag"; })
        .Function("Kind", [](const std::string&) { return "text"; })
        .Function("Suit8", [](Suit suit) { return reflect::NameOf(suit); })
        .Function("Bits", [](std::uint64_t bits) { return std::tuple(bits, bits >> 63); })
        .Function("Count", [](int, reflect::Rest rest) { return rest.size(); })
        .Function("Seats", [](std::vector<Seat> seats) { return seats; })
        .Function("Stacks", [](std::map<std::string, int> stacks) { return stacks; })
        .Function("Bytes", [](ByteView bytes) { return bytes; })
        .Function("Hire", [] { return Shared<Dealer>(MakeShared<HeadDealer>()); })
        .Function("Same", [](Shared<Dealer> dealer) { return dealer; })
        .Function("NameOf", [](Shared<Dealer> dealer) { return dealer->name; })
        .Function("Echo", [](const Value& value) { return value; })
        .Function("Through", [](const std::function<void()>& callback) {
          // A hundred characters go beyond the usual small-string buffer, so this takes heap
          // memory that only the destructor gives back. If a script error jumped over this frame,
          // as a Lua error built on longjmp does, the string would leak. The throw after the
          // callback shows that control did return here.
          const std::string must_be_freed(100, 'x');
          callback();
          throw FormatError("thrown by the host");
        });
    // Has to follow the registrations, since it looks Engine.Probe up by name. Probe is a global
    // so that the chunks run later by the tests can see it.
    Run("Probe = Engine.Probe");
  }
};

// Lua's number subtypes decide between int and double: 1 is "int" but 1.0 is "double". A surplus
// trailing nil does not spoil the match, so Kind(1, nil) is still "int". Count gets one nil plus
// the twenty from table.unpack, and Rest keeps them as 21. For Bits, math.mininteger + 1 is 2^63 +
// 1 when unsigned; it returns as the same Lua integer, and its top bit, shifted down by 63, gives
// 1.
TEST_F(Binding, OverloadsAreChosenByCountAndKind) {
  Run(R"lua(
    expect({Probe.Kind(1), Probe.Kind(1.0), Probe.Kind(1.5)}, {"int", "double", "double"})
    expect({Probe.Kind("a"), Probe.Kind("a", false)}, {"text", "text, flag"})
    expect(Probe.Kind(1, nil), "int")
    expect({Probe.Count(0), Probe.Count(0, nil, table.unpack({}, 1, 20))}, {0, 21})
    expect({Probe.Suit8(Probe.Suit.Spades), Probe.Suit8(2.0)}, {"Spades", "2"})
    expect({Probe.Bits(math.mininteger + 1)}, {math.mininteger + 1, 1})
  )lua");
}

// The keys are the expected messages and the values are the calls that must raise them. Bits("1")
// fails because strings are not turned into numbers here as Lua's own arithmetic would do. With
// one overload the message names the bad argument; with several it lists the signatures. The
// object in gone stays a script value after its destruction, but using it raises an error that
// names its class. An unknown member raises an error on an object, while on a class it stands for
// nil.
TEST_F(Binding, AWrongCallSaysWhatItGotAndWhatItTakes) {
  Run(R"lua(
    local dealer, gone = Probe.Hire(), Engine.GameObject()
    Engine.Object.DestroyImmediate(gone)
    for message, call in pairs {
      ["Engine.Probe.Bits: argument 1 is a string, expected an integer"] = function() Probe.Bits("1") end,
      ["argument 1 is a number, expected an integer"] = function() Probe.Bits(1.5) end,
      ["argument 1 is 256, expected 0 to 255"] = function() Probe.Suit8(256) end,
      ["Kind: got (a table), expected (an integer) or (a number) or"] = function() Probe.Kind({}) end,
      ["Bits: got (), expected (an integer)"] = function() Probe.Bits() end,
      ["Ask: called on an integer; methods are called with ':'"] = function() dealer.Ask(1) end,
      ["element 2 of cards of element 1 of argument 1 is a boolean"] =
          function() Probe.Seats({{cards = {"As", true}}}) end,
      ["has a field nubmer, which Seat lacks"] = function() Probe.Seats({{nubmer = 1}}) end,
      ["Engine.HeadDealer.hidden: there is no such member"] = function() return dealer.hidden end,
      ["Engine.HeadDealer.number: it is read-only"] = function() dealer.number = 1 end,
      ["Engine.Probe.Limit: it is read-only"] = function() Probe.Limit = 1 end,
      ["Engine.Probe.Suit.Spades: an enumeration is read-only"] = function() Probe.Suit.Spades = 1 end,
      ["Engine.Probe.Suit.Hearts: an enumeration is read-only"] = function() Probe.Suit.Hearts = 2 end,
      ["Ostrand.PlatformType.IOS: an enumeration is read-only"] = function() Ostrand.PlatformType.IOS = 7 end,
      ["Engine.Probe.NameOf: the Engine.Dealer is missing"] = function() Probe.NameOf(nil) end,
      ["name: the object is a destroyed Engine.GameObject"] = function() return gone.name end,
      ["argument 1 is a destroyed Engine.GameObject"] = function() Engine.Object.DontDestroyOnLoad(gone) end,
    } do
      expect_error(message, call)
    end
    expect({Probe.Nothing, Seat, Engine.Object.IsAlive(gone)}, {[3] = false})
    local suits = {}
    for name, value in pairs(Probe.Suit) do suits[name] = value end
    expect(suits, {Clubs = 0, Spades = 3})
    expect({Probe.Suit.Spades, Probe.Suit.Hearts, Ostrand.PlatformType.IOS}, {3, nil, 2})
  )lua");
}

// Of these, the host reads only the table. Each is refused where a table is, and held as itself
// where any value is taken. What tostring shows holds an address, which differs from run to run.
TEST_F(Binding, ValuesThatTheHostCannotReadAreRefusedAndHeldAsThemselves) {
  // The light userdata is dug out of the binding itself: it is the first upvalue of the
  // metatable's __index closure, and select(2, ...) drops the upvalue's name. The type check right
  // after it fails if that closure changes its upvalues. Each message then has its %s filled with
  // each of the four kinds. A refused assignment must leave the old value, which is why UserIDs
  // still holds the map after the coroutine is rejected.
  Run(R"lua(
    local inside = debug.getmetatable(Probe.Hire())
    local unreadable = {
      ["a table"] = {},
      ["a coroutine"] = coroutine.create(print),
      ["a full userdata"] = io.stdout,
      ["a light userdata"] = select(2, debug.getupvalue(inside.__index, 1)),
    }
    expect(type(unreadable["a light userdata"]), "userdata")
    for message, call in pairs {
      ["ClipBoard.SetClipBoard: argument 1 is %s, expected a string"] =
          function(value) ClipBoard.SetClipBoard(value) end,
      ["Store.Purchase: argument 3 is %s, expected a function"] =
          function(value) Store.Purchase("chips", "payload", value) end,
      ["AppleLogin.UserIDs: a value of the value is %s, expected a string"] =
          function(value) AppleLogin.UserIDs = {apple = value} end,
      ["Engine.Probe.NameOf: argument 1 is %s, expected an Engine.Dealer"] = Probe.NameOf,
      ["Engine.Probe.Kind: got (%s), expected (an integer)"] = Probe.Kind,
      ["element 1 of cards of element 1 of argument 1 is %s, expected a string"] =
          function(value) Probe.Seats({{cards = {value}}}) end,
      ["Engine.HeadDealer.accepts: the value is %s, expected a function"] =
          function(value) Probe.Hire().accepts = value end,
      ["Engine.HeadDealer.name: the object is %s, expected an Engine.Dealer"] =
          function(value) return inside.__index(value, "name") end,
    } do
      for kind, value in pairs(unreadable) do expect_error(message:format(kind), call, value) end
    end

    local co, light = unreadable["a coroutine"], unreadable["a light userdata"]
    AppleLogin.UserIDs = {apple = "001"}
    expect_error("AppleLogin.UserIDs: the value is a coroutine, expected a map",
                 function() AppleLogin.UserIDs = co end)
    expect(AppleLogin.UserIDs, {apple = "001"})
    for _, value in pairs(unreadable) do expect(rawequal(Probe.Echo(value), value), true) end
    expect(Bridge.LuaString.Format("{0} {1} {2}", co, io.stdout, light),
           ("%s %s %s"):format(tostring(co), tostring(io.stdout), tostring(light)))
    expect(Ostrand.Lua.String_Format_2("{1}{0}", co, io.stdout),
           tostring(io.stdout) .. tostring(co))

    AppleLogin.UserIDs = nil
    expect({AppleLogin.UserIDs, Probe.Echo(nil), Probe.Same(nil), Probe.Kind("a", nil)},
           {[4] = "text, flag"})
  )lua");
}

// Table keys compare by identity, without calling __eq, so seen[Probe.Same(dealer)] finds 1 only
// if the host object comes back as the very same userdata. The collection in between must not drop
// the link from object to userdata while the script still holds it. Hire makes a new object per
// call, so two results differ. Reading dealer.number works because the value has the real class
// HeadDealer, though Hire declares Dealer.
TEST_F(Binding, OneHostObjectIsOneScriptValueOfItsRealClass) {
  Run(R"lua(
    local dealer, object = Probe.Hire(), Engine.GameObject("Table")
    local seen = { [dealer] = 1, [object] = 2 }
    collectgarbage()
    expect({seen[Probe.Same(dealer)], seen[object.transform.gameObject]}, {1, 2})
    expect(dealer == Probe.Hire(), false)

    dealer.name = "Ada"
    expect({dealer.number, Probe.NameOf(dealer), dealer:Ask("Call")}, {7, "Ada", "Call?"})
  )lua");
}

// Host containers act like tables with their own limits. A list of 2 may grow by assigning index
// 3, but with 3 elements index 5 is refused, so no gap arises. Entries of a map may be removed
// during pairs: 10 + 20 gives 30 and leaves 0 entries. Bytes keep an embedded zero and count from
// 1, so bytes[3] is 98, the code of "b", and they also serve where text is expected.
TEST_F(Binding, TablesStandForListsMapsAndRecords) {
  Run(R"lua(
    local seats = Probe.Seats({{number = 4, cards = {"As", "Td"}}, {5}})
    expect({#seats, seats[1].cards, seats[2].number, seats[3]}, {2, {"As", "Td"}, 5})
    seats[3] = {number = 6}
    expect_error("index 5 is outside a list of 3", function() seats[5] = {} end)
    local numbers = {}
    for _, seat in ipairs(Probe.Seats(seats)) do numbers[#numbers + 1] = seat.number end
    expect(numbers, {4, 5, 6})

    local stacks, total = Probe.Stacks({ada = 10, bob = 20}), 0
    for name, chips in pairs(stacks) do total, stacks[name] = total + chips, nil end
    expect({total, #stacks}, {30, 0})

    local bytes = Probe.Bytes("a\0b")
    expect({#bytes, bytes[3], tostring(bytes), Probe.Kind(bytes)}, {3, 98, "a\0b", "text"})
  )lua");
}

// Traced: 2 * V(1, 2) is (2, 4); adding {x = 1}, whose missing y counts as 0, gives (3, 4); minus
// V.one it is (2, 3); negated and halved it is (-1, -1.5). The number on the left and the plain
// table on the right must both reach the operators of Vector2.
TEST_F(Binding, OperatorsReachTheClassAndEqualityNeverRaises) {
  Run(R"lua(
    local V = Engine.Vector2
    expect(-(2 * V(1, 2) + {x = 1} - V.one) / 2, V(-1, -1.5))
    expect(tostring(V(1, 2.5)), "(1, 2.5)")
    expect(V.zero == Engine.Color.white, false)
    expect_error("arithmetic on a Engine.Vector2", function() return V.one % 2 end)
  )lua");
}

// The callback clears the member that holds it and collects garbage while it is still running, so
// the call has to keep the function alive by itself. Its result 0 becomes true, since in Lua 0 is
// not false. In the coroutine the callbacks fail, one by an error and one by a yield that cannot
// cross the host's frame, yet Through goes on to its own throw and the coroutine finishes.
TEST_F(Binding, ACallbackMayReplaceItselfAndItsErrorsStayInTheScripts) {
  Run(R"lua(
    local dealer = Probe.Hire()
    local function once() dealer.accepts = nil collectgarbage() return 0 end
    dealer.accepts = once
    expect(dealer.accepts, once)
    expect(dealer:Ask(1), true)

    local crossing = coroutine.wrap(function()
      expect_error("thrown by the host", Probe.Through, function() error("in the script") end)
      expect_error("thrown by the host", Probe.Through, coroutine.yield)
      return "went on"
    end)
    expect(crossing(), "went on")
  )lua");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("in the script", "attempt to yield"));
}

// Each level runs in a new coroutine with its own Lua stack, so no single Lua stack grows large.
// What grows is the native stack, through Probe.Through and its callback, and that has to end in
// an error and not in a crash.
TEST_F(Binding, EndlessRecursionThroughTheHostIsAnError) {
  Run(R"lua(
    local function again() coroutine.wrap(pcall)(Probe.Through, again) end
    again()
  )lua");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("stack overflow"));
}

// Between two calls of the host, 150 nested string.gsub callbacks use up native stack. A guard
// that merely counted calls of the host would see few of them, so depth has to be limited by
// something that notices this use too.
TEST_F(Binding, SoIsRecursionThatTakesMuchStackBetweenItsCallsOfTheHost) {
  Run(R"lua(
    local function again() coroutine.wrap(descend)(150) end
    function descend(levels)
      if levels == 0 then return pcall(Probe.Through, again) end
      string.gsub("x", "x", function() descend(levels - 1) end)
    end
    again()
  )lua");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("stack overflow"));
}

// Kept, these boxes take about 7 MB. What is left of dropped ones is the table of identities, whose
// size depends on where the boxes happened to lie: from 0.1 to 0.7 MB over a hundred runs.
TEST_F(Binding, BoxesThatAScriptDropsDoNotPileUp) {
  // The first collection gives a clean baseline, and count is in kilobytes. The allowance of 2000
  // lies between the 700 or so that the identity table may keep and the 7000 that undropped boxes
  // would take.
  Run(R"lua(
    collectgarbage()
    local kilobytes = collectgarbage("count")
    for i = 1, 50000 do local dropped = Long(i) end
    collectgarbage()
    expect(collectgarbage("count") < kilobytes + 2000, true)
  )lua");
}

// Scripts can reach the metamethods through debug, so these must check what they are handed. A
// file handle is a full userdata too, but not one of the host's. Finalizing twice must release the
// object once; the collector may also call __gc later. A finalized box then reads as nil.
TEST_F(Binding, ForgedAndFinalizedUserdataAreNotHostObjects) {
  Run(R"lua(
    local dealer = Probe.Hire()
    local inside = debug.getmetatable(dealer)
    expect_error("expected an Engine.Dealer", inside.__index, io.stdout, "name")
    inside.__gc(dealer)
    inside.__gc(dealer)
    expect_error("is nil", function() return dealer.name end)
  )lua");
}

// What the script reference calls them. A count that does not fit is a slip of the description.
TEST(ParameterNames, AreKeptWhereTheyFitAndRefusedWhereTheyDoNot) {
  struct Form {
    void Post(const std::string&, const std::function<void(int, std::string)>&) {}
  };
  auto form = reflect::Registry::Instance().Class<Form>("Form");
  // Brackets after a name give the names of that callback's own parameters, so the comma inside
  // them does not separate parameters of Post.
  form.Method("Post", &Form::Post).Names("url, onDone(status, text)");
  const reflect::Overload& post = reflect::TypeOf<Form>().FindMember("Post")->overloads[0];
  // Stops the test here on a wrong count, because the next checks index into names.
  ASSERT_EQ(post.names.size(), 2);
  EXPECT_EQ(post.names[1].name, "onDone");
  EXPECT_EQ(post.names[1].parameters[1].name, "text");

  // Registers Post again with the given names and returns the text of the ArgumentError. If the
  // names are accepted there is no message to find, so the HasSubstr checks fail. Other exception
  // types pass through and fail the test.
  const auto refused = [&form](std::string_view names) {
    try {
      form.Method("Post", &Form::Post).Names(names);
    } catch (const ArgumentError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_THAT(refused("url"), HasSubstr("Form.Post takes 2 parameters, not 1"));
  // The outer count fits here, so the check has to go down into the callback, which takes an int
  // and a string.
  EXPECT_THAT(refused("url, onDone(status)"),
              HasSubstr("Form.Post, parameter onDone takes 2 parameters, not 1"));
  // The count is right, but url is a string and has no parameters to name.
  EXPECT_THAT(refused("url(x), onDone"), HasSubstr("parameter url is not a function"));
  EXPECT_THAT(refused("url, onDone(status, text"), HasSubstr("leave a bracket open"));
  // The gap between the commas is reported as a missing name, not as a third parameter.
  EXPECT_THAT(refused("url, , onDone"), HasSubstr("lack a name"));
}

}  // namespace
}  // namespace rivelane
