/*
 * Each tick samples the clock's frame delta and inverts it: 0.02 s gives 50.
 */
#include "foundation/FPSProvider.h"

#include "platform/core/Clock.h"

namespace game::foundation {

void FPSProvider::Tick() {
  frameTime_ = platform::core::GetClock().DeltaTime();
  if (frameTime_ > 0) frameRate_ = 1.0f / frameTime_;
}

}  // namespace game::foundation
