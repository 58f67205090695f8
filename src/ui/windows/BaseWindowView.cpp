/*
 * Shows a window by activating and then reordering its object; hides it by deactivating, then
 * signalling.
 */
#include "ui/windows/BaseWindowView.h"

#include "platform/engine/GameObject.h"

namespace game::ui {

platform::Event<> BaseWindowView::WindowHidden;

void BaseWindowView::Show() {
  GetGameObject().SetActive(true);
  GetTransform().SetAsLastSibling();
}

void BaseWindowView::Hide() {
  GetGameObject().SetActive(false);
  WindowHidden.Raise();
}

}  // namespace game::ui
