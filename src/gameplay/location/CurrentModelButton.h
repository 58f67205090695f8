#pragma once
// The location screen's back-to-model button: interactable only while there is a model to go back
// to. SetInteractable sets the button's flag and colours its label (enabledColorText or
// disabledColorText). onClick() is the button's click event. A component of the location screen
// template. Main thread.
#include "platform/core/Event.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace platform::widgets {
class Button;
class Text;
}  // namespace platform::widgets

namespace game::gameplay {

class CurrentModelButton final : public platform::engine::Component {
 public:
  platform::engine::Color disabledColorText{0.80f, 0.84f, 0.90f, 1.0f};
  platform::engine::Color enabledColorText = platform::engine::Color::White();
  platform::widgets::Button* button = nullptr;
  platform::widgets::Text* text = nullptr;

  platform::Event<>& onClick();
  void SetInteractable(bool interactable);
  bool Interactable() const;
};

}  // namespace game::gameplay
