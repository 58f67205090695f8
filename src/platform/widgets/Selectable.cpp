#include "platform/widgets/Selectable.h"

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {

Selectable::Selectable() { EnsureRect(GetGameObject()); }

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(GetTransform());
}

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = true; }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnCancel(PointerEventData&) { pressed_ = false; }

}  // namespace platform::widgets
