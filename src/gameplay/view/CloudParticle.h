#pragma once
// A cloud of the Game scene's sky: every frame it turns its own object about its local vertical axis by
// rotationSpeed degrees per second of frame time (negative: the other way), so the turn per second does
// not depend on the frame rate. A component of the Game scene with a designer-set speed.
#include "platform/engine/Component.h"

namespace game::gameplay {

class CloudParticle final : public platform::engine::Component {
 public:
  float rotationSpeed = 0.0f;  // degrees per second

 protected:
  void Update() override;
};

}  // namespace game::gameplay
