#pragma once
// Process-wide notification events: OnAccessStatusChecked (whether the player allows notifications;
// this platform never raises it) and OnOpenFromNotification (the app was launched from one of its
// notifications, raised by NotificationManager). Nothing in the game listens to them yet.
#include "platform/core/Event.h"

namespace game::services {

enum class SubscriptionStatus { Yes = 0, No = 1 };

struct NotificationEvents {
  NotificationEvents() = delete;

  static inline platform::Event<SubscriptionStatus> OnAccessStatusChecked;
  static inline platform::Event<> OnOpenFromNotification;
};

}  // namespace game::services
