/*
 * Scales the speed by the frame's DeltaTime and rotates in Self space, so a tilted cloud turns
 * about its tilted axis.
 */
#include "gameplay/view/CloudParticle.h"

#include "platform/core/Clock.h"
#include "platform/engine/Transform.h"

namespace game::gameplay {

void CloudParticle::Update() {
  GetTransform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), rotationSpeed * platform::core::GetClock().DeltaTime(),
                        platform::engine::Space::Self);
}

}  // namespace game::gameplay
