#pragma once
// A component that keeps its object (with its whole root) alive across scene changes: when it is
// created it moves the object's root into the persistent scene.
#include "platform/engine/Component.h"

namespace game::common {

class PersistAcrossScenes : public platform::engine::Component {
 protected:
  void Awake() override;
};

}  // namespace game::common
