/*
 * Turns each frame's touch list into drag, hold and end events by following one finger id between
 * ticks. Tick reports ended touches first, then settles which finger is the main one, then acts on
 * that finger's phase. The id, the last position and the last movement time carry over from tick
 * to tick, so each Moved phase is measured from the previous one.
 */
#include "common_modules/input/TouchPushPlayerInput.h"

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Input.h"

namespace game::common_modules::input {
namespace {

using platform::engine::Touch;
using platform::engine::TouchPhase;

const Touch* FirstBegan(const std::vector<Touch>& touches) {
  for (const Touch& touch : touches)
    if (touch.phase == TouchPhase::Began) return &touch;
  return nullptr;
}

const Touch* FindFinger(const std::vector<Touch>& touches, int fingerId) {
  for (const Touch& touch : touches)
    if (touch.fingerId == fingerId) return &touch;
  return nullptr;
}

}  // namespace

void TouchPushPlayerInput::Tick() {
  const platform::engine::Input& input = platform::engine::GetInput();
  const std::vector<Touch>& touches = input.Touches();
  if (touches.empty()) return;
  const glm::vec2 screen(static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight()));
  if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) return;

  // Ends are raised before the main finger is settled, so they go out even when the tick returns
  // below for want of one.
  for (const Touch& touch : touches)
    if (touch.phase == TouchPhase::Ended) PushTouchEndEvent();

  const Touch* main = nullptr;
  if (mainTouchId_ >= 0) {
    main = FindFinger(touches, mainTouchId_);
    if (!main) {
      platform::log::Error("Cannot find touch by fingerId: {}", mainTouchId_);
      mainTouchId_ = -1;
    }
  }
  // Tested again instead of using an else, because a failed lookup above has just reset the id to
  // -1. Past this block main is never null.
  if (mainTouchId_ < 0) {
    main = FirstBegan(touches);
    if (!main) return;
    mainTouchId_ = main->fingerId;
  }

  const float now = static_cast<float>(platform::core::GetClock().TimeSinceSceneLoad());
  switch (main->phase) {
    case TouchPhase::Began:
      prevPos_ = main->position;
      lastMoveTime_ = now;
      break;
    case TouchPhase::Moved: {
      const glm::vec2 offset = (main->position - prevPos_) / screen;
      const float threshold = Settings().MoveThreshold();
      // Squared lengths are compared, which needs no square root. On a 1000 by 2000 screen a move
      // of (30, 40) pixels gives (0.03, 0.02), squared length 0.0013; a threshold of 0.03 squares
      // to 0.0009, so the drag is raised.
      if (glm::dot(offset, offset) > threshold * threshold) PushDragEvent(offset);
      prevPos_ = main->position;
      lastMoveTime_ = now;
      break;
    }
    case TouchPhase::Stationary:
      if (now - lastMoveTime_ > Settings().HoldDelay()) PushHoldEvent(main->position / screen);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      mainTouchId_ = -1;
      break;
    default:
      break;
  }
}

}  // namespace game::common_modules::input
