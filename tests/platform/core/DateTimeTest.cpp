#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

using namespace platform::core;

TEST(DateTime, CivilFieldsAndWeekday) {
  DateTime d(2026, 12, 26, 10, 5, 7, 250, DateTimeKind::Utc);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 26);
  EXPECT_EQ(d.Hour(), 10);
  EXPECT_EQ(d.Minute(), 5);
  EXPECT_EQ(d.Second(), 7);
  EXPECT_EQ(d.Millisecond(), 250);
  EXPECT_EQ(d.GetDayOfWeek(), DayOfWeek::Saturday);
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds(), 0);
  EXPECT_EQ(DateTime(2000, 3, 1).DayOfYear(), 61);
}

TEST(DateTime, MinAndMaxSubtractWithoutOverflow) {
  const TimeSpan span = DateTime::MaxValue() - DateTime::MinValue();
  EXPECT_GT(span.TotalDays(), 3'652'000);
  EXPECT_LT((DateTime::MinValue() - DateTime::MaxValue()).TotalSeconds(), 0);
  EXPECT_EQ(DateTime::MaxValue().AddDays(10), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1e300), DateTime::MinValue());
  EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<std::int64_t>::max());
}

TEST(DateTime, Iso8601RoundTripsWithKind) {
  SetLocalOffsetMinutes(90);
  const DateTime cases[] = {
      DateTime::MinValue(),
      DateTime::MaxValue(),
      DateTime(2026, 12, 26, 10, 5, 7, 0, DateTimeKind::Utc),
      DateTime(2026, 12, 26, 10, 5, 7, 0, DateTimeKind::Utc).Add(TimeSpan(1234567)),
      DateTime(2026, 6, 1, 23, 59, 59, 999, DateTimeKind::Local),
      DateTime(1999, 2, 28, 0, 0, 0, 1, DateTimeKind::Unspecified),
  };
  for (const DateTime& d : cases) {
    const std::string text = d.ToIso8601();
    auto back = DateTime::Parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_TRUE(back->Identical(d)) << text << " -> " << back->ToIso8601();
  }
  EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Local).ToIso8601(), "2026-01-02T03:04:05+01:30");
  SetLocalOffsetMinutes(SystemLocalOffsetMinutes());
}

TEST(DateTime, ParseRejectsMalformedText) {
  for (const char* bad : {"", "2026", "2026-13-01T00:00:00", "2026-02-30T00:00:00", "2026-01-01T25:00:00",
                          "2026-01-01T00:00:00Q", "2026-01-01T00:00:00.Z", "x026-01-01", "2026-01-01T00:00:00+1:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(TimeSpan, PartsTruncateLikeTimers) {
  const TimeSpan s = TimeSpan::FromSeconds(2 * 86400 + 5 * 3600 + 7 * 60 + 9.5);
  EXPECT_EQ(s.Days(), 2);
  EXPECT_EQ(s.Hours(), 5);
  EXPECT_EQ(s.Minutes(), 7);
  EXPECT_EQ(s.Seconds(), 9);
  EXPECT_EQ(s.Milliseconds(), 500);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(-3.25).TotalSeconds(), -3.25);
}
