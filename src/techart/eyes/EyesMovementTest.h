#pragma once
// EyesMovementTest: a sample that drives an eye movement from scene buttons: on creation it binds the
// movement to the handler; StartMovement aims it at `target` and starts it, StopMovement stops it.
// Without a handler or a movement it does nothing (logged once).
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace game::techart::eyes {

class EyesHandler;
class BaseEyesMovement;

class EyesMovementTest : public platform::engine::Component {
 public:
  platform::engine::Ref<EyesHandler> handler;
  platform::engine::Ref<BaseEyesMovement> movement;
  glm::vec3 target{0.0f};

  void StartMovement();
  void StopMovement();

 protected:
  void Awake() override;

 private:
  bool Ready();
  bool reported_ = false;
};

}  // namespace game::techart::eyes
