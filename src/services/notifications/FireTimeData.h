#pragma once
// When a local notification fires: the designer's delay rule (a weekday or any day, hours and minutes
// added to the moment it is scheduled) and the quiet-hours rule that moves every fire time into the
// window 10:00 to 22:59 local time.
//
// GetFireTime(now), in local time:
//   1. t = now + Hours hours + Minutes minutes;
//   2. unless Day is AnyDay: t moves forward to the next such weekday (0 to 6 days; the same weekday
//      keeps the day);
//   3. an hour before MinHours (10) moves t to 10 o'clock of the same day, an hour of MaxHours (23) or
//      later to 10 o'clock of the next day; minutes and seconds stay (23:40 -> 10:40 the next day,
//      07:15 -> 10:15). Step 3 comes after step 2, so a late evening can end on the following weekday.
// FireTime() is GetFireTime of the process clock's local time. Dates past the calendar clamp to its
// end (platform::core::DateTime).
#include "platform/core/DateTime.h"
#include "platform/json/Members.h"

namespace game::services {

// The platform's day-of-week numbering for the first seven.
enum class WeekDayType {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6,
  AnyDay = 7
};

struct NotificationSystemConstants {
  static constexpr int MAX_DAYS_IN_WEEK = 7;
};

struct FireTimeData {
  static constexpr int MinHours = 10;  // the first hour a notification may fire
  static constexpr int MaxHours = 23;  // the first hour it may no longer fire

  WeekDayType Day = WeekDayType::AnyDay;
  int Hours = 0;
  int Minutes = 0;

  platform::core::DateTime GetFireTime(platform::core::DateTime now) const;
  platform::core::DateTime FireTime() const;

  static void Describe(platform::json::Members<FireTimeData>& m) {
    m.Field("Day", &FireTimeData::Day).Field("Hours", &FireTimeData::Hours).Field("Minutes", &FireTimeData::Minutes);
  }
};

}  // namespace game::services
