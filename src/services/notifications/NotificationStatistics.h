#pragma once
// What the notifications remember between runs, in the preferences under keys that begin with "NS_"
// (CustomPrefs.h), each read or written at once:
//   DailyNotificationFireTime    "NS_notification_fire_time"        absent: the largest date
//   CountSentDailyNotifications  "NS_count_sent_notifications"      absent: 0
//   FirstNotificationFireTime    "NS_first_notification_fire_time"  absent: the largest date
//   IsFirstNotificationSent      "NS_is_first_notification_sent"    absent: false
//   LastPlayedDate               "NS_last_played_date"              absent: 0001-01-01 00:00:00
// and, in memory only, LeaveSessionDateTime: the local time the app last went to the background
// (the zero date until then; a new process starts from it again).
//
// The preferences are outside input: an unreadable date reads as its default (logged, CustomPrefs.h),
// a negative count reads 0, and IncrementCountSentDailyNotifications stops at the largest int, so a
// count is never negative.
#include "platform/core/DateTime.h"

namespace game::services {

class NotificationStatistics {
 public:
  static constexpr const char* kDailyFireTimeKey = "NS_notification_fire_time";
  static constexpr const char* kCountSentKey = "NS_count_sent_notifications";
  static constexpr const char* kFirstFireTimeKey = "NS_first_notification_fire_time";
  static constexpr const char* kFirstSentKey = "NS_is_first_notification_sent";
  static constexpr const char* kLastPlayedDateKey = "NS_last_played_date";

  platform::core::DateTime DailyNotificationFireTime() const;
  void SetDailyNotificationFireTime(platform::core::DateTime value);
  int CountSentDailyNotifications() const;
  void SetCountSentDailyNotifications(int value);
  void IncrementCountSentDailyNotifications();
  platform::core::DateTime FirstNotificationFireTime() const;
  void SetFirstNotificationFireTime(platform::core::DateTime value);
  bool IsFirstNotificationSent() const;
  void SetIsFirstNotificationSent(bool value);
  platform::core::DateTime LastPlayedDate() const;
  void SetLastPlayedDate(platform::core::DateTime value);

  platform::core::DateTime LeaveSessionDateTime;
};

}  // namespace game::services
