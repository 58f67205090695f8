#include "ui/hud/HudModel.h"

#include "ui/hud/ResourceWidgetDataProvider.h"

namespace game::ui {

HudModel::HudModel(ResourceWidgetDataProvider& resourceWidgetDataProvider)
    : resourceWidgetDataProvider_(resourceWidgetDataProvider) {
  resourceWidgetDataProvider_.UpdateResource.Add(this, &HudModel::OnUpdateResource);
}

// The provider belongs to the project context and outlives this scene's model.
HudModel::~HudModel() { resourceWidgetDataProvider_.UpdateResource.Remove(this, &HudModel::OnUpdateResource); }

double HudModel::GetWidgetData(const std::string& currency) {
  return resourceWidgetDataProvider_.GetCurrencyCount(currency);
}

void HudModel::OnUpdateResource(double count, std::string currency) { UpdateResource.Raise(count, currency); }

}  // namespace game::ui
