#pragma once
// The game's notifications as the designer set them up: the object "NotificationManager" with its
// settings (content/Notifications/NotificationConfig.json), the three daily notifications
// (DailyNotification1 to 3) and the first notification (FirstNotification), each an asset of its own
// name under content/Notifications, read through the engine's resources.
//
//   NotificationSetup::BuildNotificationManager();   // in the Game scene's builder
//
// An asset that is missing or does not fit is logged by Resources (file and field) and left out: a
// missing daily entry shortens the list, a missing first notification is not scheduled, a missing
// config leaves EndSessionTimer at 5. Build it in the scene's builder, so the scene's context
// injects the manager before it wakes. Main thread.
#include <array>

#include "platform/engine/Transform.h"
#include "services/notifications/NotificationManager.h"

namespace game::services {

struct NotificationSetup {
  static constexpr const char* ObjectName = "NotificationManager";
  static constexpr const char* ConfigName = "NotificationConfig";
  static constexpr std::array<const char*, 3> DailyNames{"DailyNotification1", "DailyNotification2",
                                                         "DailyNotification3"};
  static constexpr const char* FirstName = "FirstNotification";

  static NotificationManager& BuildNotificationManager(platform::engine::Transform* parent = nullptr);
  // The designer's assets on an existing manager (the builder's second half).
  static void Wire(NotificationManager& manager);
};

}  // namespace game::services
