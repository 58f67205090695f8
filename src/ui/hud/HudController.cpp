/*
 * Feeds the counter widget and hands out the flight targets. Counts arrive in two ways, pulled
 * once per currency by Initialize and pushed by the model's event afterwards, and both end in
 * OnUpdateResource. Calls meant for the counters are dropped quietly when the view has none, while
 * a missing flight target throws.
 */
#include "ui/hud/HudController.h"

#include <stdexcept>

#include "common/Currencies.h"
#include "common/CustomCurrencies.h"
#include "ui/hud/HudModel.h"
#include "ui/hud/HudView.h"
#include "ui/hud/ResourceWidgetView.h"

namespace game::ui {

namespace {
platform::engine::Transform& Target(platform::engine::Transform* target, const char* name) {
  if (!target) throw std::logic_error(std::string("the HUD has no ") + name + " target");
  return *target;
}
}  // namespace

platform::engine::Transform& HudController::ToCoin() const { return Target(hudView_.ToCoin(), "toCoin"); }
platform::engine::Transform& HudController::ToRuby() const { return Target(hudView_.ToRuby(), "toRuby"); }

void HudController::Initialize() {
  // The flag keeps a repeated Initialize from adding the handler twice; the two counts below are
  // still written again.
  if (!subscribed_) hudModel_.UpdateResource.Add(this, &HudController::OnUpdateResource);
  subscribed_ = true;
  const std::string coins(common::Currencies::COINS);
  const std::string ruby(common::CustomCurrencies::RUBY);
  OnUpdateResource(hudModel_.GetWidgetData(coins), coins);
  OnUpdateResource(hudModel_.GetWidgetData(ruby), ruby);
}

void HudController::Dispose() {
  // A Dispose without an Initialize before it, or a second one, finds the flag down and removes
  // nothing.
  if (subscribed_) hudModel_.UpdateResource.Remove(this, &HudController::OnUpdateResource);
  subscribed_ = false;
}

void HudController::UpdateIncome(double income, double multiplier, platform::core::TimeSpan remaining) {
  if (hudView_.resourceWidgetView) hudView_.resourceWidgetView->UpdateIncomeView(income, multiplier, remaining);
}

void HudController::OnUpdateResource(double count, std::string currency) {
  if (hudView_.resourceWidgetView) hudView_.resourceWidgetView->UpdateView(count, currency);
}

void HudController::BounceWidgetText(const std::string& currency) {
  if (hudView_.resourceWidgetView) hudView_.resourceWidgetView->BounceText(currency);
}

}  // namespace game::ui
