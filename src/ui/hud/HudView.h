#pragma once
// The HUD of the Ui scene: its counters (ResourceWidgetView) and the two nodes that reward flights aim
// at, toCoin (coins) and toRuby (crystals). Scene data; bound from the scene. The forwarding operations
// are offered to designers (the controller talks to the counters directly). Main thread only.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Transform;
}

namespace game::ui {

class ResourceWidgetView;

class HudView : public platform::engine::Component {
 public:
  ResourceWidgetView* resourceWidgetView = nullptr;
  platform::engine::Transform* toCoin = nullptr;
  platform::engine::Transform* toRuby = nullptr;

  platform::engine::Transform* ToCoin() const { return toCoin; }
  platform::engine::Transform* ToRuby() const { return toRuby; }

  void BounceText(const std::string& currency);
  void UpdateResourceWidgetValue(double count, const std::string& currency);
  void UpdateIncomeValue(double count, double multiplier, platform::core::TimeSpan remaining);
};

}  // namespace game::ui
