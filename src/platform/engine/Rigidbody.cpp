#include "platform/engine/Rigidbody.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {

Rigidbody::Rigidbody() { World::Current().InternalSystems().bodies.push_back(this); }
Rigidbody::~Rigidbody() { std::erase(World::Current().InternalSystems().bodies, this); }

glm::vec3 Rigidbody::Position() const { return GetTransform().Position(); }

void Rigidbody::ApplyFixedStep() {
  if (!pending_) return;
  GetTransform().SetPosition(*pending_);
  pending_.reset();
}

void Physics::Step() {
  std::vector<Ref<Rigidbody>> bodies;
  for (Rigidbody* b : World::Current().InternalSystems().bodies) bodies.emplace_back(b);
  for (const auto& ref : bodies)
    if (Rigidbody* b = ref.Get(); b && b->IsActiveAndEnabled()) b->ApplyFixedStep();
}

}  // namespace platform::engine
