#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "common_modules/utils/DateTimeExtensions.h"

namespace {

using game::common_modules::utils::DateTimeExtensions;
using platform::core::DateTime;
using platform::core::DateTimeKind;

TEST(DateTimeExtensions, UnixSecondsReadTheDateAsItStandsAndDropTheFraction) {
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 30)), 30);
  // The kind is ignored: a local date of the same wall time gives the same count.
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 30, 0, DateTimeKind::Local)), 30);
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 30, 999)), 30);
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0) << "toward zero";

  const DateTime day = DateTimeExtensions::FromUnixTime(86400);
  EXPECT_TRUE(day.Identical(DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Unspecified)));
  // 64-bit counts past 2038 round-trip.
  const std::int64_t late = 4'102'444'800;  // 2100-01-01
  EXPECT_EQ(DateTimeExtensions::FromUnixTime(late).Year(), 2100);
  EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTimeExtensions::FromUnixTime(late)), late);
  // Counts beyond the calendar clamp to its ends instead of overflowing.
  EXPECT_EQ(DateTimeExtensions::FromUnixTime(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(DateTimeExtensions::FromUnixTime(std::numeric_limits<std::int64_t>::min()), DateTime::MinValue());
}

TEST(DateTimeExtensions, HhMmSsShowsTheTimeOfDayWithoutSign) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  const Case cases[] = {
      {0, "00:00:00"},
      {3661, "01:01:01"},
      {25 * 3600, "01:00:00"},  // the whole day is dropped
      {-61, "00:01:01"},        // the absolute value, no sign
      {86399, "23:59:59"},
      // 9223372036854775807 s = 106751991167300 days + 55807 s
      {std::numeric_limits<std::int64_t>::max(), "15:30:07"},
      // the most negative count has an absolute value one larger
      {std::numeric_limits<std::int64_t>::min(), "15:30:08"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTimeExtensions::ToHhMmSs(c.seconds), c.text) << c.seconds;
}

}  // namespace
