#pragma once
// TouchPushPlayerInput: the library's generic touch input. It follows one main finger and, once per
// frame (the container's tick), turns it into drags, holds and touch ends for its listeners.
//
// Each tick, with the touches of the frame (engine order) and the time since the scene was loaded:
//   1. no touches, or a screen of zero size: nothing happens;
//   2. every touch seen Ended raises a touch end (two fingers lifted in one frame raise two; a
//      cancelled touch raises none);
//   3. without a main finger, the first touch that Began becomes it (handled in this same tick); none:
//      the tick ends;
//   4. by the main finger's phase: Began remembers its position and time; Moved raises a drag of the
//      movement as a fraction of the screen (x over width, y over height) when it is longer than the
//      move threshold, and in any case remembers position and time (small movements restart the hold
//      delay and are never added up); Stationary raises a hold at the position as a fraction of the
//      screen on every frame after more than holdDelay seconds without movement; Ended or Canceled
//      releases the main finger; any other phase does nothing.
// A main finger missing from the touches (its end fell in frames the input did not tick) is logged
// ("Cannot find touch by fingerId: N") and released, and a finger that began in this frame may take
// its place, so the input never stays dead. Other fingers are ignored but for their ends.
#include <glm/glm.hpp>

#include "common_modules/input/BasePlayerInput.h"
#include "platform/di/Lifecycle.h"

namespace game::common_modules::input {

class TouchPushPlayerInput : public BasePlayerInput, public platform::di::ITickable {
 public:
  using Interfaces = platform::di::List<IPlayerInput>;

  void Tick() override;

  int MainTouchId() const { return mainTouchId_; }

 private:
  glm::vec2 prevPos_{0.0f};
  int mainTouchId_ = -1;
  float lastMoveTime_ = 0.0f;
};

}  // namespace game::common_modules::input
