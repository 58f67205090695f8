/*
 * Marks its own game object to outlive scene loads when it awakes.
 */
#include "common/core/PersistAcrossScenes.h"

#include "platform/engine/GameObject.h"

namespace game::common {

void PersistAcrossScenes::Awake() { platform::engine::DontDestroyOnLoad(GetGameObject()); }

}  // namespace game::common
