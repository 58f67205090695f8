#pragma once
// The HUD's model: re-raises the counts of its ResourceWidgetDataProvider unchanged (UpdateResource)
// and answers a currency's count (GetWidgetData). It listens from construction until it is destroyed.
// A Ui-scene single. Main thread only.
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace game::ui {

class ResourceWidgetDataProvider;

class HudModel {
 public:
  using Deps = platform::di::Deps<ResourceWidgetDataProvider&>;
  explicit HudModel(ResourceWidgetDataProvider& resourceWidgetDataProvider);
  ~HudModel();
  HudModel(const HudModel&) = delete;
  HudModel& operator=(const HudModel&) = delete;

  platform::Event<double, std::string> UpdateResource;

  double GetWidgetData(const std::string& currency);

 private:
  void OnUpdateResource(double count, std::string currency);

  ResourceWidgetDataProvider& resourceWidgetDataProvider_;
};

}  // namespace game::ui
