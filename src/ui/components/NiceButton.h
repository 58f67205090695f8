#pragma once
// A UI button with a plain Click event: every click of the button (pressed and released over it while
// interactable) raises Click, which starts with no handler (a click with none does nothing). The button
// listens to its own clicks from its creation to its destruction. Main thread only.
#include "platform/core/Event.h"
#include "platform/widgets/Button.h"

namespace game::ui {

class NiceButton : public platform::widgets::Button {
 public:
  platform::Event<> Click;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();
};

}  // namespace game::ui
