/*
 * Mirrors the LevelupModel on the bar. The model has to be injected before Awake, which otherwise
 * returns without subscribing; Start then draws the first state and the model's events redraw it.
 * UpdateProgressBar decides from HasReward whether the pulse runs, and isAnimPLaying lets it ask
 * for that on every refresh.
 */
#include "ui/hud/LevelupBarWidget.h"

#include <string>

#include "economy/LevelupModel.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace game::ui {

namespace tween = platform::tween;

void LevelupBarWidget::Construct(economy::LevelupModel& model) { levelupModel = &model; }

void LevelupBarWidget::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &LevelupBarWidget::Construct);
}

void LevelupBarWidget::Awake() {
  if (!levelupModel) return;
  levelupModel->LevelupIncreased.Add(this, &LevelupBarWidget::OnLevelupIncreased);
  levelupModel->ProgressUpdated.Add(this, &LevelupBarWidget::UpdateProgressBar);
  subscribed_ = true;
}

void LevelupBarWidget::OnDestroy() {
  if (!subscribed_) return;
  levelupModel->LevelupIncreased.Remove(this, &LevelupBarWidget::OnLevelupIncreased);
  levelupModel->ProgressUpdated.Remove(this, &LevelupBarWidget::UpdateProgressBar);
  subscribed_ = false;
}

void LevelupBarWidget::Start() {
  UpdateProgressBar();
  UpdateText();
}

void LevelupBarWidget::OnLevelupIncreased() {
  UpdateProgressBar();
  UpdateText();
}

void LevelupBarWidget::UpdateProgressBar() {
  if (!levelupModel) return;
  // Read once, so the button and the pulse always agree within one refresh.
  const bool hasReward = levelupModel->HasReward();
  if (showPopupButton) showPopupButton->GetGameObject().SetActive(hasReward);
  if (progressFillingImage) progressFillingImage->SetFillAmount(levelupModel->ProgressPercent());
  if (hasReward)
    PlayAnim();
  else
    StopAnim();
}

void LevelupBarWidget::UpdateText() {
  if (levelupModel && levelText) levelText->SetText("LEVEL " + std::to_string(levelupModel->LevelupNumber()));
}

void LevelupBarWidget::PlayAnim() {
  // Progress can change many times while a reward waits; without this check each update would
  // start another endless sequence on the same transform.
  if (isAnimPLaying || !rectTransform) return;
  platform::engine::ParticleSystem* effect = particle;
  // The callbacks look the particle up through this reference each time they run, so one that has
  // since been destroyed is skipped.
  platform::engine::Ref<platform::engine::ParticleSystem> effectRef(effect);
  // One loop lasts 2 seconds: the particle plays from 0 to 1 while the bar grows to 1.1, then
  // stops while it shrinks back. With -1 loops only Kill ends it.
  anim1 = tween::MakeSequence();
  anim1
      .AppendCallback([effectRef] {
        if (auto* p = effectRef.Get()) p->Play();
      })
      .Append(tween::Scale(*rectTransform, kPulseScale, kPulseSeconds))
      .AppendCallback([effectRef] {
        if (auto* p = effectRef.Get()) p->Stop();
      })
      .Append(tween::Scale(*rectTransform, 1.0f, kPulseSeconds))
      .SetLoops(-1)
      .SetTarget(*rectTransform);
  isAnimPLaying = true;
}

void LevelupBarWidget::StopAnim() {
  if (!isAnimPLaying) return;
  // Killing can leave the bar in mid-swell, say at 1.06, with the particle still playing, so both
  // are reset by hand afterwards.
  anim1.Kill();
  if (rectTransform) rectTransform->SetLocalScale(glm::vec3(1.0f));
  if (particle) particle->Stop();
  isAnimPLaying = false;
}

}  // namespace game::ui
