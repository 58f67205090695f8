#pragma once
// The wallet's counts as the HUD reads them: after every accepted wallet change UpdateResource is raised
// twice, first with the "coins" count and "coins", then with the "ruby" count and "ruby", whatever
// changed. GetCurrencyCount answers the wallet's count of any id (0 when absent).
// Bound project-wide as transient: each resolution is a new provider (the HUD model takes one). It
// listens to the wallet for its whole life and lets go when destroyed. Main thread only.
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Deps.h"

namespace game::common {
class BaseUserProfileModel;
}

namespace game::ui {

class ResourceWidgetDataProvider {
 public:
  using Deps = platform::di::Deps<common::BaseUserProfileModel&>;
  explicit ResourceWidgetDataProvider(common::BaseUserProfileModel& userProfileModel);
  ~ResourceWidgetDataProvider();
  ResourceWidgetDataProvider(const ResourceWidgetDataProvider&) = delete;
  ResourceWidgetDataProvider& operator=(const ResourceWidgetDataProvider&) = delete;

  platform::Event<double, std::string> UpdateResource;

  double GetCurrencyCount(std::string_view currency);

 private:
  void OnWalletUpdated();

  common::BaseUserProfileModel& userProfileModel_;
  std::string currentResource_;
};

}  // namespace game::ui
