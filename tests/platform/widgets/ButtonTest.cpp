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
  void Awake() override {
    Button::Awake();
    onClick.Add(this, &EventButton::OnClick);
  }
  void OnDestroy() override {
    Button::OnDestroy();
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
  const platform::EventToken token = button.onClick.Add([&] { ++plain; });

  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(events, 1);
  EXPECT_EQ(plain, 1);

  button.onClick.Remove(token);
  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(events, 2);
  EXPECT_EQ(plain, 1);

  Destroy(&image.GetGameObject());
  Frames(1);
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
         CanvasGroup* g = canvas.GetGameObject().GetComponent<CanvasGroup>();
         if (!g) g = &canvas.GetGameObject().AddComponent<CanvasGroup>();
         g->SetInteractable(on);
       }},
  };
  for (const Case& c : cases) {
    clicks = 0;
    c.set(false);
    Down({540, 960});
    Up({540, 960});
    EXPECT_EQ(clicks, 0) << c.name;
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
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace widgetstest
