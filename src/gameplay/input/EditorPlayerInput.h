#pragma once
// The mouse-driven variant of the game's input, for working on the game with a mouse: the left button
// is one finger and the wheel zooms. The game binds MobilePlayerInput instead; this one is kept for
// tools and scenes that want plain mouse gestures.
//
// Each Tick:
//   1. a press that begins over the UI is ignored until the button is released (nothing this frame);
//   2. on release of a press: touch end, then input finished; d = (mouse - press position) with x over
//      the screen width and y over its height; a press shorter than settings.holdDelay gives a swipe of
//      d when |d| exceeds settings.editorMoveThreshold, else a tap at the mouse position. Nothing more
//      happens in that frame;
//   3. while the button is down: the first frame starts the press; once more than holdDelay has passed
//      since then, a hold of this frame's mouse movement every frame;
//   4. a zoom of the wheel / -5, every frame (also 0).
// Timing uses the monotonic clock. Main thread only.
#include <glm/glm.hpp>

#include "gameplay/input/BasePlayerInput.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::gameplay {

class EditorPlayerInput : public BasePlayerInput, public platform::di::ITickable {
 public:
  using Interfaces = platform::di::List<IPlayerInput>;
  using Deps = platform::di::Deps<PlayerInputSettings&>;
  explicit EditorPlayerInput(PlayerInputSettings& settings) : BasePlayerInput(settings) {}

  void Tick() override;

 private:
  bool touchExisted = false;
  glm::vec2 firstPressPos{0.0f};
  glm::vec2 prevFrameMousePosition{0.0f};
  double lastMoveTime = 0.0;
};

}  // namespace game::gameplay
