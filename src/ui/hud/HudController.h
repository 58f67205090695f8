#pragma once
// The HUD's controller: the one road of the counts is wallet change -> ResourceWidgetDataProvider ->
// HudModel -> here -> ResourceWidgetView.
//
// Initialize subscribes to the model and writes both counts at once (coins, then crystals), so the
// labels are right from the start; Dispose lets go of the model. UpdateIncome forwards the idle income,
// the running multiplier and its remaining time to the counters (the play screen calls it every economy
// tick and after each placed detail). ToCoin and ToRuby are the HUD's flight targets for the coin-flight
// reward (coins to ToCoin, crystals to ToRuby); a HUD without them is a scene error (std::logic_error).
// A Ui-scene single with its initialize and dispose. Main thread only.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace platform::engine {
class Transform;
}

namespace game::ui {

class HudModel;
class HudView;

class HudController : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<HudView&, HudModel&>;
  HudController(HudView& hudView, HudModel& hudModel) : hudView_(hudView), hudModel_(hudModel) {}

  platform::engine::Transform& ToCoin() const;
  platform::engine::Transform& ToRuby() const;

  void Initialize() override;
  void Dispose() override;

  void UpdateIncome(double income, double multiplier, platform::core::TimeSpan remaining);
  void OnUpdateResource(double count, std::string currency);
  void BounceWidgetText(const std::string& currency);

 private:
  HudView& hudView_;
  HudModel& hudModel_;
  bool subscribed_ = false;
};

}  // namespace game::ui
