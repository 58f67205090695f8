/*
 * Spawns a placement effect as a child of the view and schedules its removal in the same call, so
 * nobody has to keep track of the copy.
 */
#include "gameplay/level/BlockPlacingView.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace game::gameplay {

void BlockPlacingView::PlayVfx(const platform::engine::Template& vfxPrefab, glm::vec3 position, float destroyTime) {
  if (!vfxPrefab) {
    platform::log::Warning("BlockPlacingView: no placement effect template");
    return;
  }
  // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
  platform::engine::GameObject& effect =
      vfxPrefab.Instantiate(&GetTransform(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  platform::engine::Destroy(&effect, destroyTime);
}

}  // namespace game::gameplay
