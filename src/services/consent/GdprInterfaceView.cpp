/*
 * Ends the dialog by destroying the game object that carries the view.
 */
#include "services/consent/GdprInterfaceView.h"

#include "platform/engine/GameObject.h"

namespace game::services {

void GdprInterfaceView::Destroy() { platform::engine::Destroy(&GetGameObject()); }

}  // namespace game::services
