#pragma once
// Keeps a pointer picture bobbing up and down over what it points at, so the eye finds it: the
// rectangle's anchored position rises and falls by `height` around where it was placed, one swing
// every `period` seconds of game time, while the object is active. A component of the model button
// template's pointer. Main thread.
#include "platform/engine/Component.h"

namespace game::gameplay {

class PointerBob final : public platform::engine::Component {
 public:
  float height = 16.0f;  // reference units
  float period = 0.9f;   // seconds

 protected:
  void Awake() override;
  void Update() override;

 private:
  float baseY = 0.0f;
  float time = 0.0f;
};

}  // namespace game::gameplay
