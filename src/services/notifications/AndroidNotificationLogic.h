#pragma once
// The notifications over the phone's local-notification facility (platform::sdk::LocalNotifications):
//   - the channel "channel_id", named "Default Channel", importance High (4), described "Generic
//     notifications", every other channel setting at its zero value;
//   - a notification has the data's title and text, the small icon "icon_0" and the given fire time,
//     every other option at its default; it goes on that channel and the platform's id is stored in
//     the data's AndroidNotificationId; CancelLocalNotification cancels that id;
//   - the access check ends at once (this platform needs no permission request);
//   - a launching notification reported by the platform raises NotificationEvents::OnOpenFromNotification.
#include "platform/sdk/notifications/LocalNotifications.h"
#include "services/notifications/NotificationLogic.h"

namespace game::services {

class AndroidNotificationLogic : public NotificationLogic {
 public:
  static constexpr const char* NOTIFICATION_CHANNEL_ID = "channel_id";
  static constexpr const char* NOTIFICATION_CHANNEL_NAME = "Default Channel";
  static constexpr const char* NOTIFICATION_CHANNEL_DESCRIPTION = "Generic notifications";
  static constexpr const char* kSmallIcon = "icon_0";

  explicit AndroidNotificationLogic(platform::sdk::LocalNotifications& notifications) : notifications_(notifications) {}

  void RegisterNotificationChannel() override;
  platform::engine::Routine CheckNotificationAccess() override;
  void CheckIfOpenFromNotification() override;
  void SetupNotification(NotificationData& data, platform::core::DateTime fireTime) override;
  void CancelAllLocalNotifications() override;
  void CancelLocalNotification(const NotificationData& data) override;

 private:
  platform::sdk::LocalNotifications& notifications_;
};

}  // namespace game::services
