/*
 * Checks the general-purpose types that scripts can create: regular expressions, typed collections
 * and addresses.
 */
#include "support/script_test.h"

namespace rivelane {
namespace {

using SystemTypes = ScriptTest;

// Lengths count characters, not bytes: "포커" is two. A match over 40000 letters must succeed, while
// a pattern whose backtracking explodes ends in an error instead of a hang.
TEST_F(SystemTypes, RegularExpressionsSeeCharactersAndGiveUpOnRunaways) {
  Run(R"lua(
    local nickname = System.Regex("^[a-z가-힣]{2,3}$")
    expect({nickname:IsMatch("포커"), nickname:IsMatch("포"), nickname:IsMatch("ab\n!")}, {true, false, false})
    expect(System.Regex("(\\d+)/(\\d+)"):Match("blinds 50/100"), {"50/100", "50", "100"})
    expect(System.Regex("(.)♠"):Replace("A♠ K♠!", "$1s"), "As Ks!")
    expect(System.Regex("^(a|b)*$"):IsMatch(("ab"):rep(20000)), true)
    expect_error("System.Regex:", System.Regex, "(")
    expect_error("complexity", function() System.Regex("(x+x+)+y"):IsMatch(("x"):rep(64)) end)
  )lua");
}

// Remove takes out only the first 7 of {7, -1, 7}; the largest ULong equals Lua's -1. A relative
// address replaces "lobby", the base's last segment.
TEST_F(SystemTypes, NamedCollectionsAndAddresses) {
  Run(R"lua(
    local rooms = ListULong({7, ULong("18446744073709551615")})
    rooms:Add(7)
    expect({rooms:Remove(7), rooms:Remove(8), rooms.Count, rooms}, {true, false, 2, {-1, 7}})

    local names = Dictionary_Int_String()
    names:Add(1, "Ada")
    expect_error("there already", names.Add, names, 1, "Bob")
    expect({names[1], names:ContainsKey(2)}, {"Ada", false})

    local game = System.Uri(System.Uri("wss://game.example.com:3001/lobby"), "ws/game?v=1")
    expect({game.Host, game.Port, game.PathAndQuery}, {"game.example.com", 3001, "/ws/game?v=1"})
  )lua");
}

}  // namespace
}  // namespace rivelane
