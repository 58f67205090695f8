/*
 * Both overloads switch the game object that owns the part passed in, so the call reaches beyond
 * that one part.
 */
#include "common/core/EngineExtensions.h"

#include "platform/engine/GameObject.h"

namespace game::common {

void EngineExtensions::SetActive(platform::engine::Transform& transform, bool value) {
  transform.GetGameObject().SetActive(value);
}

void EngineExtensions::SetActive(platform::engine::Component& component, bool value) {
  component.GetGameObject().SetActive(value);
}

}  // namespace game::common
