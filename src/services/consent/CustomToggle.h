#pragma once
// CustomToggle: the consent screens' sliding switch, a toggle whose knob slides along its track.
//
//   - Designer-set: the track (rectTransform), the knob (checkMark), the track's picture (background)
//     with its on and off sprites, and isOn, the state it starts in.
//   - When enabled: the knob's two places are half the track's width less its height to either side,
//     at the knob's current height.
//   - When it starts: SetIsOn(isOn), so its first value is announced (a screen's buttons are locked
//     from its first frame when that value asks for it).
//   - SetIsOn(v) stores v, raises onValueChanged(v) (also when v is the value it had), then draws: the
//     knob to its place, the track's sprite. A tap while interactable sets the opposite value.
// It is a widgets::Toggle, so the UI dump shows its "isOn" and automation taps it like one; use its own
// SetIsOn (Toggle::SetIsOn would announce changes only). Main thread only.
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/widgets/Toggle.h"

namespace platform::widgets {
class Image;
class RectTransform;
}  // namespace platform::widgets

namespace game::services {

class CustomToggle : public platform::widgets::Toggle {
 public:
  platform::engine::Ref<platform::widgets::RectTransform> rectTransform;
  platform::engine::Ref<platform::widgets::Image> checkMark;
  platform::engine::Ref<platform::widgets::Image> background;
  std::string enabledSprite = "toggle_on";
  std::string disabledSprite = "toggle_off";
  bool isOn = false;

  float targetPosition = 0.0f;
  glm::vec2 enabledPosition{0.0f};
  glm::vec2 disabledPosition{0.0f};

  void SetIsOn(bool on);
  void OnPointerClick(platform::widgets::PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Draw();
};

}  // namespace game::services
