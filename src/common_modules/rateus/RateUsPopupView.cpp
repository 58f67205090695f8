/*
 * Keeps the chosen star count, draws it on the star images and reports it when the rate button is
 * clicked. Star clicks only change the count and the sprites; nothing leaves the view until the
 * rate or later button raises its event.
 */
#include "common_modules/rateus/RateUsPopupView.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

namespace game::common_modules::rateus {

void RateUsPopupView::Awake() {
  for (std::size_t i = 0; i < starsButton.size(); ++i) {
    // The index is captured by value, so each button keeps its own star after the loop has moved
    // on.
    if (platform::widgets::Button* star = starsButton[i].Get())
      star->onClick.Add([this, i] { ChangeStar(static_cast<int>(i)); });
    if (i < starsImage.size() && starsImage[i]) starsImage[i]->SetSprite(unfullStarSprite);
  }
  // The count is read at click time; it is 0 while no star was chosen.
  if (rateButton) rateButton->onClick.Add([this] { OnRateButtonClick.Raise(currentRate_); });
  if (laterButton) laterButton->onClick.Add([this] { OnLaterButtonClick.Raise(); });
}

void RateUsPopupView::ChangeStar(int index) {
  if (index < 0 || index >= static_cast<int>(starsButton.size())) {
    platform::log::Warning("RateUsPopupView: no star {}", index);
    return;
  }
  // Index 2 of five stars gives a rate of 3: images 0 to 2 turn full, 3 and 4 empty.
  currentRate_ = index + 1;
  for (std::size_t i = 0; i < starsButton.size(); ++i) {
    if (i >= starsImage.size() || !starsImage[i]) continue;
    starsImage[i]->SetSprite(static_cast<int>(i) < index + 1 ? fullStarSprite : unfullStarSprite);
  }
}

void RateUsPopupView::Show() {
  GetGameObject().SetActive(true);
  namespace tween = platform::tween;
  const tween::TweenId id(GetGameObject().GetHashCode());
  // Stops an entrance still running under this id, so two tweens never drive the same scale or
  // alpha.
  tween::Kill(id);
  if (panel) {
    panel->SetLocalScale(glm::vec3(0.85f));
    tween::Scale(*panel, 1.0f, 0.2f).SetEase(platform::engine::Ease::OutBack).SetId(id);
  }
  if (fader) {
    fader->SetAlpha(0.0f);
    tween::Fade(*fader, 1.0f, 0.15f).SetId(id);
  }
}

void RateUsPopupView::Hide() { GetGameObject().SetActive(false); }

}  // namespace game::common_modules::rateus
