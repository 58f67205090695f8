#pragma once
// The game's touch classifier: once per frame it turns the touches on the 3D scene into taps, holds,
// swipes, zooms and "input finished" for the listeners of IPlayerInput. Touches that begin over the UI
// belong to the UI and never become gestures (TouchesContainer).
//
// Each Tick, in this order:
//   1. collect the frame's tracked touches;
//   2. every tracked touch still short and still (TouchModel::HasTapState) that ends (Ended or Canceled)
//      pushes a tap at its position and starts the tap lockout; every touch past either threshold is
//      "in hold state";
//   3. only when more than SwipeDelayAfterTap (0.15 s) has passed since the last tap: a hold with the
//      sum of this frame's deltas of the hold-state touches when there is one (also a (0, 0) sum); with
//      two or more, a zoom of (previous distance - current distance) of the first two divided by the
//      screen's longer side, which replaces the swipe; otherwise a swipe with the sum of the cached
//      displacements of the hold-state touches that end this frame, when it is not (0, 0);
//   4. the desktop's mouse wheel, when it turned over the scene: a zoom of wheel / -5 (the mouse
//      variant's factor: one notch forward narrows the view, like spreading the fingers);
//   5. input finished when no touch is tracked (so every frame without a touch).
// Timing uses the monotonic clock (platform::core::Clock::Monotonic), so a wall clock moved backwards
// cannot stop gestures. "Over the UI" is the UI raycast (platform::widgets::IsPointerOverUI). On the desktop the left
// mouse button arrives as finger 0 (the window feeds it to Input as a touch).
//
// Bound in the game scene as the single IPlayerInput and ticked by the container. Main thread only.
#include <vector>

#include "gameplay/input/BasePlayerInput.h"
#include "gameplay/input/TouchesContainer.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::gameplay {

class MobilePlayerInput : public BasePlayerInput, public platform::di::ITickable {
 public:
  static constexpr double SwipeDelayAfterTap = 0.15;  // seconds
  static constexpr float WheelZoomDivisor = -5.0f;

  using Interfaces = platform::di::List<IPlayerInput>;
  using Deps = platform::di::Deps<PlayerInputSettings&>;
  explicit MobilePlayerInput(PlayerInputSettings& settings);

  void Tick() override;

  const TouchesContainer& Touches() const { return touchesContainer; }

 private:
  TouchesContainer touchesContainer;
  std::vector<TouchModel*> touchesInHoldState;
  double lastTapTime;
};

}  // namespace game::gameplay
