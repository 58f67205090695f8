/*
 * Polls the mouse on each tick and turns button state and movement into at most one pushed event.
 */
#include "common_modules/input/EditorPlayerInput.h"

#include "platform/core/Clock.h"
#include "platform/engine/Input.h"

namespace game::common_modules::input {

void EditorPlayerInput::Tick() {
  const platform::engine::Input& input = platform::engine::GetInput();
  if (input.GetMouseButton(0)) {
    const glm::vec2 screen(static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight()));
    // Leaves touchExisted_ as it was, so a later release still raises the touch end.
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return;
    const float now = static_cast<float>(platform::core::GetClock().TimeSinceSceneLoad());
    const glm::vec2 position = input.MousePosition();
    // Makes the first offset zero, so a press far from the previous release causes no jump.
    if (!touchExisted_) {
      prevPos_ = position;
      touchExisted_ = true;
      lastMoveTime_ = now;
    }
    const glm::vec2 offset = (position - prevPos_) / screen;
    // At the default threshold of 0.01 and a width of 1920, moving 10 pixels sideways gives
    // 0.0052, no drag; 20 gives 0.0104, a drag.
    if (glm::length(offset) > Settings().MoveThreshold()) {
      PushDragEvent(offset);
      lastMoveTime_ = now;
    } else if (now - lastMoveTime_ > Settings().HoldDelay()) {
      PushHoldEvent(position);
    }
    prevPos_ = position;
  } else if (touchExisted_) {
    PushTouchEndEvent();
    touchExisted_ = false;
  }
}

}  // namespace game::common_modules::input
