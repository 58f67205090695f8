/*
 * Shows one model's state on its button and passes taps on with the model's id. SetData fills in
 * the id and pictures and ends in UpdateState, which can also be called alone when only the state
 * changes. Widgets left unset are skipped, so a template may lack some.
 */
#include "gameplay/location/ChooseModelButton.h"

#include <algorithm>
#include <cmath>

#include "gameplay/DataController.h"
#include "gameplay/location/BoldLabel.h"
#include "platform/di/Container.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace game::gameplay {

namespace {

void SetOn(platform::engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}
void SetOn(platform::widgets::Image* image, bool on) {
  if (image) image->SetEnabled(on);
}

}  // namespace

void ChooseModelButton::Construct(DataController& injected) { dataController = &injected; }

void ChooseModelButton::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &ChooseModelButton::Construct);
}

void ChooseModelButton::Awake() {
  // Subscribed once, in Awake; OnClick reads id at tap time, so a later SetData needs no new
  // subscription.
  if (button) button->onClick.Add(this, &ChooseModelButton::OnClick);
}

void ChooseModelButton::OnClick() { ChooseModelClick.Raise(id); }

void ChooseModelButton::SetData(const std::string& name, const platform::engine::Sprite& finishSprite,
                                const platform::engine::Sprite& boxSprite, ModelState state) {
  // Stored before UpdateState, which looks up the build fraction by this id.
  id = name;
  if (modelName) modelName->SetText(BoldLabel(name));
  if (finishModelImage) finishModelImage->SetSprite(finishSprite);
  if (boxModelImage) boxModelImage->SetSprite(boxSprite);
  UpdateState(state);
}

void ChooseModelButton::UpdateState(ModelState state) {
  modelState = state;
  // Only an unlocked model asks this, so the model in progress never dims itself. Without a
  // DataController the answer is no, and the button looks available.
  const bool anotherInProgress =
      state == ModelState::Unlocked && dataController && dataController->InProgressModel() != nullptr;
  const bool finished = state == ModelState::Finished;
  const bool available = state == ModelState::InProgress || (state == ModelState::Unlocked && !anotherInProgress);
  SetOn(finishModelImage, finished);
  SetOn(boxModelImage, !finished);
  SetOn(inProgressObject, state == ModelState::InProgress);
  SetOn(lockImageObject, state == ModelState::Locked);
  SetOn(boxImageObject, !finished);
  SetOn(lightImage, available);
  SetOn(arrowImage, state == ModelState::Unlocked && !anotherInProgress);
  SetOn(shadowObject, !finished);
  const bool dimmed = state == ModelState::Locked || anotherInProgress;
  const platform::engine::Color colour = dimmed ? lockColor : platform::engine::Color::White();
  if (boxModelImage) boxModelImage->SetColor(colour);
  if (boxImage) boxImage->SetColor(colour);

  // In the other states the progress text and fill keep their last values.
  if (state != ModelState::InProgress) return;
  float p = dataController ? dataController->GetCurrentProgress(id) : 0.0f;
  // Infinity also becomes 0, not 1. Flooring shows 0.347 as 34% and 0.999 as 99%, so 100% appears
  // only for a full fraction.
  p = std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 0.0f;
  if (progressText) progressText->SetText(BoldLabel(std::to_string(static_cast<int>(std::floor(p * 100.0f))) + "%"));
  if (progressFillImage) progressFillImage->SetFillAmount(p);
}

void ChooseModelButton::EnableName() { SetOn(modelName ? &modelName->GetGameObject() : nullptr, true); }
void ChooseModelButton::DisableName() { SetOn(modelName ? &modelName->GetGameObject() : nullptr, false); }

}  // namespace game::gameplay
