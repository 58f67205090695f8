/*
 * Feeds hand-made SDL events to the event mapper and checks what the engine's input and
 * application report afterwards. No window is opened: the tests set the window and drawable sizes
 * by hand, call Handle for the events and then BeginFrame, which makes the queued input visible as
 * the touches and keys of one frame. The mapper is given no world; its results are read from the
 * world created last, which is why table-driven cases make a fresh one. Window events act on the
 * application at once, without a BeginFrame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/render/EventMapper.h"

namespace rendertest {
namespace {

using platform::engine::TouchPhase;
using platform::render::EventMapper;

// Synthetic SDL events, as the window pumps them.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  // The zeroed event leaves unset fields at 0. In `which`, 0 stands for an ordinary mouse here,
  // while SDL_TOUCH_MOUSEID marks mouse events that SDL derived from a touch.
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event Down(int x, int y, Uint32 which = 0) {
  return MouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, which);
}
SDL_Event Up(int x, int y, Uint32 which = 0) { return MouseButton(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_LEFT, which); }
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window from the top left, not in window units:
// (0.5, 0.5) is the centre, the same place as (270, 480) for the mouse in a 540 x 960 window.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// "f<id>:<phase>" for every touch of one frame.
std::string Frame(const platform::engine::Input& input) {
  std::string out;
  for (const auto& t : input.Touches()) {
    if (!out.empty()) out += ' ';
    out += "f" + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase));
  }
  return out;
}

// Window and drawable have the same size by default, so one window unit is one pixel unless a test
// calls SetSizes again.
class EventMapperTest : public ::testing::Test {
 protected:
  EventMapperTest() { mapper.SetSizes({540, 960}, {540, 960}); }

  // Feeds the events, then runs frames until the touches are gone; one entry per frame with touches.
  std::vector<std::string> Play(const std::vector<SDL_Event>& events) {
    // All events are handled before the first frame, yet a press and its release still come out as
    // two frames, because the input shows the beginning and the end of a touch in separate frames.
    // An empty list simply plays out what was handled earlier.
    for (const SDL_Event& e : events) mapper.Handle(e);
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
      world.GetInput().BeginFrame();
      const std::string f = Frame(world.GetInput());
      if (!f.empty()) frames.push_back(f);
    }
    return frames;
  }

  platform::engine::World world;
  EventMapper mapper;
};

TEST_F(EventMapperTest, EachTapReachesTheGameOnceFromOneSource) {
  const Uint32 touchMouse = SDL_TOUCH_MOUSEID;
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> frames;  // Began 0, Moved 1, Stationary 2, Ended 3
  };
  const std::vector<Case> cases = {
      {"mouse click", {Down(10, 10), Up(10, 10)}, {"f0:0", "f0:3"}},
      {"touch tap", {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)}, {"f0:0", "f0:3"}},
      {"touch tap with the mouse events SDL makes of it",
       {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Down(270, 480, touchMouse), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
        Up(270, 480, touchMouse)},
       {"f0:0", "f0:3"}},
      {"synthesised mouse events alone are not a tap", {Down(270, 480, touchMouse), Up(270, 480, touchMouse)}, {}},
      {"a touch while the mouse holds the pointer is ignored",
       {Down(10, 10), Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), Up(10, 10)},
       {"f0:0", "f0:3"}},
      {"the real mouse while a finger is down is ignored",
       {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Down(10, 10), Up(10, 10), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
       {"f0:0", "f0:3"}},
      {"a second finger takes the next id",
       {Finger(SDL_FINGERDOWN, 7, 0.2f, 0.2f), Finger(SDL_FINGERDOWN, 9, 0.8f, 0.8f),
        Finger(SDL_FINGERUP, 7, 0.2f, 0.2f), Finger(SDL_FINGERUP, 9, 0.8f, 0.8f)},
       {"f0:0 f1:0", "f0:3 f1:3"}},
      {"a drag moves finger 0", {Down(10, 10), Motion(40, 10)}, {"f0:0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world and mapper for each case, so that a touch left down, as in the drag case, cannot
    // leak into the next one.
    platform::engine::World fresh;
    EventMapper m;
    m.SetSizes({540, 960}, {540, 960});
    for (const SDL_Event& e : c.events) m.Handle(e);
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
      fresh.GetInput().BeginFrame();
      const std::string f = Frame(fresh.GetInput());
      // Frames in which finger 0 merely rests are dropped. The drag case never releases, so its
      // first frame gives "f0:0" and the resting ones after it vanish, leaving the one expected
      // entry. The motion came before the first frame and therefore shows no separate "f0:1".
      if (!f.empty() && f != "f0:2") frames.push_back(f);
    }
    EXPECT_EQ(frames, c.frames);
  }
}

TEST_F(EventMapperTest, FingerZeroAlsoDrivesTheMouseButton) {
  mapper.Handle(Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f));
  world.GetInput().BeginFrame();
  EXPECT_TRUE(world.GetInput().GetMouseButtonDown(0));
  // x is 0.25 * 540 = 135. SDL's y runs down and the engine's runs up, so y is (1 - 0.75) * 960 =
  // 240.
  EXPECT_EQ(world.GetInput().MousePosition(), glm::vec2(135.0f, 240.0f));
  mapper.Handle(Finger(SDL_FINGERUP, 3, 0.25f, 0.75f));
  world.GetInput().BeginFrame();
  EXPECT_TRUE(world.GetInput().GetMouseButtonUp(0));
}

TEST_F(EventMapperTest, PositionsArePixelsFromTheBottomLeft) {
  // A high-DPI screen: the window is 540 x 960 units, the drawable 1080 x 1920 pixels.
  mapper.SetSizes({540, 960}, {1080, 1920});
  // The last window row is pixel row 0: (960 - 1 - 959) * 2 = 0. The top row gives (960 - 1 - 0) *
  // 2 = 1918. Normalized positions have no such one-row step: (1 - 0.25) * 1920 = 1440.
  EXPECT_EQ(mapper.FromWindow(0, 959), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(mapper.FromWindow(10, 0), glm::vec2(20.0f, 1918.0f));
  EXPECT_EQ(mapper.FromNormalized(0.5f, 0.25f), glm::vec2(540.0f, 1440.0f));

  mapper.Handle(Down(100, 900));
  world.GetInput().BeginFrame();
  ASSERT_EQ(world.GetInput().TouchCount(), 1);
  // x is 100 * 2 = 200 and y is (959 - 900) * 2 = 118.
  EXPECT_EQ(world.GetInput().GetTouch(0).position, glm::vec2(200.0f, 118.0f));
}

TEST_F(EventMapperTest, APressOverADeveloperWindowIsNotPassedOn) {
  // The second argument tells that a tool window has the pointer. Presses, finger touches and the
  // wheel are then all held back from the game.
  mapper.Handle(Down(10, 10), /*uiCapturesPointer=*/true);
  mapper.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), true);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  mapper.Handle(wheel, true);
  world.GetInput().BeginFrame();
  EXPECT_EQ(world.GetInput().TouchCount(), 0);
  EXPECT_FALSE(world.GetInput().GetMouseButton(0));
  EXPECT_EQ(world.GetInput().MouseScrollDelta(), glm::vec2(0.0f));

  // What was pressed before the pointer went over the tool still ends normally.
  mapper.Handle(Down(10, 10));
  // The flag does not stop a release whose press reached the game; otherwise the touch would stay
  // down for good.
  mapper.Handle(Up(10, 10), true);
  EXPECT_EQ(Play({}), (std::vector<std::string>{"f0:0", "f0:3"}));
}

TEST_F(EventMapperTest, F12ReachesTheKeysAndOtherKeysDoNot) {
  auto key = [](Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
  };
  mapper.Handle(key(SDL_KEYDOWN, SDL_SCANCODE_F11));
  world.GetInput().BeginFrame();
  EXPECT_FALSE(world.GetInput().GetKeyDown(platform::engine::KeyCode::F12));
  mapper.Handle(key(SDL_KEYDOWN, SDL_SCANCODE_F12));
  // A BeginFrame after each event keeps the key's down and up in separate frames, where GetKeyDown
  // and GetKeyUp can be checked one by one.
  world.GetInput().BeginFrame();
  EXPECT_TRUE(world.GetInput().GetKeyDown(platform::engine::KeyCode::F12));
  mapper.Handle(key(SDL_KEYUP, SDL_SCANCODE_F12));
  world.GetInput().BeginFrame();
  EXPECT_TRUE(world.GetInput().GetKeyUp(platform::engine::KeyCode::F12));
}

TEST_F(EventMapperTest, WindowStateMapsToBackgroundAndForeground) {
  struct Case {
    const char* name;
    std::vector<Uint8> events;
    std::vector<std::string> raised;
  };
  // Only a real change between away and back raises anything, pause before focus both ways. Hiding
  // a minimised window therefore adds nothing, and a single "shown" brings it back. Losing the
  // keyboard to another window does not count as being away.
  const std::vector<Case> cases = {
      {"minimised", {SDL_WINDOWEVENT_MINIMIZED}, {"pause:1", "focus:0"}},
      {"hidden", {SDL_WINDOWEVENT_HIDDEN}, {"pause:1", "focus:0"}},
      {"minimised and restored",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
       {"pause:1", "focus:0", "pause:0", "focus:1"}},
      {"minimised and hidden, then shown",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
       {"pause:1", "focus:0", "pause:0", "focus:1"}},
      {"another window takes the keyboard", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
      {"shown and restored without having been away", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::engine::World fresh;
    std::vector<std::string> raised;
    auto& app = fresh.GetApplication();
    // The handlers must be added before the events are handled, because the changes are raised
    // during Handle.
    app.PauseChanged.Add([&](bool p) { raised.push_back(std::string("pause:") + (p ? "1" : "0")); });
    app.FocusChanged.Add([&](bool f) { raised.push_back(std::string("focus:") + (f ? "1" : "0")); });
    EventMapper m;
    for (Uint8 what : c.events) m.Handle(Window(what));
    EXPECT_EQ(raised, c.raised);
    EXPECT_FALSE(app.QuitRequested());
  }
}

TEST_F(EventMapperTest, ClosingTheWindowQuits) {
  for (const SDL_Event& e : {Window(SDL_WINDOWEVENT_CLOSE), SDL_Event{.type = SDL_QUIT}}) {
    platform::engine::World fresh;
    EventMapper m;
    // Handle returns bit flags, so the Quit bit is tested by itself. The application must also
    // have been told.
    EXPECT_TRUE(m.Handle(e) & EventMapper::Quit);
    EXPECT_TRUE(fresh.GetApplication().QuitRequested());
  }
}

TEST_F(EventMapperTest, MinimisingMidPressCancelsIt) {
  mapper.Handle(Down(10, 10));
  world.GetInput().BeginFrame();
  // The press is already known to the game, so it has to be ended for it. Canceled rather than
  // Ended lets the game tell this from a real release, which could trigger a click.
  mapper.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
  world.GetInput().BeginFrame();
  ASSERT_EQ(world.GetInput().TouchCount(), 1);
  EXPECT_EQ(world.GetInput().GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_FALSE(world.GetInput().GetMouseButton(0));
  // The release that arrives after the restore belongs to no press.
  mapper.Handle(Window(SDL_WINDOWEVENT_RESTORED));
  mapper.Handle(Up(10, 10));
  world.GetInput().BeginFrame();
  EXPECT_EQ(world.GetInput().TouchCount(), 0);
}

}  // namespace
}  // namespace rendertest
