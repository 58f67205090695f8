#pragma once
// EditorPlayerInput: the mouse variant of the library's generic input, for desktop runs; the left
// button is the finger. Not the game's mouse input (gameplay/input).
//
// Each tick (the container's), with the time since the scene was loaded:
//   - while the left button is down: the first such frame remembers the position and time; the
//     movement since the last frame as a fraction of the screen raises a drag when it is longer than
//     the move threshold (and restarts the hold delay); otherwise, after more than holdDelay seconds
//     without a drag, a hold at the mouse position in pixels; then the position is remembered;
//   - when the button is up after being down: one touch end.
// As listeners see it, unlike the touch source: holds carry pixels, a movement below the threshold
// does not restart the hold delay, and the hold test runs on every frame without a drag. A screen of
// zero size skips the tick.
#include <glm/glm.hpp>

#include "common_modules/input/BasePlayerInput.h"
#include "platform/di/Lifecycle.h"

namespace game::common_modules::input {

class EditorPlayerInput : public BasePlayerInput, public platform::di::ITickable {
 public:
  using Interfaces = platform::di::List<IPlayerInput>;

  void Tick() override;

 private:
  glm::vec2 prevPos_{0.0f};
  bool touchExisted_ = false;
  float lastMoveTime_ = 0.0f;
};

}  // namespace game::common_modules::input
