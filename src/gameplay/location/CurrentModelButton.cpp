/*
 * Wraps a button and its label so that both change together when it is enabled or disabled.
 */
#include "gameplay/location/CurrentModelButton.h"

#include <stdexcept>

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game::gameplay {

platform::Event<>& CurrentModelButton::onClick() {
  // There is no event to return without a button, so this throws, while the other methods tolerate
  // a missing one.
  if (!button) throw std::logic_error("CurrentModelButton has no button");
  return button->onClick;
}

void CurrentModelButton::SetInteractable(bool interactable) {
  if (button) button->SetInteractable(interactable);
  if (text) text->SetColor(interactable ? enabledColorText : disabledColorText);
}

bool CurrentModelButton::Interactable() const { return button && button->Interactable(); }

}  // namespace game::gameplay
