/*
 * Shows the state pushed in by the setters and turns taps and holds into ClickButton events. Taps
 * and hold repeats both end in OnClick, so the tutorial count, the particle and the event behave
 * alike for both. A hold runs as two coroutines, one repeating requests and one timing the hint;
 * StopAllCoroutines is the one way they are cancelled, so they always stop together. The rate of
 * the repeat lives in the shared model, which is reset at both ends of a hold.
 */
#include "gameplay/buildbutton/ButtonView.h"

#include <algorithm>
#include <cmath>

#include "foundation/FPSProvider.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"
#include "gameplay/buildbutton/ButtonEventsProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/audio/AudioManager.h"

namespace game::gameplay {

using platform::engine::Routine;
using platform::engine::WaitForSeconds;
using platform::engine::WaitFrame;

namespace {

constexpr float kHoldStartDelay = 0.1f;  // seconds before a press starts repeating
constexpr float kHoldHintTime = 2.0f;    // seconds of holding that end the hold hint
constexpr int kTutorialClicks = 3;
constexpr float kFallbackFrameRate = 60.0f;

// Counts as shown only while all its parents are active too, so IsFinished also answers false when
// the whole card is switched off.
bool ShownInHierarchy(const platform::engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

}  // namespace

void ButtonView::Awake() {
  // bound_ pairs this with OnDestroy: handlers are added once, and removed only if they were
  // added.
  if (bound_) return;
  if (button) button->onClick.Add(this, &ButtonView::OnClick);
  if (blockedButton) blockedButton->onClick.Add(this, &ButtonView::OnClickBlocked);
  if (buttonEventsProvider) {
    buttonEventsProvider->StartHold.Add(this, &ButtonView::OnStartHold);
    buttonEventsProvider->StopHold.Add(this, &ButtonView::OnStopHold);
  }
  bound_ = true;
}

void ButtonView::OnDestroy() {
  if (!bound_) return;
  if (button) button->onClick.Remove(this, &ButtonView::OnClick);
  if (blockedButton) blockedButton->onClick.Remove(this, &ButtonView::OnClickBlocked);
  if (buttonEventsProvider) {
    buttonEventsProvider->StartHold.Remove(this, &ButtonView::OnStartHold);
    buttonEventsProvider->StopHold.Remove(this, &ButtonView::OnStopHold);
  }
  bound_ = false;
}

// ---- set-up and state

void ButtonView::SetupSettings(BlockPlacingSettingsModel& model_, foundation::FPSProvider& fpsProvider_,
                               services::AudioManager& audioManager_, platform::di::SignalBus& signalBus) {
  model = &model_;
  fpsProvider = &fpsProvider_;
  audioManager = &audioManager_;
  if (buttonEventsProvider) buttonEventsProvider->SetupSettings(signalBus);
}

void ButtonView::SetLabelAndId(const std::string& id_) {
  id = id_;
  if (nameText) nameText->SetText(id);
}

void ButtonView::SetCount(int currentCount, int allCount) {
  if (countText) countText->SetText(std::to_string(currentCount) + "/" + std::to_string(allCount));
  // The cast comes before the division, as whole numbers would give 0 for 3 of 12 instead of 0.25;
  // the zero test avoids 0 / 0.
  if (fillImage)
    fillImage->SetFillAmount(allCount == 0 ? 1.0f : static_cast<float>(currentCount) / static_cast<float>(allCount));
}

void ButtonView::SetCost(const std::string& cost) {
  if (costText) costText->SetText(cost);
}

void ButtonView::SetIncome(const std::string& income) {
  if (incomeText) incomeText->SetText(income + "/sec");
}

void ButtonView::SetBlockImage(const platform::engine::Sprite& sprite) {
  if (blockImage) blockImage->SetSprite(sprite);
}

void ButtonView::SetButtonInteractable(bool state) {
  if (button) button->SetInteractable(state);
  if (costText) costText->SetColor(state ? interactableCostColor : nonInteractableCostColor);
  // Only the sound is stopped here. HoldRepeatRoutine notices the button's state itself before its
  // next pass.
  if (!state && isTileSoundPlaying) TileSoundOff();
}

void ButtonView::SetRequiredButtonData(int reqCount, const platform::engine::Sprite& requiredSprite) {
  // Kept as a number besides the label, because OnClickBlocked sends it along with the picture.
  requiredCount = reqCount;
  if (requiredCountLabel) requiredCountLabel->SetText(std::to_string(reqCount));
  if (requiredImage) requiredImage->SetSprite(requiredSprite);
}

void ButtonView::SetRequiredDataState(bool state) {
  if (requiredObject) requiredObject->SetActive(state);
  if (state) StopAllCoroutines();
}

void ButtonView::SetFinishedState(bool state) {
  // Has to be tested before SetActive below, which would make every call look like a repeated one.
  // Switching the detector's object off also makes it announce the stop of a running hold.
  if (state && !ShownInHierarchy(finishedButton)) {
    TileSoundOff();
    if (buttonEventsProvider) buttonEventsProvider->GetGameObject().SetActive(false);
  }
  if (finishedButton) finishedButton->SetActive(state);
  // In the template the detector sits on this same object, so false brings back both.
  if (button) button->GetGameObject().SetActive(!state);
  if (state) {
    StopAllCoroutines();
    FinishButton.Raise();
  }
}

bool ButtonView::IsFinished() const { return ShownInHierarchy(finishedButton); }

void ButtonView::EnableClickTutorial() {
  isClickTutorialActive = true;
  if (clickTutorialObject) clickTutorialObject->SetActive(true);
}

void ButtonView::DisableClickTutorial() {
  isClickTutorialActive = false;
  currentTutorialClickCount = 0;
  if (clickTutorialObject) clickTutorialObject->SetActive(false);
}

void ButtonView::EnableHoldTutorial() {
  isHoldTutorialActive = true;
  if (holdTutorialObject) holdTutorialObject->SetActive(true);
}

void ButtonView::DisableHoldTutorial() {
  isHoldTutorialActive = false;
  if (holdTutorialObject) holdTutorialObject->SetActive(false);
}

void ButtonView::ResetPlacingTime() {
  if (model) model->ResetPlacingTime();
}

// ---- requests

void ButtonView::OnClick() {
  if (isClickTutorialActive) {
    currentTutorialClickCount += 1;
    if (currentTutorialClickCount >= kTutorialClicks) {
      // Count and flag are cleared before the event is raised, so a listener that enables the hint
      // again is not overruled afterwards.
      currentTutorialClickCount = 0;
      isClickTutorialActive = false;
      if (clickTutorialObject) clickTutorialObject->SetActive(false);
      ClickTutorialFinished.Raise();
    }
  }
  if (particle) particle->Play();
  ClickButton.Raise(id);
}

void ButtonView::OnClickBlocked() {
  platform::engine::Sprite picture;
  // The picture is read back from the image by name; without an image the event carries a default
  // Sprite.
  if (requiredImage) picture.name = requiredImage->Sprite();
  ClickBlockedButton.Raise(picture, requiredCount);
}

// ---- holding

void ButtonView::TileSoundOff() {
  isTileSoundPlaying = false;
  if (audioManager) audioManager->SetTileSoundActive(false);
}

void ButtonView::OnStartHold() {
  if (audioManager) {
    isTileSoundPlaying = true;
    audioManager->SetTileSoundActive(true);
  }
  // Reset before the coroutines start, so each hold begins at the model's starting rate and not
  // where the last one ended.
  if (model) model->ResetPlacingTime();
  if (!GetGameObject().ActiveInHierarchy()) return;
  StartCoroutine(HoldRepeatRoutine());
  StartCoroutine(HoldHintRoutine());
}

// Also runs from OnEnable, OnDisable and OnAdsStart, hence with no hold under way or before
// SetupSettings; the null checks cover that.
void ButtonView::OnStopHold() {
  if (audioManager) TileSoundOff();
  if (model) model->ResetPlacingTime();
  StopAllCoroutines();
}

void ButtonView::SpeedUp() {
  // No null check: the only caller, HoldRepeatRoutine, has already returned if there is no model.
  model->DecreasePlacingTime();
  model->DecreaseHoldDelayTime();
}

// Gives a positive rate whatever the provider says. With a target of 30, readings of 0, 58, 0 give
// 30, 58, 58; with no positive target, the first would give 60.
float ButtonView::FrameRate() {
  const float rate = fpsProvider ? fpsProvider->FrameRate() : 0.0f;
  if (rate > 0.0f && std::isfinite(rate)) {
    lastFrameRate_ = rate;
  } else if (!(lastFrameRate_ > 0.0f)) {
    const int target = platform::engine::GetApplication().TargetFrameRate();
    lastFrameRate_ = target > 0 ? static_cast<float>(target) : kFallbackFrameRate;
  }
  return lastFrameRate_;
}

Routine ButtonView::HoldRepeatRoutine() {
  co_await WaitForSeconds{kHoldStartDelay};
  // Tested after the delay, since the card may have become locked or finished during it.
  if (ShownInHierarchy(requiredObject) || ShownInHierarchy(finishedButton) || !model) co_return;
  for (;;) {
    if (!button || !button->IsInteractable()) co_return;
    if (model->CurrentHoldCount() < FrameRate()) {
      OnClick();
      // The wait follows the rate valid at this request; the speed-up comes afterwards and so
      // shortens only the next wait.
      co_await WaitForSeconds{model->CurrentHoldTime()};
      SpeedUp();
      co_await WaitFrame{};
      continue;
    }
    // A pass of about a second: k requests a frame, 2k on every n-th frame, in single precision.
    const float ratio = model->CurrentHoldCount() / FrameRate();
    // The cap is applied before the cast to keep the value within int range, and the lower bound
    // of 1 keeps fmod from getting a zero divisor.
    const int k = std::max(1, static_cast<int>(std::floor(std::min(ratio, BlockPlacingSettingsModel::kMaxHoldCount))));
    const float fraction = std::fmod(ratio, static_cast<float>(k));
    const float inverse = fraction > 0.0f ? 1.0f / fraction : 0.0f;
    // 0: no frame of this pass is doubled (no fraction, or a doubling beyond the pass's frames).
    const int doubledEvery = std::isfinite(inverse) && inverse > 0.0f && inverse <= std::ceil(FrameRate())
                                 ? static_cast<int>(std::ceil(inverse))
                                 : 0;
    int j = 0;
    for (int i = 0; static_cast<float>(i) < FrameRate(); ++i) {
      // Counts from 1, so the first doubled frame is the n-th and not the first.
      j += 1;
      const int requests = doubledEvery > 0 && j % doubledEvery == 0 ? 2 * k : k;
      for (int r = 0; r < requests; ++r) OnClick();
      co_await WaitFrame{};
      // Speeds up the model on each frame, but k and doubledEvery pick up the new rate only in the
      // next pass.
      SpeedUp();
    }
    co_await WaitFrame{};
  }
}

Routine ButtonView::HoldHintRoutine() {
  co_await WaitForSeconds{kHoldHintTime};
  // The flag is read after the wait, so a hint enabled 1 s into a hold still ends at 2 s of that
  // hold. A stop cancels the wait, so short holds do not add up.
  if (!isHoldTutorialActive) co_return;
  isHoldTutorialActive = false;
  if (holdTutorialObject) holdTutorialObject->SetActive(false);
  HoldTutorialFinished.Raise();
}

}  // namespace game::gameplay
