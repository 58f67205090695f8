/*
 * Checks how dates and bools are kept as plain preference values and what comes back when the
 * value was edited. Dates go in as text with six fields joined by dots, bools as the integers 1
 * and 0. Reads take a default, which the tests choose so that it can be told from a value that was
 * really read.
 */
#include <gtest/gtest.h>

#include "NotificationClock.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "services/notifications/CustomPrefs.h"

namespace notificationtest {
namespace {

using game::services::CustomPrefs;
using platform::log::Level;

TEST(CustomPrefs, DatesAreWrittenWithoutLeadingZerosAndReadBackFieldByField) {
  NotificationEnvironment environment;
  const DateTime date(2020, 5, 7, 14, 3, 9, 640, DateTimeKind::Local);
  CustomPrefs::SetDateTime("NS_x", date);
  EXPECT_EQ(platform::core::GetPreferences().GetString("NS_x"), "2020.5.7.14.3.9");
  const DateTime back = CustomPrefs::GetDateTime("NS_x", DateTime::MaxValue());
  EXPECT_TRUE(back.Identical(DateTime(2020, 5, 7, 14, 3, 9, 0, DateTimeKind::Unspecified)))
      << "fractions dropped, kind unspecified";
  EXPECT_EQ(CustomPrefs::ParseDateText("2024.2.29.23.59.59"), DateTime(2024, 2, 29, 23, 59, 59)) << "a leap day";
}

TEST(CustomPrefs, AnUnreadableDateReadsAsTheDefaultAndSaysWhichKey) {
  NotificationEnvironment environment;
  const DateTime fallback(2001, 1, 1);
  // The texts break one rule or more: six fields, digits only, each in range. 2021 has no 29
  // February, and 99999999999 does not fit a 32-bit integer.
  for (const char* text : {"", "text", "2020.13.40.25.0.0", "2020.5.7.14.3", "2020.5.7.14.3.9.1", "2021.2.29.0.0.0",
                           "2020.5.7.24.0.0", "2020.5.7.14.60.0", "2020.5.7.14.3.60", "0.5.7.14.3.9", "-1.5.7.14.3.9",
                           "2020..7.14.3.9", "2020.5.7.14.3.9.", "2020.5.7.14.3.x", "99999999999.5.7.14.3.9"}) {
    // A new capture for each text, so that a warning about the one before cannot satisfy the
    // check.
    platform::log::LogCapture log;
    CustomPrefs::SetString("NS_date", text);
    EXPECT_EQ(CustomPrefs::GetDateTime("NS_date", fallback), fallback) << '"' << text << '"';
    EXPECT_TRUE(log.Contains("NS_date", Level::Warning)) << '"' << text << '"';
  }
  platform::log::LogCapture log;
  CustomPrefs::SetInt("NS_date", 20200507);  // a value of another kind
  EXPECT_EQ(CustomPrefs::GetDateTime("NS_date", fallback), fallback);
  EXPECT_TRUE(log.Contains("NS_date", Level::Warning));
  log.Clear();
  EXPECT_EQ(CustomPrefs::GetDateTime("NS_absent", fallback), fallback);
  EXPECT_EQ(log.Count(Level::Warning), 0) << "an absent key is no fault";
}

TEST(CustomPrefs, BoolsAreOneAndZero) {
  NotificationEnvironment environment;
  CustomPrefs::SetBool("NS_flag", true);
  EXPECT_EQ(platform::core::GetPreferences().GetInt("NS_flag"), 1);
  EXPECT_TRUE(CustomPrefs::GetBool("NS_flag", false));
  CustomPrefs::SetInt("NS_flag", 2);
  // The default here is true, so false shows that the 2 was read and not replaced by the default.
  EXPECT_FALSE(CustomPrefs::GetBool("NS_flag", true)) << "only 1 is true";
  EXPECT_TRUE(CustomPrefs::GetBool("NS_none", true));
}

}  // namespace
}  // namespace notificationtest
