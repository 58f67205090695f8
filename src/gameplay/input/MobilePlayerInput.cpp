/*
 * Passes the platform's touches through TouchesContainer each Tick and sorts the tracked ones by
 * TouchModel's tap limits. lastTapTime outlives the Tick and holds back hold, touch zoom and swipe
 * after a tap, while touchesInHoldState is rebuilt every time. The wheel and input-finished steps
 * run outside that lockout.
 */
#include "gameplay/input/MobilePlayerInput.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Raycast.h"

namespace game::gameplay {

using platform::engine::TouchPhase;

namespace {
bool HasEnded(const platform::engine::Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}
bool OverUi(glm::vec2 screenPosition) { return platform::widgets::IsPointerOverUI(screenPosition); }
}  // namespace

// Minus infinity as the last tap time makes the elapsed time infinite, so gestures are not locked
// out before the first tap.
MobilePlayerInput::MobilePlayerInput(PlayerInputSettings& settings)
    : BasePlayerInput(settings),
      touchesContainer(platform::core::GetClock().Monotonic()),
      lastTapTime(-std::numeric_limits<double>::infinity()) {
  touchesInHoldState.reserve(2);
}

void MobilePlayerInput::Tick() {
  const double now = platform::core::GetClock().Monotonic();
  const platform::engine::Input& input = platform::engine::GetInput();
  touchesContainer.UpdateTouches(input.Touches(), OverUi, now);
  // The pointers refer to container slots that the next update may fill with another touch, so
  // none may be kept from an earlier Tick.
  touchesInHoldState.clear();

  for (int i = 0; i < touchesContainer.Length(); ++i) {
    TouchModel& touch = touchesContainer[i];
    if (touch.HasTapState(now)) {
      // A touch still within the tap limits pushes nothing until it ends, as it may yet become a
      // hold.
      if (HasEnded(touch.Touch())) {
        PushTapEvent(touch.Touch().position);
        lastTapTime = now;
      }
    } else {
      touchesInHoldState.push_back(&touch);
    }
  }

  // A tap pushed in the loop above sets lastTapTime to now, so it also holds back the other
  // fingers' gestures in this same frame.
  if (now - lastTapTime > SwipeDelayAfterTap) {
    if (!touchesInHoldState.empty()) {
      glm::vec2 hold(0.0f);
      for (const TouchModel* t : touchesInHoldState) hold += t->Touch().deltaPosition;
      PushHoldEvent(hold);
    }
    if (touchesInHoldState.size() >= 2) {
      const platform::engine::Touch& a = touchesInHoldState[0]->Touch();
      const platform::engine::Touch& b = touchesInHoldState[1]->Touch();
      // Subtracting the delta gives each finger's previous position. Fingers that were 400 pixels
      // apart and are now 300 apart, on a longer side of 2000, give (400 - 300) / 2000 = 0.05.
      const float previous = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
      const float current = glm::distance(a.position, b.position);
      const float screen = static_cast<float>(std::max(input.ScreenWidth(), input.ScreenHeight()));
      PushZoomEvent((previous - current) / std::max(screen, 1.0f));
    } else {
      glm::vec2 swipe(0.0f);
      for (const TouchModel* t : touchesInHoldState)
        if (HasEnded(t->Touch())) swipe += t->DeltaPositionCached();
      if (swipe != glm::vec2(0.0f)) PushSwipeEvent(swipe);
    }
  }

  const float wheel = input.MouseScrollDelta().y;
  if (wheel != 0.0f && !OverUi(input.MousePosition())) PushZoomEvent(wheel / WheelZoomDivisor);

  if (touchesContainer.Length() == 0) PushInputFinishedEvent();
}

}  // namespace game::gameplay
