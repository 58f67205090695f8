#pragma once
// RateUsPopupView: the star-rating popup: star buttons with their images, a rate button and a later
// button.
//
// What a caller may rely on:
//   - On creation (Awake) star i's button chooses i + 1 stars and every star image shows the empty
//     sprite; the rate button raises OnRateButtonClick(stars chosen) and the later button
//     OnLaterButtonClick. Stars without an image (fewer images than buttons) are skipped, never indexed.
//   - ChangeStar(index): index + 1 stars are chosen and the first index + 1 images show the full
//     sprite, the others the empty one; an index outside the buttons is ignored (logged).
//   - Show and Hide activate and deactivate the popup; Show plays a short scale-and-fade entrance on
//     the popup's panel and dimmer when they are set. The chosen stars survive hiding.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::widgets {
class Button;
class CanvasGroup;
class Image;
}  // namespace platform::widgets

namespace game::common_modules::rateus {

class RateUsPopupView : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::widgets::Button> laterButton;
  platform::engine::Ref<platform::widgets::Button> rateButton;
  std::vector<platform::engine::Ref<platform::widgets::Button>> starsButton;
  std::vector<platform::engine::Ref<platform::widgets::Image>> starsImage;
  std::string fullStarSprite;
  std::string unfullStarSprite;
  // Look: the panel that scales in and the group that fades in on Show (optional).
  platform::engine::Ref<platform::engine::Transform> panel;
  platform::engine::Ref<platform::widgets::CanvasGroup> fader;

  platform::Event<> OnLaterButtonClick;
  platform::Event<int> OnRateButtonClick;

  void Show();
  void Hide();
  void ChangeStar(int index);
  int CurrentRate() const { return currentRate_; }

 protected:
  void Awake() override;

 private:
  int currentRate_ = 0;
};

}  // namespace game::common_modules::rateus
