/*
 * Keeps references to the container and the parent, and its own template from which Create builds
 * one more floor at each call; both references must outlive the factory.
 */
#include "gameplay/location/FloorFactory.h"

#include "gameplay/location/FloorView.h"
#include "platform/engine/Bindings.h"

namespace game::gameplay {

FloorFactory::FloorFactory(platform::di::Container& container, platform::engine::Transform& floorParent,
                           platform::engine::Template floorTemplate)
    : container_(container), floorParent_(floorParent), floorTemplate_(std::move(floorTemplate)) {}

FloorView& FloorFactory::Create() {
  return platform::engine::bind::FromTemplate<FloorView>(container_, floorTemplate_, &floorParent_);
}

}  // namespace game::gameplay
