/*
 * Keeps a notification's last fire time in the preferences under a key ending in name_, so SetName
 * must run first; unnamed assets would share one entry.
 */
#include "services/notifications/NotificationData.h"

#include "platform/core/Log.h"
#include "services/notifications/CustomPrefs.h"

namespace game::services {

platform::core::DateTime NotificationData::ReceivedDate() const {
  // The fallback fire time is computed on each call, even when a stored date exists.
  return CustomPrefs::GetDateTime(kReceivedDateKey + name_, GetFireTimeData().FireTime());
}

void NotificationData::SetReceivedDate(platform::core::DateTime date) {
  CustomPrefs::SetDateTime(kReceivedDateKey + name_, date);
}

void NotificationData::CheckDate() const {
  platform::log::Error("Notification {} would fire at {}", name_,
                       CustomPrefs::ToDateText(GetFireTimeData().FireTime()));
}

}  // namespace game::services
