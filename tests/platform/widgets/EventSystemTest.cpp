/*
 * Plays touches through the widget event system and checks which object gets the press, drag,
 * click or cancel. The tests build a small canvas, feed touches in through the fixture, mostly
 * with Down, MoveTo and Up, and read the outcome from click counters, raycast results or the log
 * that Recorder components fill in the order their handlers run. An object placed at the canvas's
 * {0, 0} lands on screen {540, 960} with y pointing up, and the other expected positions are
 * worked out from that centre.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class EventSystemTest : public WidgetsTest {};

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOverTheSameButton) {
  RectTransform& canvas = MakeCanvas();
  int clicksA = 0, clicksB = 0;
  Button& a = MakeButton("A", canvas, {-200, 0}, {200, 200}, clicksA);
  Button& b = MakeButton("B", canvas, {200, 0}, {200, 200}, clicksB);
  // A and B are centred at x 340 and 740 and reach 100 px to either side, so {100, 100} lies
  // outside both.
  const glm::vec2 pa = Centre(a), pb = Centre(b), nowhere{100, 100};

  struct Case {
    const char* name;
    std::vector<glm::vec2> path;  // down at the first point, moves, up at the last
    int expectedA, expectedB;
  };
  const std::vector<Case> cases = {
      {"press and release on A", {pa, pa}, 1, 0},
      {"press on A, release on B", {pa, pb}, 0, 0},
      {"press on A, release on nothing", {pa, nowhere}, 0, 0},
      {"press on nothing, release on A", {nowhere, pa}, 0, 0},
      {"press on A, wander off and back (no drag handler)", {pa, pb, nowhere, pa}, 1, 0},
  };
  for (const Case& c : cases) {
    clicksA = clicksB = 0;
    Down(c.path.front());
    // Only the points between the first and the last become moves: a two-point path goes from
    // press to release without one, while the wandering path gets two.
    for (std::size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(c.path[i]);
    Up(c.path.back());
    EXPECT_EQ(clicksA, c.expectedA) << c.name;
    EXPECT_EQ(clicksB, c.expectedB) << c.name;
  }
}

TEST_F(EventSystemTest, TheTopmostTargetTakesThePress) {
  // Order: canvases by sort order (the later canvas is below here), then siblings (later on top).
  RectTransform& top = MakeCanvas("Top", 5);
  // Created last and given the largest button, yet its sort order 0 puts it below the canvas with
  // 5. The counter onTop belongs to this button, so it has to stay at zero.
  RectTransform& bottom = MakeCanvas("Bottom", 0);
  int under = 0, over = 0, onTop = 0;
  MakeButton("Under", top, {0, 0}, {400, 400}, under);
  MakeButton("Over", top, {0, 0}, {200, 200}, over);
  MakeButton("OtherCanvas", bottom, {0, 0}, {600, 600}, onTop);

  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  EXPECT_EQ(onTop, 0);

  // x is 690: "Over" ends at 640 and "Under" at 740.
  Down({540 + 150, 960});  // outside "Over", inside "Under"
  Up({540 + 150, 960});
  EXPECT_EQ(under, 1);

  const std::vector<RaycastResult> all = RaycastAll({540, 960});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject->GetName(), "Over");
  EXPECT_EQ(all[1].gameObject->GetName(), "Under");
  EXPECT_EQ(all[2].gameObject->GetName(), "OtherCanvas");
}

TEST_F(EventSystemTest, PressBubblesToTheNearestHandlerAndAChildButtonTakesTheClick) {
  RectTransform& canvas = MakeCanvas();
  Image& panel = MakeImage("Panel", canvas, {0, 0}, {800, 800});
  panel.GetGameObject().AddComponent<Recorder>(log, "panel");  // a view-wide click receiver
  int clicks = 0;
  Button& child = MakeButton("Claim", panel.GetTransform(), {0, 0}, {200, 200}, clicks);
  Image& label = MakeImage("Label", child.GetTransform(), {0, 0}, {100, 50});

  Down(Centre(label));  // the label is hit; the press bubbles to the button
  Up(Centre(label));
  EXPECT_EQ(clicks, 1);
  // The message is only evaluated when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();

  // x is 840: the panel reaches 940, the child button only 640. With no button in the way, the
  // panel's own recorder gets the whole click.
  Down({540 + 300, 960});  // on the panel only
  Up({540 + 300, 960});
  EXPECT_EQ(log, (Log{"panel:down", "panel:up", "panel:click"}));
}

TEST_F(EventSystemTest, ANonInteractableButtonStillBlocksWhatIsBeneath) {
  RectTransform& canvas = MakeCanvas();
  int below = 0, blocked = 0;
  MakeButton("Below", canvas, {0, 0}, {400, 400}, below);
  Button& over = MakeButton("Over", canvas, {0, 0}, {400, 400}, blocked);
  over.SetInteractable(false);

  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(blocked, 0);
  EXPECT_EQ(below, 0);

  over.SetInteractable(true);
  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(blocked, 1);
}

TEST_F(EventSystemTest, DragBeginsAtTheThresholdAndReleaseComesBeforeClickBeforeEndDrag) {
  RectTransform& canvas = MakeCanvas();
  Image& target = MakeImage("Target", canvas, {0, 0}, {600, 600});
  target.GetGameObject().AddComponent<Recorder>(log, "t");
  const glm::vec2 p{540, 960};

  Down(p);
  MoveTo(p + glm::vec2(6, 0));
  MoveTo(p + glm::vec2(9.9f, 0));  // under the default 10 px
  EXPECT_EQ(log, (Log{"t:down"}));
  // Exactly 10 px is enough, so the threshold is inclusive. This one move gives both begin-drag
  // and the first drag, which is why two moves leave two drag entries.
  MoveTo(p + glm::vec2(0, 10));  // 10 px from the press point
  MoveTo(p + glm::vec2(0, 30));
  Up(p + glm::vec2(0, 30));
  // One object takes press and drag: the click survives the drag.
  EXPECT_EQ(log, (Log{"t:down", "t:begin-drag", "t:drag", "t:drag", "t:up", "t:click", "t:end-drag"}));
}

TEST_F(EventSystemTest, AScrollViewTakesTheDragOfAChildButtonAndTheClickIsOff) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& view = MakeRect("Scroll", canvas, {0, 0}, {600, 600});
  view.GetGameObject().AddComponent<Image>();
  ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  RectTransform& content = MakeRect("Content", view, {0, 0}, {600, 2000}, {0.5f, 1.0f});
  content.SetPivot({0.5f, 1.0f});
  content.SetAnchoredPosition({0, 0});
  scroll.SetContent(&content);
  scroll.SetHorizontal(false);
  int clicks = 0;
  Button& item = MakeButton("Item", content, {0, -150}, {500, 200}, clicks);
  AsRect(item.GetTransform())->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});  // 150 below the content's top
  const glm::vec2 p = Centre(item);
  // Without this check, zero clicks at the end could merely mean that the press missed the button.
  ASSERT_EQ(Raycast(p).gameObject, &item.GetGameObject());

  Down(p);
  EXPECT_TRUE(item.IsPressed());
  MoveTo(p + glm::vec2(0, 40));
  EXPECT_FALSE(item.IsPressed()) << "the press is released when the scroll view takes the drag";
  MoveTo(p + glm::vec2(0, 100));
  // The move to 40 starts the drag without scrolling; the one to 100 then scrolls by 100 - 40 =
  // 60.
  EXPECT_NEAR(content.AnchoredPosition().y, 60.0f, 0.01f);  // from where the drag began
  // The release is over the button at its scrolled place, so the missing click is due to the drag
  // and not to a release elsewhere.
  Up(Centre(item));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(EventSystemTest, AForwardingHoldDetectorScrollsTheListAndKeepsItsClick) {
  // A hold detector on a build button in a horizontal list passes its drags on to the list.
  RectTransform& canvas = MakeCanvas();
  RectTransform& view = MakeRect("Scroll", canvas, {0, 0}, {600, 600});  // screen x 240..840
  view.GetGameObject().AddComponent<Image>();
  ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  RectTransform& content = MakeRect("Content", view, {-500, 0}, {2000, 600}, {0.0f, 0.5f});
  content.SetPivot({0.0f, 0.5f});
  content.SetAnchoredPosition({-500, 0});
  scroll.SetContent(&content);
  scroll.SetVertical(false);
  int clicks = 0;
  Button& button = MakeButton("Build", content, {650, 0}, {200, 200}, clicks);
  AsRect(button.GetTransform())->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  AsRect(button.GetTransform())->SetAnchoredPosition({650, 0});
  Recorder& detector = button.GetGameObject().AddComponent<Recorder>(log, "hold");
  // The recorder sits on the button's own object, so press and drag have the same taker and the
  // click is kept, unlike in the scroll view test above, where the drag goes to another object.
  detector.forwardDragsTo = &scroll;
  const glm::vec2 p = Centre(button);
  // The view's left edge is at 240, the content starts 500 to the left of it at -260, and the
  // button's centre is 650 further on: 390.
  ASSERT_NEAR(p.x, 390.0f, 0.01f);

  Down(p);
  MoveTo(p + glm::vec2(20, 0));   // the drag begins here; the list starts following
  MoveTo(p + glm::vec2(300, 0));  // the list (and the button on it) moved 280
  // -500 + (300 - 20) = -220. The button's centre is now at 670, so the release at 690 falls
  // within its 570..770.
  EXPECT_NEAR(content.AnchoredPosition().x, -220.0f, 0.01f);
  Up(p + glm::vec2(300, 0));
  EXPECT_EQ(log,
            (Log{"hold:down", "hold:begin-drag", "hold:drag", "hold:drag", "hold:up", "hold:click", "hold:end-drag"}));
  EXPECT_EQ(clicks, 1) << "released over the button that took both the press and the drag";
  // The raycast of a move is taken before the list follows that move: at the second drag the finger
  // was already past the button's old place.
  EXPECT_EQ(detector.dragOver, (std::vector<std::string>{"Build", "Scroll"}));
  EXPECT_FALSE(scroll.IsDragging());
}

TEST_F(EventSystemTest, TheCurrentRaycastFollowsTheFingerDuringADrag) {
  RectTransform& canvas = MakeCanvas();
  Image& a = MakeImage("A", canvas, {-300, 0}, {200, 200});
  MakeImage("B", canvas, {300, 0}, {200, 200});
  Recorder& recorder = a.GetGameObject().AddComponent<Recorder>(log, "a");
  const glm::vec2 pa = Centre(a);

  Down(pa);
  // A spans x 140..340 and B 740..940; the finger goes through 260, 540 and 840, then back to 240.
  // A move that hits nothing is recorded as an empty name.
  MoveTo(pa + glm::vec2(20, 0));   // still on A
  MoveTo(pa + glm::vec2(300, 0));  // between A and B: nothing
  MoveTo(pa + glm::vec2(600, 0));  // on B
  MoveTo(pa);                      // back on A
  Up(pa);
  EXPECT_EQ(recorder.dragOver, (std::vector<std::string>{"A", "", "B", "A"}));
}

TEST_F(EventSystemTest, CancelReachesThePressTargetWithoutReleaseOrClick) {
  RectTransform& canvas = MakeCanvas();
  Image& target = MakeImage("Target", canvas, {0, 0}, {400, 400});
  target.GetGameObject().AddComponent<Recorder>(log, "t");
  const glm::vec2 p{540, 960};

  struct Case {
    const char* name;
    std::function<void()> cancel;
    Log expected;
  };
  const std::vector<Case> cases = {
      {"cancelled touch",
       [&] {
         // The touch cancel arrives as input, so a frame has to run before the event system can
         // act on it; the other cases call CancelAll directly.
         input().TouchCancel(0);
         Frames(1);
       },
       {"t:down", "t:cancel"}},
      {"back key", [&] { events.CancelAll(); }, {"t:down", "t:cancel"}},
      {"back key during a drag",
       [&] {
         // 40 px is past the drag threshold, so the cancel also has an open drag to close, and
         // end-drag follows it.
         MoveTo(p + glm::vec2(40, 0));
         events.CancelAll();
       },
       {"t:down", "t:begin-drag", "t:drag", "t:cancel", "t:end-drag"}},
  };
  for (const Case& c : cases) {
    log.clear();
    Down(p);
    c.cancel();
    Up(p);  // a later lift of a cancelled press does nothing
    Frames(1);
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(EventSystemTest, SwitchingThePressedObjectOffCancelsThePress) {
  RectTransform& canvas = MakeCanvas();
  Image& panel = MakeImage("Panel", canvas, {0, 0}, {800, 800});
  panel.GetGameObject().AddComponent<Recorder>(log, "panel");
  int clicks = 0;
  Button& button = MakeButton("Button", panel.GetTransform(), {0, 0}, {200, 200}, clicks);
  button.GetGameObject().AddComponent<Recorder>(log, "button");
  const glm::vec2 p = Centre(button);

  Down(p);
  button.GetGameObject().SetActive(false);
  // The frame passes while the button is off. It is on again before the release, so the release
  // lands on an active button and still must not click.
  Frames(1);
  button.GetGameObject().SetActive(true);
  Up(p);
  EXPECT_EQ(clicks, 0);
  // The button is off, so the cancel bubbles to the nearest active handler above it.
  EXPECT_EQ(log, (Log{"button:down", "panel:cancel"}));
}

TEST_F(EventSystemTest, AnInputLockCatchesEveryTouch) {
  RectTransform& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Button", canvas, {0, 0}, {300, 300}, clicks);
  RectTransform& lock = CreateUiObject("UIRaycastLock", &canvas);
  // Anchors from corner to corner with no size delta stretch the lock over the whole canvas, and
  // as a later sibling it lies in front of the button. Its clear colour does not keep it from
  // being hit.
  lock.SetAnchors({0, 0}, {1, 1});
  lock.SetSizeDelta({0, 0});
  lock.GetGameObject().AddComponent<Image>().SetColor(Color::Clear());

  Down(Centre(button));
  Up(Centre(button));
  EXPECT_EQ(clicks, 0);
  for (const glm::vec2 p : {glm::vec2(0, 0), glm::vec2(1080, 1920), glm::vec2(540, 960), glm::vec2(3, 1900)})
    EXPECT_TRUE(IsPointerOverUI(p)) << p.x << "," << p.y;

  lock.GetGameObject().SetActive(false);
  EXPECT_FALSE(IsPointerOverUI({3, 1900}));
  Down(Centre(button));
  Up(Centre(button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APanelScaledToNothingTakesNoTouch) {
  RectTransform& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Button", canvas, {0, 0}, {400, 400}, clicks);
  Image& panel = MakeImage("SettingsPanel", canvas, {0, 0}, {400, 400});
  panel.GetTransform().SetLocalScale({0, 1, 1});  // closed by a scale tween
  // The panel is the later sibling and has the same size, so at normal scale it would take this
  // hit. A zero scale on x alone leaves it no area.
  EXPECT_EQ(Raycast({540, 960}).gameObject, &button.GetGameObject());
  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ARotatedGraphicIsHitWhereItIsDrawn) {
  RectTransform& canvas = MakeCanvas();
  Image& wheel = MakeImage("Wheel", canvas, {0, 0}, {200, 200});
  wheel.GetTransform().SetLocalEulerAngles({0, 0, 45});  // a diamond with half-diagonal 141
  struct Case {
    glm::vec2 offset;
    bool hit;
  };
  // {90, 90} lies inside the unrotated square, which reaches 100 each way, but 90 + 90 = 180
  // exceeds the diamond's 141. {0, 130} is the reverse: outside the square, inside the diamond.
  for (const Case c :
       {Case{{0, 0}, true}, Case{{0, 130}, true}, Case{{-130, 0}, true}, Case{{90, 90}, false}, Case{{0, 150}, false}})
    EXPECT_EQ(IsPointerOverUI(glm::vec2(540, 960) + c.offset), c.hit) << c.offset.x << "," << c.offset.y;
}

TEST_F(EventSystemTest, IsPointerOverUiByFinger) {
  RectTransform& canvas = MakeCanvas();
  MakeImage("Panel", canvas, {0, 0}, {200, 200});
  input().TouchDown(3, {540, 960});
  input().TouchDown(4, {10, 10});
  Frames(1);
  EXPECT_TRUE(events.IsPointerOverUI(3));
  EXPECT_FALSE(events.IsPointerOverUI(4));
  // Finger 5 was not put down, and an unknown finger gives false.
  EXPECT_FALSE(events.IsPointerOverUI(5));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  struct Thrower : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  RectTransform& canvas = MakeCanvas();
  Image& target = MakeImage("Target", canvas, {0, 0}, {400, 400});
  // The exception must neither keep the press from the recorder on the same object nor spoil the
  // release and click that follow.
  target.GetGameObject().AddComponent<Thrower>();
  target.GetGameObject().AddComponent<Recorder>(log, "t");
  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(log, (Log{"t:down", "t:up", "t:click"}));
}

}  // namespace
}  // namespace widgetstest
