#pragma once
// The designer's notification settings (content/Notifications/NotificationConfig.json): EndSessionTimer,
// the minutes in the background after which a return to the game counts as a new session.
#include "platform/json/Members.h"

namespace game::services {

struct NotificationConfig {
  static constexpr const char* kContentPath = "Notifications/NotificationConfig.json";

  int EndSessionTimer = 5;

  static void Describe(platform::json::Members<NotificationConfig>& m) {
    m.Field("EndSessionTimer", &NotificationConfig::EndSessionTimer);
  }
};

}  // namespace game::services
