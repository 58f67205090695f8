/*
 * Writes currency and income figures into the HUD's labels and animates them. UpdateIncomeView
 * picks the boosted or the plain look from the multiplier and starts or stops the coin pulse to
 * match, while UpdateView and BounceText find their label by currency id through GetLabel. The
 * scene references are tested before use, so a HUD that lacks some of them still updates the rest.
 */
#include "ui/hud/ResourceWidgetView.h"

#include <array>
#include <charconv>

#include "common/Currencies.h"
#include "common/CustomCurrencies.h"
#include "foundation/DoubleExtension.h"
#include "foundation/TimeSpanExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace game::ui {

namespace tween = platform::tween;
using foundation::DoubleExtension;

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1.0f;
// Length of one of the three bounce steps, which makes a whole bounce 0.15 s.
constexpr float kBounceStep = 0.05f;
}  // namespace

void ResourceWidgetView::Start() {
  Id();
  if (multiplierVFX) multiplierVFX->Stop();
}

// Builds the id on first use and caches it, so the pulse has its id even when it is started before
// Start has run.
const std::string& ResourceWidgetView::Id() {
  if (tweenId.empty()) tweenId = std::to_string(GetGameObject().GetHashCode());
  return tweenId;
}

platform::widgets::Text* ResourceWidgetView::GetLabel(const std::string& currency) const {
  if (currency == common::Currencies::COINS) return coinsLabel;
  if (currency == common::CustomCurrencies::RUBY) return rubyLabel;
  return nullptr;
}

void ResourceWidgetView::UpdateView(double count, const std::string& currency) {
  if (platform::widgets::Text* label = GetLabel(currency)) label->SetText(DoubleExtension::AbbreviateNumber(count));
}

std::string ResourceWidgetView::MultiplierText(double multiplier) {
  std::array<char, 32> buffer{};
  // to_chars adds no terminating zero, so the string is cut at result.ptr: 2.5 fills three
  // characters and gives "x2.5". The shortest form of a double fits well within 32 characters.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), multiplier);
  return "x" + std::string(buffer.data(), result.ptr);
}

void ResourceWidgetView::UpdateIncomeView(double count, double multiplier, platform::core::TimeSpan remaining) {
  const bool boosted = multiplier > 1.0;
  if (boosted) {
    if (incomeMultiplier) incomeMultiplier->SetText(MultiplierText(multiplier));
    if (multiplierVFX) multiplierVFX->Play();
    if (multiplierObject) multiplierObject->SetActive(true);
    if (timerObject) timerObject->SetActive(true);
    if (timerText)
      timerText->SetText(foundation::TimeSpanExtension::GetTimerText(remaining, false, true, true, true, false));
    if (coinBackImage) coinBackImage->SetSprite(multiplierSprite);
    ActivateAnimation();
  } else {
    if (multiplierVFX) multiplierVFX->Stop();
    if (multiplierObject) multiplierObject->SetActive(false);
    if (timerObject) timerObject->SetActive(false);
    if (coinBackImage) coinBackImage->SetSprite(generalSprite);
    StopAnimation();
  }
  if (incomeLabel) incomeLabel->SetText(DoubleExtension::AbbreviateNumber(count) + "/sec");
}

void ResourceWidgetView::ActivateAnimation() {
  // UpdateIncomeView calls this on each boosted refresh; returning here lets the running pulse go
  // on instead of starting over.
  if (isPulseActive) return;
  tween::Kill(Id());
  // Set before the object test, so the flag says that a pulse was asked for, even when there is no
  // coinsObject to scale.
  isPulseActive = true;
  if (!coinsObject) return;
  // A loop count of -1 repeats without end, and Yoyo plays every second loop backwards, so one
  // full swing takes 2 s.
  tween::Scale(coinsObject->GetTransform(), kPulseScale, kPulseSeconds).SetLoops(-1, tween::LoopType::Yoyo).SetId(Id());
}

void ResourceWidgetView::StopAnimation() {
  if (!isPulseActive) return;
  isPulseActive = false;
  tween::Kill(Id());
  // The pulse can be stopped midway, say at 1.05, so the resting scale is written back explicitly.
  if (coinsObject) coinsObject->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void ResourceWidgetView::BounceText(const std::string& currency) {
  platform::widgets::Text* label = GetLabel(currency);
  if (!label) return;
  platform::engine::Transform& node = label->GetTransform();
  // The sequence is tied to the label's node and not to the widget's tween id, so the kills by id
  // in the pulse methods do not address it.
  tween::MakeSequence()
      .Append(tween::Scale(node, 1.1f, kBounceStep))
      .Append(tween::Scale(node, 0.9f, kBounceStep))
      .Append(tween::Scale(node, 1.0f, kBounceStep))
      .SetTarget(node);
}

}  // namespace game::ui
