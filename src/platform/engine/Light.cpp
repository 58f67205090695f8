/*
 * Keeps the current world's light list in step with the Light objects that exist, and answers
 * queries from it. The same world must be current when a light is built and when it is destroyed.
 */
#include "platform/engine/Light.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {

Light::Light() { World::Current().InternalSystems().lights.push_back(this); }
Light::~Light() { std::erase(World::Current().InternalSystems().lights, this); }

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

// Lights are appended as they are built, so the earliest one still active and enabled wins.
Light* Light::Sun() {
  for (Light* l : World::Current().InternalSystems().lights)
    if (l->IsActiveAndEnabled()) return l;
  return nullptr;
}

const std::vector<Light*>& Light::All() { return World::Current().InternalSystems().lights; }

RenderSettings& GetRenderSettings() { return World::Current().GetRenderSettings(); }

}  // namespace platform::engine
