/*
 * Runs the bar on one tween: UpdateProgress animates progress_, the tween's setter calls
 * ShowParts, and its end step may raise the event. The share per segment is worked out once in
 * Awake, so loadingParts must be complete by then and keep its size.
 */
#include "ui/LoadingBarWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game::ui {

void LoadingBarWidget::Awake() {
  // An empty list gives 0, which ShowParts takes as nothing to show, so it never divides by 0.
  partFill_ = loadingParts.empty() ? 0.0f : 1.0f / static_cast<float>(loadingParts.size());
  for (platform::engine::GameObject* part : loadingParts)
    if (part) part->SetActive(false);
}

void LoadingBarWidget::UpdateProgress(float fillAmount) {
  // The old tween has to go first, or two tweens would write progress_ in turn.
  if (fill_.IsActive()) fill_.Kill();
  progress_ = 0.0f;
  fill_ = platform::tween::To([this] { return progress_; },
                              [this](float value) {
                                progress_ = value;
                                ShowParts();
                              },
                              fillAmount, kFillSeconds);
  fill_.SetTarget(*this).OnComplete([this, fillAmount] {
    if (fillAmount >= kFilledTarget) OnProgressBarFilled.Raise();
  });
}

void LoadingBarWidget::ShowParts() {
  if (partFill_ <= 0.0f) return;
  // A hair of tolerance: 1 / partFill can round just below the segment count, and a full bar must
  // show every segment.
  const float shown = std::floor(progress_ / partFill_ + 1.0e-4f);
  if (!(shown > 0.0f)) return;  // also NaN
  // With five segments the share is 0.2, so a progress of 0.5 shows floor(2.5) = 2. The cap comes
  // before the cast because converting a float too large for the integer type is undefined.
  const std::size_t count = std::min(loadingParts.size(), static_cast<std::size_t>(std::min(shown, 1.0e6f)));
  for (std::size_t i = 0; i < count; ++i)
    if (loadingParts[i]) loadingParts[i]->SetActive(true);
}

int LoadingBarWidget::ShownParts() const {
  int shown = 0;
  for (platform::engine::GameObject* part : loadingParts) shown += part && part->ActiveSelf() ? 1 : 0;
  return shown;
}

}  // namespace game::ui
