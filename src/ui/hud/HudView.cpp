/*
 * Forwards to the counters in resourceWidgetView, and does nothing while that pointer is null. It
 * stores no count or income, so a call dropped this way is not made up later.
 */
#include "ui/hud/HudView.h"

#include "ui/hud/ResourceWidgetView.h"

namespace game::ui {

void HudView::BounceText(const std::string& currency) {
  if (resourceWidgetView) resourceWidgetView->BounceText(currency);
}

void HudView::UpdateResourceWidgetValue(double count, const std::string& currency) {
  if (resourceWidgetView) resourceWidgetView->UpdateView(count, currency);
}

void HudView::UpdateIncomeValue(double count, double multiplier, platform::core::TimeSpan remaining) {
  if (resourceWidgetView) resourceWidgetView->UpdateIncomeView(count, multiplier, remaining);
}

}  // namespace game::ui
