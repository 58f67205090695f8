/*
 * Checks how a rectangle's anchors, pivot, anchored position and size delta combine into a world
 * place and size, and how writes to one of them show in the others. The tests build a small tree
 * under a canvas of 1080 x 1920 and compare it with hand-computed screen coordinates. No frame is
 * run between a write and the reads after it, so the results have to be current at once. Later
 * tests cover changes that come from outside the rectangle: a resized parent, a world position, a
 * new parent.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class RectTransformTest : public WidgetsTest {
 protected:
  // A 1000 x 500 parent whose bottom-left corner (its pivot) sits at the screen's centre (540, 960).
  RectTransform& MakeParent(RectTransform& canvas) {
    // The rectangle covers x 540..1540 and y 960..1460, and the expected numbers in the tests
    // below are counted from these edges.
    RectTransform& parent = MakeRect("Parent", canvas, {0, 0}, {1000, 500});
    parent.SetPivot({0, 0});
    parent.SetAnchoredPosition({0, 0});
    return parent;
  }
  // Corner 0 is the bottom-left one; the conversion drops z.
  static glm::vec2 BottomLeft(const RectTransform& rt) { return glm::vec2(rt.GetWorldCorners()[0]); }
};

// On each axis the size is the anchor span plus sizeDelta, and the pivot sits at the anchor point
// plus anchoredPosition. For the top-right corner case, the anchor is (1540, 1460), the offset
// puts the pivot at (1530, 1440), and since the pivot is the top-right corner the bottom-left lies
// 100 lower on both axes, at (1430, 1340).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& parent = MakeParent(canvas);
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 bottomLeft, size;
  };
  const std::vector<Case> cases = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {990, 1185}, {100, 50}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {560, 970}, {960, 480}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 100}, {1430, 1340}, {100, 100}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {540, 990}, {1000, 80}},
      {"anchored at a quarter, pivot left",
       {0.25f, 0.5f},
       {0.25f, 0.5f},
       {0, 0.5f},
       {10, 0},
       {200, 100},
       {800, 1160},
       {200, 100}},
  };
  for (const Case& c : cases) {
    RectTransform& child = CreateUiObject(c.name, &parent);
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    // Exact comparison works because the anchors and pivots are halves and quarters, which floats
    // hold without rounding.
    EXPECT_EQ(BottomLeft(child), c.bottomLeft) << c.name;
    EXPECT_EQ(child.Size(), c.size) << c.name;
    // GetRect is relative to the pivot, so the centred case gives x -50, y -25 with size 100 x 50.
    const Rect r = child.GetRect();
    EXPECT_EQ(r, (Rect{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y, c.size.x, c.size.y})) << c.name;
    EXPECT_EQ(r.YMax() - r.YMin(), c.size.y) << c.name;
    EXPECT_EQ(child.AnchoredPosition(), c.anchoredPosition) << c.name;
    // The canvas's world is the screen.
    EXPECT_EQ(child.ScreenRect(), (Rect{c.bottomLeft.x, c.bottomLeft.y, c.size.x, c.size.y})) << c.name;
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& parent = MakeParent(canvas);
  RectTransform& corner = CreateUiObject("Corner", &parent);
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({100, 100});
  corner.SetAnchoredPosition({-10, -20});
  RectTransform& fill = CreateUiObject("Fill", &parent);
  fill.SetAnchors({0, 0}, {1, 1});
  fill.SetSizeDelta({-40, -20});
  // Two levels below the parent, so a resize has to pass through the stretched fill before it
  // reaches this one.
  RectTransform& grandchild = CreateUiObject("Grandchild", &fill);
  grandchild.SetAnchors({1, 0.5f}, {1, 0.5f});
  grandchild.SetSizeDelta({10, 10});

  // The pivot is the bottom-left corner, so the growth goes right and up and the top-right corner
  // lands at (2540, 1560). The corner child keeps its offset: 2540 - 10 - 100 = 2430 and 1560 - 20
  // - 100 = 1440.
  parent.SetSizeDelta({2000, 600});
  EXPECT_EQ(BottomLeft(corner), glm::vec2(2430, 1440));
  EXPECT_EQ(corner.AnchoredPosition(), glm::vec2(-10, -20));
  EXPECT_EQ(fill.Size(), glm::vec2(1960, 580));
  EXPECT_EQ(BottomLeft(grandchild), glm::vec2(540 + 20 + 1960 - 5, 960 + 300 - 5));

  parent.SetPivot({0.5f, 0.5f});  // the rectangle moves around its unchanged position
  // The pivot moves by half of 2000 x 600 inside the rectangle, which shifts the rectangle and its
  // children by (-1000, -300).
  EXPECT_EQ(BottomLeft(corner), glm::vec2(1430, 1140));
}

TEST_F(RectTransformTest, ANewRectangleStartsAtItsAnchors) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& parent = MakeParent(canvas);  // pivot at its corner, so anchors and pivot differ
  RectTransform& child = CreateUiObject("Child", &parent);
  EXPECT_EQ(child.AnchoredPosition(), glm::vec2(0));
  // Default anchors are the parent's middle: 540 + 500 and 960 + 250.
  EXPECT_EQ(glm::vec2(child.Position()), glm::vec2(1040, 1210));
}

TEST_F(RectTransformTest, WritingTheWorldPositionMovesTheAnchoredPosition) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& parent = MakeParent(canvas);
  RectTransform& child = MakeRect("Child", parent, {0, 0}, {50, 50});
  child.SetPosition({1100, 1300, 0});  // as a tween of the world position does
  // The anchor point is (1040, 1210), so the world position (1100, 1300) is an offset of (60, 90).
  EXPECT_EQ(child.AnchoredPosition(), glm::vec2(60, 90));
  // Writing x alone must leave the y of 90 in place, hence the unchanged 1300 below.
  child.SetAnchoredPositionX(-60);
  EXPECT_EQ(glm::vec2(child.Position()), glm::vec2(980, 1300));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheLayout) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& a = MakeParent(canvas);
  // Centred at (240, 560) and reaching 100 each way, so its top-right corner, the child's anchor
  // after the move, is (340, 660).
  RectTransform& b = MakeRect("B", canvas, {-300, -400}, {200, 200});
  struct Case {
    const char* name;
    bool keepWorld;
  };
  for (const Case c : {Case{"keep world", true}, Case{"keep layout", false}}) {
    RectTransform& child = MakeRect(c.name, a, {30, 40}, {60, 80}, {1, 1});
    const glm::vec3 world = child.Position();
    child.SetParent(&b, c.keepWorld);
    if (c.keepWorld) {
      EXPECT_EQ(child.Position(), world) << c.name;
    } else {
      EXPECT_EQ(child.AnchoredPosition(), glm::vec2(30, 40)) << c.name;
      EXPECT_EQ(glm::vec2(child.Position()), glm::vec2(540 - 300 + 100 + 30, 960 - 400 + 100 + 40)) << c.name;
    }
    // Both anchors are the same point, so the new parent's size adds nothing and the child stays
    // 60 x 80 either way.
    EXPECT_EQ(child.Size(), glm::vec2(60, 80)) << c.name;
  }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndTheUiTest) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& parent = MakeParent(canvas);
  RectTransform& bar = CreateUiObject("Bar", &parent);
  bar.SetAnchors({0, 0}, {0.5f, 1});
  // Axis 0 is the width, axis 1 the height. The anchors span 500 x 500 of the parent, so a size of
  // 300 x 100 needs a sizeDelta of (300 - 500, 100 - 500).
  bar.SetSizeWithCurrentAnchors(0, 300);
  bar.SetSizeWithCurrentAnchors(1, 100);
  EXPECT_EQ(bar.Size(), glm::vec2(300, 100));
  EXPECT_EQ(bar.SizeDelta(), glm::vec2(-200, -400));

  GameObject& plain = GameObject::Create("Plain");
  EXPECT_FALSE(IsUiRect(plain.GetTransform()));
  EXPECT_TRUE(IsUiRect(bar));
  plain.AddComponent<Image>();  // a UI component makes it a UI object
  // The transform is fetched again after the component is added, so no reference from before the
  // change is relied on.
  EXPECT_TRUE(IsUiRect(plain.GetTransform()));
}

}  // namespace
}  // namespace widgetstest
