/*
 * Checks where layout groups and size fitters put their children, and in which order the layout
 * pass calls its controllers. The first group of tests builds a template, changes it from a script
 * and compares child boxes, after a frame or after LayoutRebuild::Immediately, which lays out on
 * the spot. The second uses two nested objects whose controllers write down each call they get, so
 * the order can be compared as one string, and a test can break into the pass from inside a call.
 */
#include <fmt/format.h>

#include "base/errors.h"
#include "engine/layout/layout_rebuild.h"
#include "engine/scene/scene.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

class Layout : public ScriptTest {
 protected:
  // Makes the template the scripts' `root`. `box(path)` is a child's left, top, width and height,
  // from the top left corner of its parent.
  Ref<GameObject> Show(std::string_view json) {
    const Ref<GameObject> root = Build(json);
    SetGlobal("root", root);
    // A child's localPosition is measured from its parent's pivot and its rect from its own, so
    // their sum is its lower left corner in the parent's space. Heights there grow upwards, so the
    // top is turned round: in a parent rect from -50 to 50, a child 30 high centred at 0 has its
    // top at -50 + 100 - (0 - 15 + 30) = 35. Scale and rotation don't count.
    Run(R"(
      function at(path) return root.transform:Find(path) end
      function box(path)
        local child = at(path)
        local own, outer, place = child.rect, child.parent.rect, child.localPosition
        return {place.x + own.x - outer.x, outer.y + outer.height - (place.y + own.y + own.height),
                own.width, own.height}
      end)");
    return root;
  }
};

// The padding is left, right, top, bottom. The inactive child and the one that ignores layout take
// no room, and the latter keeps its own place.
TEST_F(Layout, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
  Show(R"({"components": {"HorizontalLayoutGroup": {
      "padding": [10, 20, 5, 15], "spacing": 10, "childAlignment": "LowerRight",
      "childControlWidth": true, "childControlHeight": true}},
    "children": [
      {"name": "a", "components": {"LayoutElement": {"minWidth": 20, "preferredWidth": 100,
                                                     "preferredHeight": 30}}},
      {"name": "off", "active": false},
      {"name": "free", "components": {"LayoutElement": {"ignoreLayout": true}}},
      {"name": "b", "components": {"LayoutElement": {"minWidth": 40, "preferredWidth": 80,
                                                     "flexibleHeight": 1}}}]})");
  // At 0 the children keep their minimum and stick out to the left, since they are aligned to the
  // right. At 160 there are 160 - 30 - 10 = 120 for them, halfway from the minimum of 60 to the
  // preferred 180, so both get half of their own difference. At 320 there are 280: the spare 100
  // stays empty until flexible widths of 1 and 3 split it into 25 and 75.
  Run(R"(
    local function at_width(width)
      root.transform.sizeDelta = {width, 100}
      Engine.LayoutRebuild.Immediately(root.transform)
      return {box("a"), box("b")}
    end
    expect_near(at_width(0), {{-90, 55, 20, 30}, {-60, 5, 40, 80}})
    expect_near(at_width(160), {{10, 55, 60, 30}, {80, 5, 60, 80}})
    expect_near(at_width(320), {{110, 55, 100, 30}, {220, 5, 80, 80}})
    at("a"):GetComponent(Engine.LayoutElement).flexibleWidth = 1
    at("b"):GetComponent(Engine.LayoutElement).flexibleWidth = 3
    expect_near(at_width(320), {{10, 55, 125, 30}, {145, 5, 155, 80}})
    expect_near(box("free"), {110, 0, 100, 100}))");
}

// The children need 100 + 0 of the 400, and the spare 300 is shared equally, so the cells are 250
// and 150 high. Centred in them, the tops are (250 - 100) / 2 = 75 and 250 + 150 / 2 = 325. The
// child 300 wide sticks out by 50 on both sides.
TEST_F(Layout, ChildrenOfTheirOwnSizeAreCentredInExpandedCells) {
  Show(R"({"components": {"Transform": {"sizeDelta": [200, 400]}, "VerticalLayoutGroup": {
      "childAlignment": "MiddleCenter", "childExpandHeight": true}},
    "children": [{"name": "a", "components": {"Transform": {"pivot": [0, 0]}}},
                 {"name": "b", "components": {"Transform": {"sizeDelta": [300, 0]}}}]})");
  Step();
  Run(R"(expect_near({box("a"), box("b")}, {{50, 75, 100, 100}, {-50, 325, 300, 0}}))");
}

TEST_F(Layout, EveryKindOfChangeSettlesInOneFrameAndThenRests) {
  Show(R"({"components": {"VerticalLayoutGroup": {},
                          "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
    "children": [
      {"name": "inner", "components": {"ContentSizeFitter": {"verticalFit": "MinSize"},
                                       "VerticalLayoutGroup": {}},
       "children": [{"name": "a"}, {"name": "b"}]},
      {"name": "last"}]})");
  // The changes add up, so the order of the cases matters. With a at 10 high and a spacing of 5,
  // for example, inner is 10 + 5 + 100 = 115 and the root 215. The LayoutElement's minimum of 7
  // wins over what inner's own group reports, until it is disabled.
  const struct {
    std::string_view change;
    int height;
    int last_top;
  } cases[] = {
      {"", 300, 200},
      {"at('inner/a').sizeDelta = {10, 10}", 210, 110},
      {"at('inner'):GetComponent(Engine.LayoutGroup).spacing = 5", 215, 115},
      {"at('inner/b').gameObject:SetActive(false)", 110, 10},
      {"Engine.GameObject('c', at('inner'))", 215, 115},
      {"Engine.Object.DestroyImmediate(at('inner/a').gameObject)", 200, 100},
      {"at('inner').gameObject:AddComponent(Engine.LayoutElement).minHeight = 7", 107, 7},
      {"at('inner'):GetComponent(Engine.LayoutElement).enabled = false", 200, 100},
      {"at('last'):SetAsFirstSibling()", 200, 0},
      {"root:GetComponent(Engine.LayoutGroup).enabled = false", 0, 0},
  };
  for (const auto& [change, height, last_top] : cases) {
    SCOPED_TRACE(change);
    Run(change);
    Step();
    Run(fmt::format("expect_near({{root.transform.rect.height, box('last')[2]}}, {{{}, {}}})",
                    height, last_top));
    // A frame without a change must run no controller, or the layout would be asking for itself
    // again and again.
    const auto settled = LayoutRebuild::ControllersRun();
    Step();
    EXPECT_EQ(LayoutRebuild::ControllersRun(), settled);
  }
}

// The root's group sets the width of plain, which has no layout of its own, and row follows
// through its anchors. The child, 100 wide and at the right, shows whether row was laid out again:
// 500 - 100 = 400, then 300 - 100 = 200.
TEST_F(Layout, ALayoutBelowAPlainObjectFollowsInTheSameFrame) {
  Show(R"({"components": {"VerticalLayoutGroup": {"childControlWidth": true,
                                                  "childExpandWidth": true}},
    "children": [{"name": "plain", "children": [
      {"name": "row", "components": {"Transform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                   "sizeDelta": [0, 0]},
                                     "HorizontalLayoutGroup": {"childAlignment": "UpperRight"}},
       "children": [{"name": "a"}]}]}]})");
  Step();
  Run("root.transform.sizeDelta = {500, 100}");
  Step();
  Run(R"(
    expect_near(box("plain/row/a")[1], 400)
    root.transform.sizeDelta = {300, 100}
    Engine.LayoutRebuild.Immediately(root.transform)
    expect_near(box("plain/row/a")[1], 200))");
}

// Reports each call as the object's name and a step, with the phase of a Rebuild as its number.
// The listener is called unchecked, so it has to be set before the first layout pass.
class Recorder final : public LayoutController {
 public:
  void Rebuild(CanvasUpdate phase) override { Note(std::to_string(static_cast<int>(phase))); }
  void CalculateLayoutInputHorizontal() override { Note("askX"); }
  void SetLayoutHorizontal() override { Note("setX"); }
  void CalculateLayoutInputVertical() override { Note("askY"); }
  void SetLayoutVertical() override { Note("setY"); }
  void LayoutComplete() override { Note("laid"); }
  void GraphicUpdateComplete() override { Note("done"); }

  std::function<void(const std::string&)> listener;

 private:
  void Note(const std::string& step) { listener(GetName() + ":" + step); }
};

class LayoutSteps : public EngineTest {
 protected:
  LayoutSteps() {
    for (GameObject* object : {&outer_, &inner_}) {
      object->AddComponent<Recorder>()->listener = [this](const std::string& step) {
        steps_ += step + " ";
        // This runs inside the layout pass, after the step is written down, so a step that throws
        // is still in the log.
        if (interfere_) interfere_(step);
      };
    }
  }

  // Must stay declared before inner_, which takes it as its parent while the members are
  // initialised.
  GameObject& outer_ = GameObject::Create("o");
  GameObject& inner_ = GameObject::Create("i", outer_.GetTransform());
  std::string steps_;
  std::function<void(const std::string&)> interfere_;
};

TEST_F(LayoutSteps, ComeInOrderAndOnlyOnce) {
  Step(2);
  // Asking goes from child to parent, since a parent's size depends on its children, and setting
  // goes from parent to child. The widths are finished before the heights are asked for, so a
  // height may depend on a width. The second frame adds nothing.
  EXPECT_EQ(steps_,
            "o:0 i:0 i:askX o:askX o:setX i:setX i:askY o:askY o:setY i:setY o:1 i:1 "
            "o:2 i:2 o:laid i:laid o:3 i:3 o:done i:done ");
}

TEST_F(LayoutSteps, MayFailDestroyAndAskForMore) {
  interfere_ = [this](const std::string&) {
    LayoutRebuild::Immediately(outer_.GetTransform());
    LayoutRebuild::Request(outer_.GetTransform());
  };
  // Asking for layout within each step must neither nest without end nor keep this frame from
  // finishing. The requests made here bring about the pass in the next Step.
  Step();

  steps_.clear();
  interfere_ = [this](const std::string& step) {
    if (step != "i:askX") return;
    Scene::DestroyImmediate(inner_);
    throw Error("out of order");
  };
  Step();
  // After the failure the outer object still gets its remaining steps, and the destroyed one gets
  // none.
  EXPECT_THAT(steps_, testing::HasSubstr("i:askX o:askX o:setX o:askY o:setY o:1 "));
  EXPECT_THAT(TakeLogged(LogType::Exception), Mention("out of order"));
}

}  // namespace
}  // namespace rivelane
