#pragma once
// The Game scene's parent of the placement effects: PlayVfx makes a copy of an effect template at a
// world position (no rotation) under the view's own object and destroys it destroyTime seconds later.
// An empty template plays nothing (logged). A component of the Game scene, found by the container.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

namespace game::gameplay {

class BlockPlacingView final : public platform::engine::Component {
 public:
  void PlayVfx(const platform::engine::Template& vfxPrefab, glm::vec3 position, float destroyTime);
};

}  // namespace game::gameplay
