#pragma once
// Scripted input for the classifier tests: a game scene with a UI bar over the bottom 200 pixels of a
// 540 x 960 screen, a classifier ticked in the frame's pointer phase, a recorder of everything it
// pushes, and frames that feed touches, the mouse and the wall clock before they run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gameplay/input/BasePlayerInput.h"
#include "gameplay/input/TouchesContainer.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace inputtest {

using game::gameplay::PlayerInputSettings;
using platform::engine::GetInput;
using Gestures = std::vector<std::string>;

inline std::string Vec(const char* kind, glm::vec2 v) {
  char text[64];
  std::snprintf(text, sizeof text, "%s(%g,%g)", kind, v.x, v.y);
  return text;
}

// Writes every gesture it hears as text: "tap(x,y)", "hold(dx,dy)", "swipe(dx,dy)", "zoom(z)", "finished".
class Recorder : public game::gameplay::IInputListener {
 public:
  void OnTap(glm::vec2 p) override { heard.push_back(Vec("tap", p)); }
  void OnInputHold(glm::vec2 d) override { heard.push_back(Vec("hold", d)); }
  void OnSwipe(glm::vec2 s) override { heard.push_back(Vec("swipe", s)); }
  void OnZoom(float z) override {
    char text[32];
    std::snprintf(text, sizeof text, "zoom(%.4f)", z);
    heard.push_back(text);
  }
  void OnInputFinished() override { heard.push_back("finished"); }
  Gestures heard;
};

// One frame of a script: what the platform reports before it, then the frame of `dt` seconds.
struct Frame {
  enum Kind { Down, Move, Up, Cancel, Wheel, WallJump, MouseTo, Press, Release };
  struct Feed {
    Kind kind;
    int finger;
    glm::vec2 value;
  };
  float dt;
  std::vector<Feed> feeds;
};

inline Frame::Feed Down(int f, float x, float y) { return {Frame::Down, f, {x, y}}; }
inline Frame::Feed Move(int f, float x, float y) { return {Frame::Move, f, {x, y}}; }
inline Frame::Feed Up(int f, float x, float y) { return {Frame::Up, f, {x, y}}; }
inline Frame::Feed Cancel(int f) { return {Frame::Cancel, f, {}}; }
// The mouse at (x, y) and the wheel turned by `notches` (carried in the finger slot).
inline Frame::Feed WheelAt(float x, float y, int notches) { return {Frame::Wheel, notches, {x, y}}; }
// The wall clock moved by `seconds` (only the wall clock: game and monotonic time stay).
inline Frame::Feed WallJump(float seconds) { return {Frame::WallJump, 0, {seconds, 0}}; }
// The mouse moved to (x, y); the left button pressed or released there.
inline Frame::Feed MouseTo(float x, float y) { return {Frame::MouseTo, 0, {x, y}}; }
inline Frame::Feed Press(float x, float y) { return {Frame::Press, 0, {x, y}}; }
inline Frame::Feed Release(float x, float y) { return {Frame::Release, 0, {x, y}}; }

template <class TInput>
class InputScene : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Scenes().Register("Game", [](platform::engine::SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Game", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    GetInput().SetScreenSize(540, 960);
    auto& canvas = platform::widgets::CreateUiObject("Canvas", nullptr);
    canvas.GetGameObject().AddComponent<platform::widgets::Canvas>();
    auto& bar = platform::widgets::CreateUiObject("BuildButtons", &canvas);
    bar.GetGameObject().AddComponent<platform::widgets::Image>();
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetSizeDelta({0, 200});
    platform::widgets::Canvas::ForceUpdateCanvases();
    input.Subscribe(recorder);
    runtime.AddHook(platform::engine::FramePhase::Pointer, [this] { input.Tick(); });
  }

  // Cancels whatever finger a case left down, releases the mouse and lets the tap lockout pass, so
  // the next case starts clean.
  void LiftAll() {
    std::vector<Frame::Feed> lift{Release(0, 0)};
    for (int f = 0; f <= game::gameplay::TouchesContainer::MaxTouchesCount; ++f) lift.push_back(Cancel(f));
    Play({{0.5f, lift}, {0.5f, {}}});
  }

  Gestures Play(const std::vector<Frame>& script) {
    recorder.heard.clear();
    for (const Frame& frame : script) {
      for (const Frame::Feed& feed : frame.feeds) Feed(feed);
      runtime.RunFrame(frame.dt);
    }
    return recorder.heard;
  }

  void Feed(const Frame::Feed& feed) {
    platform::engine::Input& in = GetInput();
    switch (feed.kind) {
      case Frame::Down:
        in.TouchDown(feed.finger, feed.value);
        break;
      case Frame::Move:
        in.TouchMove(feed.finger, feed.value);
        break;
      case Frame::Up:
        in.TouchUp(feed.finger, feed.value);
        break;
      case Frame::Cancel:
        in.TouchCancel(feed.finger);
        break;
      case Frame::Wheel:
        in.MouseMove(feed.value);
        in.MouseWheel({0, static_cast<float>(feed.finger)});
        break;
      case Frame::WallJump:
        platform::core::GetClock().JumpWall(feed.value.x);
        break;
      case Frame::MouseTo:
        in.MouseMove(feed.value);
        break;
      case Frame::Press:
        in.MouseMove(feed.value);
        in.MouseButton(0, true);
        break;
      case Frame::Release:
        in.MouseMove(feed.value);
        in.MouseButton(0, false);
        break;
    }
  }

  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  PlayerInputSettings settings;
  TInput input{settings};
  Recorder recorder;
};

struct Case {
  const char* name;
  std::vector<Frame> script;
  Gestures expected;
};

}  // namespace inputtest
