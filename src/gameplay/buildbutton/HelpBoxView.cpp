/*
 * Runs the hint as one tween sequence on the canvas group, with isPlaying held from the call to
 * the sequence's end so that two runs cannot overlap.
 */
#include "gameplay/buildbutton/HelpBoxView.h"

#include <string>

#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace game::gameplay {

void HelpBoxView::SetupAndShow(int reqCount, const platform::engine::Sprite& blockSprite) {
  if (isPlaying || !canvasGroup) return;
  isPlaying = true;
  if (requiredBlockImage) requiredBlockImage->SetSprite(blockSprite);
  if (requiredBlockText) requiredBlockText->SetText(std::to_string(reqCount) + " details");
  // Only this OnComplete clears isPlaying, so a changed sequence must keep it, or the box shows
  // once and never again.
  platform::tween::MakeSequence()
      .Append(platform::tween::Fade(*canvasGroup, 1.0f, fadeDuration))
      .AppendInterval(delayTime)
      .Append(platform::tween::Fade(*canvasGroup, 0.0f, fadeDuration))
      .SetTarget(*canvasGroup)
      .OnComplete([this] { isPlaying = false; });
}

}  // namespace game::gameplay
