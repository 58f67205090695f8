/*
 * Runs one text box in two modes: a message that fades out by itself and a loading box that stays
 * until it is closed or replaced. ShowBox, ShowLoadingBox and CloseBox begin with StopFade, so the
 * newest call wins over a fade still running. The dots bounce on a separate repeating timer.
 */
#include "gameplay/location/LocationHelpBox.h"

#include "gameplay/DataController.h"
#include "gameplay/location/BoldLabel.h"
#include "platform/di/Container.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"

namespace game::gameplay {

namespace tween = platform::tween;

void LocationHelpBox::Construct(DataController& injected) { dataController = &injected; }

void LocationHelpBox::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &LocationHelpBox::Construct);
}

// Injection has to come before Awake: without dataController no handler is attached. The bounce
// timer starts here and keeps running while the dots are hidden.
void LocationHelpBox::Awake() {
  if (dataController) loadingToken_ = dataController->TemplateLoading.Add(this, &LocationHelpBox::UpdateLoadingInfo);
  SetLoadingParts(false);
  if (canvasGroup) canvasGroup->SetAlpha(0.0f);
  InvokeRepeating([this] { Animate(); }, 0.0f, repeatTime);
}

void LocationHelpBox::OnDestroy() {
  // The progress service lives in the project context, longer than the Ui scene.
  if (dataController && loadingToken_) dataController->TemplateLoading.Remove(loadingToken_);
  loadingToken_ = {};
}

void LocationHelpBox::UpdateLoadingInfo(std::string, float) {}

// Reaches the box fades, which carry this id; the dots' sequences are given none and go on
// bouncing.
void LocationHelpBox::StopFade() { tween::Kill(tween::TweenId::Of(*this)); }

void LocationHelpBox::SetLoadingParts(bool shown) {
  if (fadeImage) fadeImage->SetActive(shown);
  for (platform::engine::Transform* dot : dots)
    if (dot) dot->GetGameObject().SetActive(shown);
}

void LocationHelpBox::ShowBox(const std::string& text) {
  StopFade();
  if (boxText) boxText->SetText(BoldLabel(text));
  SetLoadingParts(false);
  if (!canvasGroup) return;
  // Fades in, holds for delayTime and fades out, with no call to CloseBox needed.
  tween::MakeSequence()
      .Append(tween::Fade(*canvasGroup, 1.0f, fadeDuration))
      .AppendInterval(delayTime)
      .Append(tween::Fade(*canvasGroup, 0.0f, fadeDuration))
      .SetId(tween::TweenId::Of(*this))
      .SetTarget(*canvasGroup);
}

void LocationHelpBox::ShowLoadingBox() {
  StopFade();
  if (boxText) boxText->SetText(BoldLabel(kLoadingText));
  SetLoadingParts(true);
  if (!canvasGroup) return;
  // Has no fade-out step, so the box stays up until CloseBox or ShowBox takes over.
  tween::MakeSequence()
      .Append(tween::Fade(*canvasGroup, 1.0f, fadeDuration))
      .SetId(tween::TweenId::Of(*this))
      .SetTarget(*canvasGroup);
}

void LocationHelpBox::CloseBox() {
  StopFade();
  SetLoadingParts(false);
  if (!canvasGroup) return;
  tween::MakeSequence()
      .Append(tween::Fade(*canvasGroup, 0.0f, fadeDuration))
      .SetId(tween::TweenId::Of(*this))
      .SetTarget(*canvasGroup);
}

void LocationHelpBox::Animate() {
  // Each dot starts half a bounce after the one before: with bounceTime 0.4, dots 0, 1 and 2 start
  // at 0, 0.2 and 0.4. The relative moves up and down cancel out, so a dot ends where it began.
  const float half = bounceTime * 0.5f;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    platform::engine::Transform* dot = dots[i];
    if (!dot) continue;
    tween::MakeSequence()
        .AppendInterval(half * static_cast<float>(i))
        .Append(tween::MoveY(*dot, bounceHeight, half).SetRelative().SetEase(tween::Ease::OutQuad))
        .Append(tween::MoveY(*dot, -bounceHeight, half).SetRelative().SetEase(tween::Ease::InQuad))
        .SetTarget(*dot);
  }
}

}  // namespace game::gameplay
