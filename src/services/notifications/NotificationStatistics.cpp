/*
 * Gives typed access to the stored notification state, one preference key per value. The accessors
 * keep no copy of their own, so a getter reads what the preferences hold at that moment. Limits on
 * the count are applied here, which lets callers use it without checks.
 */
#include "services/notifications/NotificationStatistics.h"

#include <algorithm>
#include <limits>

#include "services/notifications/CustomPrefs.h"

namespace game::services {

using platform::core::DateTime;

DateTime NotificationStatistics::DailyNotificationFireTime() const {
  // With the largest date as default, a "now is later" test stays false until a fire time has been
  // stored.
  return CustomPrefs::GetDateTime(kDailyFireTimeKey, DateTime::MaxValue());
}
void NotificationStatistics::SetDailyNotificationFireTime(DateTime value) {
  CustomPrefs::SetDateTime(kDailyFireTimeKey, value);
}

int NotificationStatistics::CountSentDailyNotifications() const {
  // Clamped on reading as well as on writing, since the stored value can change outside this
  // class; -4 reads as 0.
  return std::max(0, CustomPrefs::GetInt(kCountSentKey, 0));
}
void NotificationStatistics::SetCountSentDailyNotifications(int value) {
  CustomPrefs::SetInt(kCountSentKey, std::max(0, value));
}
void NotificationStatistics::IncrementCountSentDailyNotifications() {
  const int count = CountSentDailyNotifications();
  // Adding one to the largest int would be signed overflow, which is undefined, so the count stays
  // at 2147483647.
  SetCountSentDailyNotifications(count < std::numeric_limits<int>::max() ? count + 1 : count);
}

DateTime NotificationStatistics::FirstNotificationFireTime() const {
  return CustomPrefs::GetDateTime(kFirstFireTimeKey, DateTime::MaxValue());
}
void NotificationStatistics::SetFirstNotificationFireTime(DateTime value) {
  CustomPrefs::SetDateTime(kFirstFireTimeKey, value);
}

bool NotificationStatistics::IsFirstNotificationSent() const { return CustomPrefs::GetBool(kFirstSentKey, false); }
void NotificationStatistics::SetIsFirstNotificationSent(bool value) { CustomPrefs::SetBool(kFirstSentKey, value); }

DateTime NotificationStatistics::LastPlayedDate() const {
  return CustomPrefs::GetDateTime(kLastPlayedDateKey, DateTime::MinValue());
}
void NotificationStatistics::SetLastPlayedDate(DateTime value) { CustomPrefs::SetDateTime(kLastPlayedDateKey, value); }

}  // namespace game::services
