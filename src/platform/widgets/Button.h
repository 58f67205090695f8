#pragma once
// Button: raises onClick when it is clicked (pressed and released over it) while interactable.
//
//   button.onClick.Add(this, &ShopView::OnBuy);
//   button.onClick.Remove(this, &ShopView::OnBuy);
//
// The click rule is the EventSystem's (press and release over the same button); the button adds that
// only an interactable button clicks (Selectable::IsInteractable). A subclass that needs its own step
// when the button is created or destroyed overrides Awake / OnDestroy and calls the base first.
#include "platform/core/Event.h"
#include "platform/widgets/Selectable.h"

namespace platform::widgets {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void Awake() override {}
  void OnDestroy() override {}
};

}  // namespace platform::widgets
