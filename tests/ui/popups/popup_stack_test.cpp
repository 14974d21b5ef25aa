/*
 * Drives the popup stack from Lua and reads back what it did. The fixture's open() pushes a panel
 * and watch() gives a popup a CloseCallback that adds its name to `closed`, so that list holds the
 * order in which popups closed. The tests compare it with the stack's count, with the objects
 * still on the normal layer and with the logged errors. A callback runs during the call that
 * closes its popup, whereas tests step a frame before they expect the object to be gone.
 */
#include "ui/localized_test.h"

namespace rivelane {
namespace {

class PopupStackTest : public LocalizedTest {
 protected:
  // `open` pushes a panel that notes its name in `closed`, and then calls `after`.
  PopupStackTest() {
    // The name is noted before `after` runs, so popups that `after` closes come later in `closed`.
    // Popup_BackFromCS gives false by default, which lets Back go on and close the top popup.
    Run(R"(
      Popups.Initialize()
      closed = {}
      function Popup_BackFromCS() return false end
      function watch(object, name, after)
        local popup = object:Get(LuaPopup)
        popup.CloseCallback = function()
          closed[#closed + 1] = name
          if after then after() end
        end
        return popup
      end
      function open(name, after)
        local object = Popups.Push("Common/Panel")
        object.name = name
        return watch(object, name, after)
      end
      function exists(name) return Popups.NormalTransform:Find(name) ~= nil end
    )");
  }
};

TEST_F(PopupStackTest, APushedPopupLiesOnItsLayerOverADimThatTakesThePointer) {
  AddBundle("lobby/popups", {{"Shop.json", R"({"children": [{"name": "Offer"}]})"}});
  // The path splits into the bundle "lobby/popups" and its template "Shop". Four later calls are
  // turned down: an unknown template, an unknown bundle, pushing the dim itself and popping nil.
  // The shop stays the one entry, so the count is still 1.
  Run(R"(
    local shop = Popups.PushFromAssetBundleToTop("lobby/popups/Shop")
    local dim = shop.transform:GetChild(0).gameObject
    expect({shop.transform.parent, shop:Get(LuaPopup).Object}, {Popups.TopTransform, shop})
    expect(Engine.Screen.Raycast({1, 1}).gameObject, dim)

    expect({Popups.Push("Nowhere") == nil, Popups.PushFromAssetBundle("a/b") == nil}, {true, true})
    expect(Popups.Push(dim), nil)
    Popups.Pop(nil)
    expect(Popups.Count(), 1)
  )");
  EXPECT_THAT(TakeLogged(LogType::Error),
              Mention("can't find path, Nowhere (no template Prefabs/Nowhere)",
                      "can't find assetbundle path, a/b", "popup is null.", "popup is null"));
}

TEST_F(PopupStackTest, BackAsksTheScriptsAndThenClosesTheTopPopup) {
  // An answer of true from Popup_BackFromCS means the scripts dealt with the key: Back gives true
  // and both popups stay. No answer at all is an error. With false, `upper` closes, even though
  // its own TryCloseESCCallback gives false.
  Run(R"(
    open("lower")
    local upper = open("upper")
    upper.TryCloseESCCallback = function() return false end
    function Popup_BackFromCS(popup) return popup == upper end
    expect({Popups.Back(), Popups.Count()}, {true, 2})

    function Popup_BackFromCS() end
    expect_error("expected a boolean", Popups.Back)

    function Popup_BackFromCS() return false end
    expect({Popups.Back(), Popups.Count(), closed}, {true, 1, {"upper"}})
  )");
  Step();
  // The first Back closes "lower". The second finds an empty stack and gives false.
  Run("expect({exists('upper'), Popups.Back(), Popups.Back()}, {false, true, false})");
}

TEST_F(PopupStackTest, AnOverlayRefusesTheBackKeyUnlessItIsHidden) {
  // Back gives true for a visible overlay without closing it, so the key is used up. Opening the
  // overlay again raises the count to 2, yet one CloseLoadingFull hides it and IsOpend turns
  // false. Once hidden, it no longer holds the key: after "above" has closed, Back gives false.
  Run(R"(
    local overlay = Popups.OpenLoadingFull()
    expect({Popups.Back(), Popups.Count()}, {true, 1})
    Popups.OpenLoadingFull()
    expect(Popups.Count(), 2)
    Popups.CloseLoadingFull()
    expect({overlay.activeSelf, Popups.IsOpend()}, {false, false})

    open("above")
    expect({Popups.Back(), Popups.Back(), closed}, {true, false, {"above"}})
  )");
}

TEST_F(PopupStackTest, TheOverlaysAreMadeOnce) {
  AddBundle("event", {{"Wait.json", R"({"children": [{"name": "Fireworks"}]})"}});
  // `small` is global because the next chunk compares it with what the second opening gives. With
  // no text table the label reads "10:9", language 10 and key 9. The second close finds the
  // overlay already hidden and must do no harm.
  Run(R"(
    small = Popups.OpenLoadingSmallWithText(9)
    expect(shown(small, "Loading_Shuffle/Text"), "10:9")
    Popups.CloseLoadingSmall()
    Popups.CloseLoadingSmall()
  )");
  Step();
  // Opening without a text has to hide the label left from key 9. Destroying the full overlay
  // forces the next opening to build it anew from the changed path. "event/Over" is not in the
  // bundle, so the error is logged and a template with a "Chip" is used instead.
  Run(R"(
    expect({Popups.OpenLoadingSmall(), small.activeSelf, Popups.Count()}, {small, true, 1})
    expect(small:GetObject("Loading_Shuffle/Text").activeSelf, false)

    Popups.LoadingFullPopupPath = "event/Wait"
    local own = Popups.OpenLoadingFull()
    assert(own:Find("Fireworks"))
    Engine.Object.DestroyImmediate(own)
    Popups.LoadingFullPopupPath = "event/Over"
    assert(Popups.OpenLoadingFull():Find("Chip"))
  )");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("can't find assetbundle path, event/Over"));
}

TEST_F(PopupStackTest, AnOverlayRestyledWithoutItsLabelStillOpensAndCloses) {
  // This has to be written before the overlay first opens, as it is built once and then kept. Its
  // "Text" has no text component, so the label is logged and hidden while the overlay itself
  // works.
  WriteResource("Prefabs/Common/Loading_Shuffle_With_TransparentDimm.json",
                R"({"children": [{"name": "Loading_Shuffle", "children": [{"name": "Text"}]}]})");
  Run(R"(
    local small = Popups.OpenLoadingSmallWithText(9)
    expect({small.activeSelf, Popups.Count(), small:GetObject("Loading_Shuffle/Text").activeSelf},
           {true, 1, false})
    Popups.CloseLoadingSmall()
    expect({small.activeSelf, Popups.Count()}, {false, 0})
  )");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("Loading_Shuffle/Text"));
}

TEST_F(PopupStackTest, PopAllClosesFromTheBottomAndKeepsTheOverlay) {
  // PopFromLua takes "own" off the stack without its callback and without destroying it, so it is
  // missing from `closed` but still exists. The overlay's callback runs in its turn, but its
  // object is only hidden.
  Run(R"(
    open("first")
    overlay = watch(Popups.OpenLoadingFull(), "overlay").Object
    open("second")
    Popups.PopFromLua(open("own"))
    Popups.PopAll()
  )");
  Step();
  Run(R"(
    expect(closed, {"first", "overlay", "second"})
    expect({exists("first"), exists("second"), exists("own")}, {false, false, true})
    expect({overlay.activeSelf, Popups.Back()}, {false, false})
  )");
}

// The stack must bear being changed from within its own closing: each popup closes once, and one
// pushed by a callback during PopAll stays open.
TEST_F(PopupStackTest, ACloseCallbackMayPushAndPop) {
  // The stack is a, b, c from the bottom. PopAll closes a, whose callback pops c, and then b,
  // which gives a, c, b. Pop(b) notes b, ignores the nested Pop(b), pops a, which pops c, and only
  // then opens "new", which gives b, a, c. In the last round b is taken off and pushed again, so
  // it is on top and Back starts with it.
  Run(R"(
    local function set_up()
      closed = {}
      local a, b, c
      a = open("a", function() Popups.Pop(c) end)
      b = open("b", function() Popups.Pop(b) Popups.Pop(a) open("new") end)
      c = open("c")
      return b
    end
    local function expect_left(order)
      expect(closed, order)
      closed = {}
      Popups.PopAll()
      expect(closed, {"new"})
    end

    set_up()
    Popups.PopAll()
    expect_left({"a", "c", "b"})

    Popups.Pop(set_up())
    expect_left({"b", "a", "c"})

    local b = set_up()
    Popups.PopFromLua(b)
    Popups.Push(b)
    Popups.Back()
    expect_left({"b", "a", "c"})
  )");
}

TEST_F(PopupStackTest, BackClosesNothingMoreIfTheScriptsDidSoWhenAsked) {
  // The script pops "upper" itself and still answers false. Back must notice that the top has
  // changed, or it would close "lower" as well.
  Run(R"(
    open("lower")
    open("upper")
    function Popup_BackFromCS(popup) Popups.Pop(popup) return false end
    expect({Popups.Back(), closed}, {true, {"upper"}})
  )");
}

TEST_F(PopupStackTest, AnEntryWhoseObjectIsGoneIsPassedOver) {
  // Destroying an object directly leaves its entry on the stack. Count, IsOpend and Back skip such
  // an entry, and its close callback does not run, so only "kept" is noted.
  Run(R"(
    open("kept")
    Engine.Object.DestroyImmediate(open("lost").Object)
    expect({Popups.Count(), Popups.IsOpend(), Popups.IsOpend()}, {1, true, true})
    Engine.Object.DestroyImmediate(open("lost").Object)
    expect({Popups.Back(), closed}, {true, {"kept"}})
  )");
  EXPECT_THAT(TakeLogged(LogType::Error), Mention("popupStack contains null."));
}

}  // namespace
}  // namespace rivelane
