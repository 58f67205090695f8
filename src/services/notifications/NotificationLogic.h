#pragma once
// The platform side of the local notifications, as NotificationManager uses it:
//   RegisterNotificationChannel  the app's notification channel
//   CheckNotificationAccess      a routine the manager runs frame by frame (asks for the permission
//                                where a platform needs it)
//   CheckIfOpenFromNotification  raises NotificationEvents::OnOpenFromNotification when a notification
//                                launched the app
//   SetupNotification            schedules a notification at the given fire time and keeps the
//                                platform's id in it
//   CancelAllLocalNotifications, CancelLocalNotification
// AndroidNotificationLogic.h is the implementation.
#include "platform/core/DateTime.h"
#include "platform/engine/Routine.h"

namespace game::services {

class NotificationData;

class NotificationLogic {
 public:
  virtual ~NotificationLogic() = default;
  virtual void RegisterNotificationChannel() = 0;
  virtual platform::engine::Routine CheckNotificationAccess() = 0;
  virtual void CheckIfOpenFromNotification() = 0;
  virtual void SetupNotification(NotificationData& data, platform::core::DateTime fireTime) = 0;
  virtual void CancelAllLocalNotifications() = 0;
  virtual void CancelLocalNotification(const NotificationData& data) = 0;
};

}  // namespace game::services
