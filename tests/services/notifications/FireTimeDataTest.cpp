/*
 * Runs a table of fire time rules against fixed local times in May 2024. A rule adds its delay to
 * the current time, moves on to its weekday if it names one, and last shifts a result in the quiet
 * hours to the hour of 10, keeping minutes and seconds. The table is checked through both ways of
 * asking for the time.
 */
#include <gtest/gtest.h>

#include "NotificationClock.h"
#include "services/notifications/CustomPrefs.h"
#include "services/notifications/FireTimeData.h"

namespace notificationtest {
namespace {

using game::services::CustomPrefs;
using game::services::FireTimeData;
using game::services::WeekDayType;

TEST(FireTimeData, AddsTheDelayFindsTheWeekdayAndKeepsOutOfTheQuietHoursInLocalTime) {
  NotificationEnvironment environment;
  struct Case {
    const char* what;
    DateTime now;
    FireTimeData rule;
    DateTime expected;
  };
  // In the last case Wednesday 23:30 becomes Thursday 23:30, which is too late, so it ends on
  // Friday at 10:30.
  const Case cases[] = {
      {"24 h at 21:30", Local(5, 8, 21, 30), {WeekDayType::AnyDay, 24, 0}, Local(5, 9, 21, 30)},
      {"24 h at 23:10 ends past 22:59", Local(5, 8, 23, 10), {WeekDayType::AnyDay, 24, 0}, Local(5, 10, 10, 10)},
      {"30 min at 09:00 ends before 10:00", Local(5, 8, 9, 0), {WeekDayType::AnyDay, 0, 30}, Local(5, 8, 10, 30)},
      {"23:40 moves to 10:40 the next day",
       Local(5, 8, 23, 40, 15),
       {WeekDayType::AnyDay, 0, 0},
       Local(5, 9, 10, 40, 15)},
      {"22:59 is still allowed", Local(5, 8, 22, 59), {WeekDayType::AnyDay, 0, 0}, Local(5, 8, 22, 59)},
      {"Monday on a Wednesday", Local(5, 8, 12, 0), {WeekDayType::Monday, 0, 0}, Local(5, 13, 12, 0)},
      {"today's weekday keeps the day", Local(5, 8, 12, 0), {WeekDayType::Wednesday, 0, 0}, Local(5, 8, 12, 0)},
      {"Sunday from a Saturday", Local(5, 11, 15, 0), {WeekDayType::Sunday, 2, 0}, Local(5, 12, 17, 0)},
      {"a late evening is carried past the weekday",
       Local(5, 8, 23, 30),
       {WeekDayType::Thursday, 0, 0},
       Local(5, 10, 10, 30)},
  };
  for (const Case& c : cases) {
    // FireTime takes the time from this clock, while GetFireTime below is handed it.
    NotificationEnvironment::SetNow(c.now);
    const DateTime fire = c.rule.FireTime();
    EXPECT_EQ(fire, c.expected) << c.what << ": got " << CustomPrefs::ToDateText(fire);
    EXPECT_EQ(c.rule.GetFireTime(c.now), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace notificationtest
