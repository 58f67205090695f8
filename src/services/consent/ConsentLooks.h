#pragma once
// Two small looks of the consent screens.
//   LockedButtonLook: shows its image with `sprite` while the control is interactable and with
//     `lockedSprite` (grey) while it is not, checked every frame.
//   PopupAppear: when its object comes up, it grows from 92 % and fades in over 0.2 s (a canvas group on
//     the same object), as every popup of the game comes in.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::widgets {
class Image;
class Selectable;
}  // namespace platform::widgets

namespace game::services {

class LockedButtonLook : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::widgets::Selectable> control;
  platform::engine::Ref<platform::widgets::Image> image;
  std::string sprite;
  std::string lockedSprite = "button_grey";

 protected:
  void Update() override;
};

class PopupAppear : public platform::engine::Component {
 public:
  static constexpr float kSeconds = 0.2f;

 protected:
  void OnEnable() override;
};

}  // namespace game::services
