#pragma once
// The segmented progress bar of the loading scene.
//
// loadingParts: the bar's segment objects in fill order (scene data, set before the scene wakes).
// When it wakes, partFill = 1 / the number of segments and every segment is hidden.
// UpdateProgress(fillAmount) stops the fill it started earlier, if one still runs (without its end
// step), then moves a fresh progress value from 0 to fillAmount over 1 s (the tweens' default ease);
// on every step the first floor(progress / partFill) segments are shown (never more than there are,
// all of them at 1 whatever the rounding of partFill; segments are never hidden again). When the fill ends and
// fillAmount is 0.95 or more, OnProgressBarFilled is raised, once per such fill; a fill toward less never raises it. A
// bar without segments shows nothing and still raises the event. The tween belongs to the widget: it stops with the
// widget's object. Main thread only.
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class GameObject;
}

namespace game::ui {

class LoadingBarWidget : public platform::engine::Component {
 public:
  static constexpr float kFillSeconds = 1.0f;
  static constexpr float kFilledTarget = 0.95f;

  std::vector<platform::engine::GameObject*> loadingParts;

  platform::Event<> OnProgressBarFilled;

  void UpdateProgress(float fillAmount);

  // The progress value of the running (or last) fill, and how many segments are shown.
  float Progress() const { return progress_; }
  int ShownParts() const;

 protected:
  void Awake() override;

 private:
  void ShowParts();

  float partFill_ = 0.0f;
  float progress_ = 0.0f;
  platform::tween::Tweener fill_;
};

}  // namespace game::ui
