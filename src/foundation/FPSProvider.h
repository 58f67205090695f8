#pragma once
// The frame-rate source: the last frame's duration and its reciprocal, refreshed by the container's
// per-frame tick (bind it with interfaces in the Game scene). Both read 0 until the first tick. A frame
// of zero duration (a paused or repeated frame) leaves FrameRate at its previous value rather than
// making it infinite, so the build button's hold repeat never sees an infinite rate.
#include "platform/di/Lifecycle.h"

namespace game::foundation {

class FPSProvider : public platform::di::ITickable {
 public:
  void Tick() override;

  float FrameTime() const { return frameTime_; }
  float FrameRate() const { return frameRate_; }

 private:
  float frameTime_ = 0;
  float frameRate_ = 0;
};

}  // namespace game::foundation
