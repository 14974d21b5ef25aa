/*
 * Checks how a child's placement follows from its parent: anchored rectangles, lookup by path,
 * moves between parents, angles read back, and input that must throw. Each test starts from the
 * fixture's fresh parent and child, so the expected numbers rest on their default size, pivot and
 * anchors.
 */
#include "engine/scene/transform.h"

#include "base/errors.h"
#include "support/engine_test.h"

namespace rivelane {
namespace {

MATCHER_P3(IsNear, x, y, z, "") { return glm::distance(arg, Vector3(x, y, z)) < 0.001F; }

class Transforms : public EngineTest {
 protected:
  Transform& parent_ = GameObject::Create("parent").GetTransform();
  Transform& child_ = GameObject::Create("child", parent_).GetTransform();
};

TEST_F(Transforms, AnchoredChildrenFollowTheirParentsRectangle) {
  child_.SetAnchorMin({0, 1});
  child_.SetAnchorMax({1, 1});
  child_.SetPivot({0, 1});
  child_.SetOffsetMin({10, -30});
  child_.SetOffsetMax({-10, 0});
  // A new parent measures 100 by 100 around its centre, so its upper left corner is (-50, 50), and
  // the offset of 10 puts the child's pivot at x = -40.
  EXPECT_THAT(child_.GetPosition(), IsNear(-40, 50, 0));

  parent_.SetSizeDelta({400, 200});
  parent_.SetLocalScale(Vector3(2));

  EXPECT_EQ(child_.GetRect(), (Rect{0, -30, 380, 30}));
  EXPECT_THAT(child_.GetWorldCorners(),
              testing::ElementsAre(IsNear(-380, 140, 0), IsNear(-380, 200, 0), IsNear(380, 200, 0),
                                   IsNear(380, 140, 0)));
}

TEST_F(Transforms, PathsLeadOnlyDownward) {
  Transform& dots = GameObject::Create("..", child_).GetTransform();
  EXPECT_EQ(parent_.Find(""), &parent_);
  EXPECT_EQ(parent_.Find("child"), &child_);
  // Two dots are a plain name here, not a step up, and empty parts of a path are skipped.
  EXPECT_EQ(parent_.Find("child/.."), &dots);
  EXPECT_EQ(parent_.Find("child//../"), &dots);
  EXPECT_FALSE(child_.Find("../child"));
  EXPECT_FALSE(dots.Find(".."));
}

TEST_F(Transforms, ReparentingKeepsEitherTheWorldOrTheLocalPlacement) {
  parent_.SetLocalPosition({100, 0, 0});
  parent_.SetLocalEulerAngles({0, 0, 90});
  parent_.SetLocalScale(Vector3(2));
  child_.SetAnchoredPosition({5, 0});

  child_.SetParent(nullptr);
  // The child's 5 is doubled to 10, turned from x to y and then moved by 100.
  EXPECT_THAT(child_.GetLocalPosition(), IsNear(100, 10, 0));
  EXPECT_THAT(child_.GetLocalScale(), IsNear(2, 2, 2));
  child_.SetParent(parent_);
  EXPECT_THAT(child_.GetLocalPosition(), IsNear(5, 0, 0));
  child_.SetParent(nullptr, false);
  EXPECT_THAT(child_.GetPosition(), IsNear(5, 0, 0));
}

TEST_F(Transforms, AFlipKeepsItsAngleAllTheWayRound) {
  for (const float degrees : {0.0F, 90.0F, 90.5F, 180.0F, 270.0F, 359.0F}) {
    child_.SetEulerAngles({0, degrees, 0});
    // (0, 90.5, 0) is the same rotation as (180, 89.5, 180), so angles derived from the rotation
    // alone could come back changed.
    EXPECT_EQ(child_.GetEulerAngles(), Vector3(0, degrees, 0));
  }
}

TEST_F(Transforms, CyclesEndlessDepthAndNaNAreRefused) {
  EXPECT_THROW(parent_.SetParent(child_), ArgumentError);
  EXPECT_THROW(child_.SetSizeDelta({NAN, 0}), ArgumentError);
  // The loop has no exit of its own: the refused depth ends it.
  EXPECT_THROW(
      for (Transform* last = &child_;;) last = &GameObject::Create("", last).GetTransform(),
      ArgumentError);

  parent_.SetLocalScale(Vector3(0));
  // At scale 0 no local position can reach this point. Zero is expected, not the result of a
  // division by zero.
  child_.SetPosition({3, 4, 5});
  EXPECT_THAT(child_.GetLocalPosition(), IsNear(0, 0, 0));
}

}  // namespace
}  // namespace rivelane
