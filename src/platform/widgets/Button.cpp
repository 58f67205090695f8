/*
 * Raises onClick for a click, testing interactability at click time, so a button disabled
 * mid-press stays silent.
 */
#include "platform/widgets/Button.h"

namespace platform::widgets {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace platform::widgets
