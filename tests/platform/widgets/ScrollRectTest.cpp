/*
 * Checks how a scroll view moves its content: by a normalized position, the mouse wheel, a drag,
 * inertia after a release and the spring at the edges. Every test first builds the same list and
 * then reads the content's anchored y, which is 0 with the top shown and grows as the list scrolls
 * down. Touch and wheel input goes through the event system and takes effect in the frame run
 * after it. Because the position carries over from step to step, the steps within a test depend on
 * their order.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class ScrollRectTest : public WidgetsTest {
 protected:
  // Plain pointers into the fixture's world, null until MakeList has run.
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;

  // A vertical list: a 600 x 600 viewport (screen y 660..1260) with a content anchored at its top.
  void MakeList(float contentHeight) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& root = MakeRect("Scroll", canvas, {0, 0}, {600, 600});
    // The viewport and content draw nothing, so this image is what a press on an empty part of the
    // list can hit.
    root.GetGameObject().AddComponent<Image>();
    scroll = &root.GetGameObject().AddComponent<ScrollRect>();
    viewport = &CreateUiObject("Viewport", &root);
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->SetSizeDelta({0, 0});
    content = &MakeRect("Content", *viewport, {0, 0}, {600, contentHeight}, {0.5f, 1.0f});
    // Pivot and anchor both lie on the viewport's top edge, so the content's height grows
    // downwards and its anchored y equals the distance scrolled.
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0, 0});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
  }
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  MakeList(2000);
  struct Case {
    float position;
    float contentY;  // anchored y of the content's top
  };
  // The hidden part is 2000 - 600 = 1400, and y = (1 - position) * 1400; a position of 0.25 gives
  // 1050.
  for (const Case c : {Case{1.0f, 0.0f}, Case{0.0f, 1400.0f}, Case{0.5f, 700.0f}, Case{0.25f, 1050.0f}}) {
    scroll->SetVerticalNormalizedPosition(c.position);
    EXPECT_NEAR(content->AnchoredPosition().y, c.contentY, 1e-2f) << c.position;
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.position, 1e-4f) << c.position;
  }
  // Not scrollable horizontally: nothing moves, and the content is aligned to the left edge.
  scroll->SetHorizontalNormalizedPosition(0.7f);
  EXPECT_EQ(content->AnchoredPosition().x, 0.0f);
  EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
}

// Setting a position has to bring the pending layout up to date first. Computed from the old,
// empty content there would be nothing to scroll; with ten rows of 200 the height is 2000 and the
// bottom lies at 1400.
TEST_F(ScrollRectTest, APositionSetInTheFrameTheListWasFilledSeesTheNewContent) {
  MakeList(0);
  auto& group = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(0);
  content->GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  Frames(1);
  for (int i = 0; i < 10; ++i) MakeRect("Row" + std::to_string(i), *content, {0, 0}, {600, 200});
  scroll->SetVerticalNormalizedPosition(0.0f);  // no frame in between
  EXPECT_NEAR(content->Size().y, 2000.0f, 1e-3f);
  EXPECT_NEAR(content->AnchoredPosition().y, 1400.0f, 1e-2f);
}

TEST_F(ScrollRectTest, TheMouseWheelOverTheViewScrollsWithinTheEdges) {
  MakeList(2000);  // the content's top from 0 (top shown) to 1400 (bottom shown)
  int clicks = 0;
  MakeButton("Row", *content, {0, -100}, {600, 200}, clicks);  // under the mouse: its scroll view takes it
  struct Case {
    const char* name;
    glm::vec2 mouse;
    glm::vec2 steps;
    float contentY;  // the content's top afterwards, from the top shown
  };
  // The rows run in order on one list, each starting where the last one ended. A step is 150
  // units. In the sideways row the larger of the two axes counts alone: 1400 - 2 * 150 = 1100, and
  // the 0.5 is not added.
  const Case cases[] = {
      {"a step down shows what lies below", {540, 1160}, {0, -1}, 150},
      {"a step up shows what lies above", {540, 1160}, {0, 1}, 0},
      {"never past the top", {540, 1160}, {0, 3}, 0},
      {"never past the bottom", {540, 1160}, {0, -100}, 1400},
      {"right counts as up on a vertical list", {540, 1160}, {2, 0.5f}, 1100},
      {"over no UI nothing moves", {100, 100}, {0, -1}, 1100},
  };
  for (const Case& c : cases) {
    input().MouseMove(c.mouse);
    input().MouseWheel(c.steps);
    Frames(1);
    EXPECT_NEAR(content->AnchoredPosition().y, c.contentY, 1e-3f) << c.name;
  }
  EXPECT_EQ(clicks, 0);

  // The list stands at 1100 here, away from both edges, so a step up would show if it were taken.
  scroll->SetEnabled(false);
  input().MouseMove({540, 1160});
  input().MouseWheel({0, 1});
  Frames(1);
  EXPECT_NEAR(content->AnchoredPosition().y, 1100, 1e-3f) << "a disabled scroll view stands still";

  // A horizontal pager takes the vertical wheel as its only direction.
  scroll->SetEnabled(true);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  // The content becomes wider than the viewport, 2000 against 600, to leave room to move sideways.
  content->SetSizeDelta({2000, 2000});
  content->SetAnchoredPosition({0, 1100});
  input().MouseWheel({0, -1});
  Frames(1);
  EXPECT_NEAR(content->AnchoredPosition().x, 150, 1e-3f) << "down goes back: the content moves right";
}

TEST_F(ScrollRectTest, ContentPulledPastAnEdgeResistsAndSpringsBack) {
  MakeList(2000);
  const glm::vec2 p{540, 900};
  Down(p);
  // The first move only gets the drag going; the content follows from this point on, so the next
  // move counts as a pull of 200.
  MoveTo(p + glm::vec2(0, -20));
  MoveTo(p + glm::vec2(0, -220));  // pulling the top of the list down by 200
  const float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -200.0f) << "past the edge the content follows with resistance";
  Up(p + glm::vec2(0, -220));
  // The spring needs frames to work, and it approaches the edge gradually, hence the tolerance.
  Frames(60);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, AFlungListGlidesOnUntilStopped) {
  // Long enough, and started in its middle, that neither edge can affect the glide.
  MakeList(20000);
  scroll->SetVerticalNormalizedPosition(0.5f);
  const float start = content->AnchoredPosition().y;
  const glm::vec2 p{540, 700};
  Down(p);
  // Five moves of 40 px, of which the first starts the drag, leave 4 * 40 = 160 px of scrolling.
  // Spreading them over frames also gives the release a speed.
  for (int i = 1; i <= 5; ++i) MoveTo(p + glm::vec2(0, 40.0f * i));
  const float released = content->AnchoredPosition().y;
  EXPECT_NEAR(released - start, 160.0f, 0.1f);  // from where the drag began, 40 px up
  Up(p + glm::vec2(0, 200));
  Frames(10);
  const float glided = content->AnchoredPosition().y;
  EXPECT_GT(glided, released + 50.0f) << "inertia carries the list on";
  const float speed = scroll->Velocity().y;
  Frames(10);
  EXPECT_LT(scroll->Velocity().y, speed) << "and slows down";
  scroll->StopMovement();
  const float stopped = content->AnchoredPosition().y;
  Frames(5);
  EXPECT_EQ(content->AnchoredPosition().y, stopped);

  // A new press stops a gliding list at once.
  Down(p);
  Up(p + glm::vec2(0, 100));
  Frames(2);
  Down(p);
  // Read after the press has had its own frame, so the comparison covers just the frames that
  // follow.
  const float pressed = content->AnchoredPosition().y;
  Frames(5);
  EXPECT_EQ(content->AnchoredPosition().y, pressed);
  Up(p);
}

TEST_F(ScrollRectTest, ADisabledScrollViewIgnoresDragsAndStandsStill) {
  MakeList(2000);
  scroll->SetEnabled(false);
  PointerEventData e;
  e.position = {540, 900};
  // The handlers are called directly first, so the scroll view itself has to refuse the drag; the
  // touches after that take the normal way through the event system.
  scroll->OnBeginDrag(e);
  e.position = {540, 1100};
  scroll->OnDrag(e);
  scroll->OnEndDrag(e);
  EXPECT_EQ(content->AnchoredPosition().y, 0.0f);
  Down({540, 900});
  MoveTo({540, 1100});
  Up({540, 1100});
  EXPECT_EQ(content->AnchoredPosition().y, 0.0f);
  scroll->SetEnabled(true);
  Down({540, 900});
  // The drag starts at 950, which leaves 150 px of movement and a clear margin over the 100
  // expected.
  MoveTo({540, 950});
  MoveTo({540, 1100});
  Up({540, 1100});
  EXPECT_GT(content->AnchoredPosition().y, 100.0f);
}

}  // namespace
}  // namespace widgetstest
