#pragma once
// Physics bodies moved kinematically.
//
// MovePosition(p) takes effect at the next fixed step (every 0.02 s of game time, Runtime step 3): the
// body's transform moves to p there, before the containers' FixedTick. Until then the transform and
// Position() keep the old place; a second MovePosition before the step replaces the first. Inactive or
// disabled bodies keep their pending move until they are active again. Rotation is set on the
// transform directly.
#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/Component.h"

namespace platform::engine {

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  bool isKinematic = true;

  void MovePosition(glm::vec3 position) { pending_ = position; }
  bool HasPendingMove() const { return pending_.has_value(); }
  glm::vec3 Position() const;

  // The fixed step (Physics).
  void ApplyFixedStep();

 private:
  std::optional<glm::vec3> pending_;
};

class Physics {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // Moves every active and enabled body with a pending move.
  void Step();
};

}  // namespace platform::engine
