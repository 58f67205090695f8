/*
 * Computes a notification's fire time from a delay, an optional weekday and the permitted hours,
 * in that order.
 */
#include "services/notifications/FireTimeData.h"

#include "platform/core/Clock.h"

namespace game::services {

using platform::core::DateTime;

DateTime FireTimeData::GetFireTime(DateTime now) const {
  DateTime t = now.AddHours(Hours).AddMinutes(Minutes);
  if (Day != WeekDayType::AnyDay) {
    // For Monday (1) when t is a Friday (5), -4 becomes 3 days ahead.
    int days = static_cast<int>(Day) - static_cast<int>(t.GetDayOfWeek());
    if (days < 0) days += NotificationSystemConstants::MAX_DAYS_IN_WEEK;
    t = t.AddDays(days);
  }
  // At 23 the shift is 24 - 23 + 10 = 11 hours.
  const int h = t.Hour();
  if (h < MinHours)
    t = t.AddHours(MinHours - h);
  else if (h >= MaxHours)
    t = t.AddHours(24 - h + MinHours);
  return t;
}

DateTime FireTimeData::FireTime() const { return GetFireTime(platform::core::GetClock().Now()); }

}  // namespace game::services
