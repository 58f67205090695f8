/*
 * Checks the texts made from time spans and clock times. The short timer form always shows hours,
 * minutes and seconds, while the longer one takes flags for the parts, the unit letters and the
 * colons. Days are dropped rather than carried into the hours.
 */
#include <gtest/gtest.h>

#include "foundation/TimeSpanExtension.h"

using game::foundation::DateTimeExtensions;
using game::foundation::TimeSpanExtension;
using platform::core::DateTime;
using platform::core::TimeSpan;

namespace {
// Everything is added up in seconds, so hours may exceed 24: Hms(26, 0, 0) is one day and two
// hours.
TimeSpan Hms(double h, double m, double s) { return TimeSpan::FromSeconds(h * 3600 + m * 60 + s); }
}  // namespace

TEST(TimeSpanExtension, ShortTimerTextDropsDaysAndLeadingZeros) {
  EXPECT_EQ(TimeSpanExtension::GetTimerText(Hms(1, 2, 3)), "1h 2m 3s");
  EXPECT_EQ(TimeSpanExtension::GetTimerText(Hms(26, 0, 0)), "2h 0m 0s");
  EXPECT_EQ(TimeSpanExtension::GetTimerText(Hms(25, 0, 5)), "1h 0m 5s");
  EXPECT_EQ(TimeSpanExtension::GetTimerText(TimeSpan::Zero()), "0h 0m 0s");
  EXPECT_EQ(TimeSpanExtension::GetTimerText(Hms(0, 0, 59.9)), "0h 0m 59s");
}

// Chosen parts are padded to two digits. Letters bring a space after the minutes, which stays even
// when no seconds follow, as in "01h05m ". A colon is written only when another chosen part comes
// later, so hours and seconds alone give "01:03". With both flags on, the space comes before the
// colon: "01h:02m :03s".
TEST(TimeSpanExtension, TimerTextShowsTheChosenParts) {
  const struct {
    TimeSpan span;
    bool hours, minutes, seconds, chars, semicolon;
    const char* text;
  } cases[] = {
      {Hms(1, 2, 3), true, true, true, true, false, "01h02m 03s"},
      {Hms(1, 2, 3), false, true, true, true, false, "02m 03s"},
      {Hms(1, 2, 3), true, true, true, false, true, "01:02:03"},
      {Hms(1, 2, 3), true, true, true, true, true, "01h:02m :03s"},
      {Hms(0, 0, 7), false, false, true, true, false, "07s"},
      {Hms(1, 2, 3), true, false, false, false, true, "01"},  // no ":" after the last part
      {Hms(1, 2, 3), true, false, true, false, true, "01:03"},
      {Hms(12, 34, 56), true, true, true, false, false, "123456"},
      {Hms(49, 5, 0), true, true, false, true, false, "01h05m "},
      {Hms(0, 0, 0) - Hms(1, 2, 3), true, true, true, false, true, "00:00:00"},  // negative: zero
      {Hms(0, 0, 0), false, false, false, true, true, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeSpanExtension::GetTimerText(c.span, c.hours, c.minutes, c.seconds, c.chars, c.semicolon), c.text)
        << c.text;
  }
}

// The date takes no part in the text, and a DateTime built without a time is midnight.
TEST(DateTimeExtensions, ClockTextHasNoLeadingZeros) {
  EXPECT_EQ(DateTimeExtensions::TimeNowWithoutDate(DateTime(2024, 1, 2, 9, 5, 7)), "9:5:7");
  EXPECT_EQ(DateTimeExtensions::TimeNowWithoutDate(DateTime(2024, 1, 2, 23, 59, 10)), "23:59:10");
  EXPECT_EQ(DateTimeExtensions::TimeNowWithoutDate(DateTime(2024, 1, 2)), "0:0:0");
}
