/*
 * Drives a UI by object paths and checks path lookup, taps, holds, swipes, refused gestures and
 * the JSON dump. Two buttons share one name, so the tests must tell them apart by index, and a
 * click counter for each shows where a gesture landed. A gesture runs the frames it needs before
 * it returns, so its effects can be checked right after the call. Its result keeps apart whether
 * the gesture was made and whether it landed on the object asked for.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "WidgetsFixture.h"
#include "platform/core/Clock.h"

namespace widgetstest {
namespace {

class AutomationTest : public WidgetsTest {
 protected:
  // Works on the fixture's runtime, so its gestures advance the same frame count and clock that
  // the tests read.
  Automation ui{runtime};
  // Handed to MakeButton, whose buttons count their clicks here; they must live as long as the
  // buttons.
  int clicks0 = 0, clicks1 = 0;
  // Both pointers are null until MakeScreen has run.
  Button* first = nullptr;
  Button* second = nullptr;

  // Canvas/PlayScreen/{BuildButton, BuildButton, Title}
  void MakeScreen() {
    RectTransform& canvas = MakeCanvas();
    RectTransform& screen = CreateUiObject("PlayScreen", &canvas);
    // Anchors at opposite corners with no extra size stretch the screen over the whole canvas, so
    // child offsets count from the screen's centre.
    screen.SetAnchors({0, 0}, {1, 1});
    screen.SetSizeDelta({0, 0});
    first = &MakeButton("BuildButton", screen, {-300, 0}, {200, 200}, clicks0);
    // Takes the same name as its sibling on purpose: a path reaches it just with the index [1].
    second = &MakeButton("BuildButton", screen, {300, 0}, {200, 200}, clicks1);
    Text& title = MakeRect("Title", screen, {0, 500}, {600, 100}).GetGameObject().AddComponent<Text>();
    title.SetText("LEVEL <b>3</b>");
  }
};

TEST_F(AutomationTest, PathsFindObjectsAndPathOfFindsThemAgain) {
  MakeScreen();
  GameObject& hidden = CreateUiObject("Hidden", &second->GetTransform()).GetGameObject();
  hidden.SetActive(false);
  MakeCanvas("Canvas");  // a second root of the same name

  struct Case {
    const char* path;
    const GameObject* expected;
  };
  // The index counts siblings of the same name from 0, and leaving it out means 0. An index past
  // the end, a malformed or empty one, a missing name and an empty path all give null.
  const std::vector<Case> cases = {
      {"Canvas/PlayScreen/BuildButton", &first->GetGameObject()},
      {"/Canvas/PlayScreen/BuildButton[0]", &first->GetGameObject()},
      {"Canvas/PlayScreen/BuildButton[1]", &second->GetGameObject()},
      {"Canvas/PlayScreen/BuildButton[1]/Hidden", &hidden},  // inactive objects are found
      {"Canvas/PlayScreen/BuildButton[2]", nullptr},
      {"Canvas/PlayScreen/BuildButton[x]", nullptr},
      {"Canvas/PlayScreen/BuildButton[]", nullptr},
      {"Canvas/Missing", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(Automation::Find(c.path), c.expected) << c.path;

  // Round trip: the path made for an object must lead back to that very object, so same-named
  // siblings and roots need distinct paths.
  const Scene& scene = *world.Scenes().GetSceneByName("Test");
  for (const GameObject* go : world.ObjectsInHierarchyOrder(scene))
    EXPECT_EQ(Automation::Find(Automation::PathOf(*go)), go) << Automation::PathOf(*go);
  EXPECT_EQ(Automation::PathOf(*scene.RootObjects()[1]), "Canvas[1]");
}

TEST_F(AutomationTest, TapGoesThroughThePointerRules) {
  MakeScreen();
  AutomationResult r = ui.Tap("Canvas/PlayScreen/BuildButton[1]");
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.onTarget);
  EXPECT_EQ(r.hitPath, "Canvas/PlayScreen/BuildButton[1]");
  EXPECT_EQ(clicks1, 1);
  EXPECT_EQ(clicks0, 0);

  // Covered by a lock: the tap is made, lands on the lock, and says so.
  RectTransform& lock = CreateUiObject("UIRaycastLock", &first->GetTransform().Parent()->GetTransform());
  lock.SetAnchors({0, 0}, {1, 1});
  lock.SetSizeDelta({0, 0});
  // Fully transparent, yet it still takes the press: blocking does not depend on being visible.
  lock.GetGameObject().AddComponent<Image>().SetColor(Color::Clear());
  r = ui.Tap(first->GetGameObject());
  EXPECT_TRUE(r.ok);
  EXPECT_FALSE(r.onTarget);
  EXPECT_EQ(r.hitPath, "Canvas/PlayScreen/UIRaycastLock");
  EXPECT_EQ(clicks0, 0);

  // The first button sits 300 left of the centre (540, 960), so this is its middle, given as
  // screen pixels instead of a path.
  r = ui.TapAt({540 - 300, 960});
  EXPECT_EQ(r.hitPath, "Canvas/PlayScreen/UIRaycastLock");
}

TEST_F(AutomationTest, GesturesOnObjectsThatCannotBeTouchedAreRefused) {
  MakeScreen();
  first->GetGameObject().SetActive(false);
  // The centre lands at x = 540 + 2000 = 2540, far beyond the 1080-pixel width.
  AsRect(second->GetTransform())->SetAnchoredPosition({2000, 0});
  GameObject::Create("NotUi");
  struct Case {
    const char* path;
    const char* error;
  };
  // The first button is found though inactive, so its refusal names the real reason, and the
  // second one keeps its index [1].
  for (const Case c :
       {Case{"Canvas/Nope", "no object at \"Canvas/Nope\""},
        Case{"Canvas/PlayScreen/BuildButton", "\"Canvas/PlayScreen/BuildButton\" is not active"},
        Case{"Canvas/PlayScreen/BuildButton[1]", "\"Canvas/PlayScreen/BuildButton[1]\" is off the screen"},
        Case{"NotUi", "\"NotUi\" is not a UI object"}}) {
    // An unchanged frame count shows that the refusal comes before any touch input is fed.
    const std::int64_t frames = runtime.FramesRun();
    const AutomationResult r = ui.Tap(c.path);
    EXPECT_FALSE(r.ok) << c.path;
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(runtime.FramesRun(), frames) << "nothing was fed";
    EXPECT_FALSE(ui.Hold(c.path, 1.0f).ok);
  }
  EXPECT_EQ(clicks0 + clicks1, 0);
}

TEST_F(AutomationTest, HoldKeepsTheFingerDownForTheGameTime) {
  // Sits on the button's own object and notes the game time of press and release; -1 means the
  // event has not come.
  struct Timer : Component, IPointerDownHandler, IPointerUpHandler {
    double down = -1, up = -1;
    void OnPointerDown(PointerEventData&) override { down = platform::core::GetClock().TimeSinceStart(); }
    void OnPointerUp(PointerEventData&) override { up = platform::core::GetClock().TimeSinceStart(); }
  };
  MakeScreen();
  Timer& timer = first->GetGameObject().AddComponent<Timer>();
  ASSERT_TRUE(ui.Hold("Canvas/PlayScreen/BuildButton", 2.0f));
  // The release arrives one frame after the held time is over, hence the extra frame delta.
  EXPECT_NEAR(timer.up - timer.down, 2.0 + ui.FrameDelta(), 1e-3);
  EXPECT_EQ(clicks0, 1) << "released over the button";
}

TEST_F(AutomationTest, SwipeDragsTheFingerAcrossFrames) {
  MakeScreen();
  Recorder& recorder = first->GetGameObject().AddComponent<Recorder>(log, "b");
  // The swipe starts on the first button and ends on the second, so the result's target is the
  // second one.
  const AutomationResult r = ui.Swipe("Canvas/PlayScreen/BuildButton", "Canvas/PlayScreen/BuildButton[1]", 0.1f);
  EXPECT_TRUE(r.ok && r.onTarget);
  EXPECT_EQ(log.front(), "b:down");
  EXPECT_EQ(log[1], "b:begin-drag");
  EXPECT_EQ(log.back(), "b:end-drag");
  EXPECT_EQ(recorder.dragOver.back(), "BuildButton");  // the second button, under the finger at the end
  // The press began on one button and ended over the other, so neither counts a click.
  EXPECT_EQ(clicks0 + clicks1, 0);
}

TEST_F(AutomationTest, DumpListsTheVisibleTree) {
  MakeScreen();
  second->SetInteractable(false);
  // The popup has a child so that the last check can tell a skipped subtree from one that was
  // empty anyway.
  GameObject& hidden = CreateUiObject("Popup", &first->GetTransform().Parent()->GetTransform()).GetGameObject();
  CreateUiObject("Inside", &hidden.GetTransform());
  hidden.SetActive(false);

  const nlohmann::json dump = nlohmann::json::parse(Automation::DumpUi());
  EXPECT_EQ(dump["screen"]["width"], 1080);
  ASSERT_EQ(dump["canvases"].size(), 1u);
  const nlohmann::json& canvas = dump["canvases"][0];
  EXPECT_EQ(canvas["path"], "Canvas");
  const nlohmann::json& screen = canvas["children"][0];
  // Two buttons, the title and the popup, listed in the order they were created.
  ASSERT_EQ(screen["children"].size(), 4u);
  const nlohmann::json& a = screen["children"][0];
  const nlohmann::json& b = screen["children"][1];
  const nlohmann::json& title = screen["children"][2];
  const nlohmann::json& popup = screen["children"][3];
  EXPECT_EQ(a["path"], "Canvas/PlayScreen/BuildButton");
  EXPECT_EQ(a["interactable"], true);
  EXPECT_EQ(b["path"], "Canvas/PlayScreen/BuildButton[1]");
  EXPECT_EQ(b["interactable"], false);
  EXPECT_EQ(b["components"], (nlohmann::json{"Image", "Button"}));
  // The centre is (540 + 300, 960) = (840, 960); taking off half of 200 gives the corner (740,
  // 860).
  EXPECT_EQ(b["rect"], (nlohmann::json{{"x", 740}, {"y", 860}, {"width", 200}, {"height", 200}}));
  // The text is dumped as it was set, markup included.
  EXPECT_EQ(title["text"], "LEVEL <b>3</b>");
  EXPECT_EQ(popup["active"], false);
  EXPECT_TRUE(popup["children"].empty()) << "an inactive object is listed without its children";
}

}  // namespace
}  // namespace widgetstest
