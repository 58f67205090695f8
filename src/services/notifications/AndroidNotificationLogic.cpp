/*
 * Translates the game's notification calls into calls on the platform's local-notification
 * service. Registration and sending use the same channel id, and the id returned by a send is kept
 * in the NotificationData, where a later cancel finds it.
 */
#include "services/notifications/AndroidNotificationLogic.h"

#include "services/notifications/NotificationData.h"
#include "services/notifications/NotificationEvents.h"

namespace game::services {

namespace sdk = platform::sdk;

void AndroidNotificationLogic::RegisterNotificationChannel() {
  notifications_.RegisterNotificationChannel(
      sdk::NotificationChannel{NOTIFICATION_CHANNEL_ID, NOTIFICATION_CHANNEL_NAME, sdk::NotificationImportance::High,
                               NOTIFICATION_CHANNEL_DESCRIPTION});
}

// The lone co_return makes this a coroutine, so callers get a Routine to run although there is
// nothing to wait for.
platform::engine::Routine AndroidNotificationLogic::CheckNotificationAccess() { co_return; }

void AndroidNotificationLogic::CheckIfOpenFromNotification() {
  if (notifications_.GetLastNotificationIntent()) NotificationEvents::OnOpenFromNotification.Raise();
}

void AndroidNotificationLogic::SetupNotification(NotificationData& data, platform::core::DateTime fireTime) {
  const sdk::LocalNotification notification{data.Title(), data.SubTitle(), kSmallIcon, fireTime};
  // Replaces the id of an earlier send, so cancelling through this data reaches only the latest
  // one.
  data.AndroidNotificationId = notifications_.SendNotification(notification, NOTIFICATION_CHANNEL_ID);
}

void AndroidNotificationLogic::CancelAllLocalNotifications() { notifications_.CancelAllNotifications(); }

void AndroidNotificationLogic::CancelLocalNotification(const NotificationData& data) {
  notifications_.CancelNotification(data.AndroidNotificationId);
}

}  // namespace game::services
