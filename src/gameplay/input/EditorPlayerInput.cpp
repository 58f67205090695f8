/*
 * Polls the left button and the wheel once per Tick and turns them into gestures through the
 * inherited Push methods. touchExisted carries a press from frame to frame, and the release branch
 * relies on the press position and time stored by its first frame.
 */
#include "gameplay/input/EditorPlayerInput.h"

#include <glm/geometric.hpp>

#include "platform/core/Clock.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Raycast.h"

namespace game::gameplay {

void EditorPlayerInput::Tick() {
  const platform::engine::Input& input = platform::engine::GetInput();
  const glm::vec2 mouse = input.MousePosition();
  const double now = platform::core::GetClock().Monotonic();

  if (input.GetMouseButton(0) && !touchExisted && platform::widgets::IsPointerOverUI(mouse)) return;

  if (input.GetMouseButtonUp(0) && touchExisted) {
    PushTouchEndEvent(mouse);
    PushInputFinishedEvent();
    touchExisted = false;
    // On an 800 by 600 screen, 80 pixels to the right give d = (0.1, 0), a swipe at the default
    // threshold of 0.01; 4 pixels give 0.005, a tap.
    const glm::vec2 d = (mouse - firstPressPos) /
                        glm::vec2(static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight()));
    if (now - lastMoveTime < settings.holdDelay) {
      if (glm::length(d) > settings.editorMoveThreshold)
        PushSwipeEvent(d);
      else
        PushTapEvent(mouse);
    }
    return;
  }

  if (input.GetMouseButton(0)) {
    if (!touchExisted) {
      firstPressPos = mouse;
      touchExisted = true;
      // Set only when a press starts, so movement does not restart the hold delay.
      lastMoveTime = now;
    }
    if (now - lastMoveTime > settings.holdDelay) PushHoldEvent(mouse - prevFrameMousePosition);
  }

  PushZoomEvent(input.MouseScrollDelta().y / -5.0f);
  prevFrameMousePosition = mouse;
}

}  // namespace game::gameplay
