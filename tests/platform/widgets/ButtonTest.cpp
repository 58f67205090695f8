/*
 * Checks a button's listeners and subclass hooks, the conditions under which it clicks, and the
 * tint its image shows. The tests touch the screen at the button's place, then read counters
 * raised by listeners or the colour in a freshly built draw list. Tints fade over time, so frames
 * must run between a change of state and the check of its final colour.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class ButtonTest : public WidgetsTest {};

// A button with its own click event, wired in its creation hook and unwired in its destroy hook.
class EventButton : public Button {
 public:
  platform::Event<> Click;

 protected:
  // The override replaces the base hook, so it has to call it; the listener is added after that.
  void Awake() override {
    Button::Awake();
    onClick.Add(this, &EventButton::OnClick);
  }
  void OnDestroy() override {
    Button::OnDestroy();
    // Removal names the same object and method pair that was added, so no token has to be kept.
    onClick.Remove(this, &EventButton::OnClick);
  }

 private:
  void OnClick() { Click.Raise(); }
};

TEST_F(ButtonTest, ListenersComeAndGoAndSubclassHooksRun) {
  RectTransform& canvas = MakeCanvas();
  Image& image = MakeImage("Button", canvas, {0, 0}, {200, 200});
  EventButton& button = image.GetGameObject().AddComponent<EventButton>();
  int events = 0, plain = 0;
  button.Click.Add([&] { ++events; });
  // A lambda has no object and method pair to name it by, so its token is kept for the removal
  // below.
  const platform::EventToken token = button.onClick.Add([&] { ++plain; });

  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(events, 1);
  EXPECT_EQ(plain, 1);

  button.onClick.Remove(token);
  Down({540, 960});
  Up({540, 960});
  // The subclass's own listener still runs after the other one was removed.
  EXPECT_EQ(events, 2);
  EXPECT_EQ(plain, 1);

  Destroy(&image.GetGameObject());
  Frames(1);
  // Once the object is destroyed, nothing at its place takes a raycast.
  EXPECT_FALSE(IsPointerOverUI({540, 960}));
}

TEST_F(ButtonTest, OnlyAnEnabledActiveInteractableButtonClicks) {
  RectTransform& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Button", canvas, {0, 0}, {200, 200}, clicks);
  struct Case {
    const char* name;
    std::function<void(bool)> set;
  };
  const std::vector<Case> cases = {
      {"interactable", [&](bool on) { button.SetInteractable(on); }},
      {"enabled", [&](bool on) { button.SetEnabled(on); }},
      {"parent group interactable",
       [&](bool on) {
         // The first call adds the group and the later call finds it again, so the same group is
         // switched off and on.
         CanvasGroup* g = canvas.GetGameObject().GetComponent<CanvasGroup>();
         if (!g) g = &canvas.GetGameObject().AddComponent<CanvasGroup>();
         g->SetInteractable(on);
       }},
  };
  for (const Case& c : cases) {
    // The counter is shared by the cases, so it starts again from 0 for each.
    clicks = 0;
    c.set(false);
    Down({540, 960});
    Up({540, 960});
    EXPECT_EQ(clicks, 0) << c.name;
    // Undoing the one condition must bring clicks back; a count of exactly 1 also shows that the
    // earlier press left nothing behind.
    c.set(true);
    Down({540, 960});
    Up({540, 960});
    EXPECT_EQ(clicks, 1) << c.name;
  }
  // Switched off between press and release: the press is cancelled, nothing clicks later.
  Down({540, 960});
  button.GetGameObject().SetActive(false);
  Frames(1);
  button.GetGameObject().SetActive(true);
  Up({540, 960});
  // The 1 is left over from the last case above; the cancelled press adds nothing.
  EXPECT_EQ(clicks, 1);
}

// The tint the draw list gives the button's image (white image, so the tint itself), as 0..255.
Color32 Drawn(const Button& button) {
  // Matches the item by instance ID and reads its first corner. A button that is not drawn gives
  // all zeros, which equals none of the tints expected below.
  for (const DrawItem& item : BuildDrawList().items)
    if (item.objectId == button.GetGameObject().GetInstanceID()) return std::get<DrawQuad>(item.content).colors[0];
  return Color32(0, 0, 0, 0);
}

TEST_F(ButtonTest, TheImageShowsNormalPressedAndDisabledTints) {
  RectTransform& canvas = MakeCanvas();
  int clicks = 0;
  Button& button = MakeButton("Buy", canvas, {0, 0}, {300, 150}, clicks);
  const Color32 normal(255, 255, 255, 255), pressed(200, 200, 200, 255), disabled(200, 200, 200, 128);
  Frames(1);
  EXPECT_EQ(Drawn(button), normal);

  input().TouchDown(0, Centre(button));
  runtime.RunFrame(0.05f);  // half the fade
  const Color32 half = Drawn(button);
  // Just the range is checked, so the test does not depend on the exact shape of the fade.
  EXPECT_LT(half.r, 255);
  EXPECT_GT(half.r, 200);
  runtime.RunFrame(0.05f);
  EXPECT_EQ(Drawn(button), pressed);
  Up(Centre(button));
  // Ten frames must outlast the fade, or the tint would still be on its way.
  Frames(10);
  EXPECT_EQ(Drawn(button), normal);
  EXPECT_EQ(clicks, 1);

  struct Case {
    const char* name;
    std::function<void(bool)> make;  // true: make it unavailable, false: undo
  };
  CanvasGroup& group = canvas.GetGameObject().AddComponent<CanvasGroup>();
  const Case cases[] = {
      {"not interactable", [&](bool on) { button.SetInteractable(!on); }},
      {"under a group that allows no interaction", [&](bool on) { group.SetInteractable(!on); }},
  };
  // Each case is undone and checked again, so the next one starts from the normal tint.
  for (const Case& c : cases) {
    c.make(true);
    Frames(10);
    EXPECT_EQ(Drawn(button), disabled) << c.name;
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled) << c.name;
    c.make(false);
    Frames(10);
    EXPECT_EQ(Drawn(button), normal) << c.name;
  }

  // A chosen target graphic takes the tint; without a transition the tint stays as it is.
  Image& icon = MakeImage("Icon", button.GetTransform(), {0, 0}, {50, 50});
  button.SetTargetGraphic(&icon);
  button.SetInteractable(false);
  Frames(10);
  // Read from the icon itself, as the tint now goes there and no longer to the button's own image.
  EXPECT_EQ(icon.Tint(), button.Colors().disabledColor);
  button.SetTransition(Selectable::Transition::None);
  button.SetInteractable(true);
  Frames(10);
  // The button is interactable again, but with no transition nothing replaces the disabled tint.
  EXPECT_EQ(icon.Tint(), button.Colors().disabledColor);
}

}  // namespace
}  // namespace widgetstest
