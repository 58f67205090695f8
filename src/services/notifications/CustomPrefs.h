#pragma once
// Thin wrappers over the key-value preferences (platform::core::GetPreferences()) for the notification
// statistics: ints, texts, bools stored as 1 and 0, and dates as text.
//
// Date text: year, month, day, hour, minute and second as decimal integers without leading zeros,
// joined by "." ("2020.5.7.14.3.9"); fractions of a second are dropped. Read back it is an unspecified
// date-time of those six fields.
//
// The preferences file is outside input (a player can edit it): GetDateTime returns the default for a
// missing key silently, and for a value that is not six integers of a valid date (month 1-12, a day of
// that month, hour 0-23, minute and second 0-59, year 1-9999) with a warning naming the key; GetBool
// is true only for 1. Changes reach the file when the preferences are saved (on focus loss, at exit).
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace game::services {

struct CustomPrefs {
  CustomPrefs() = delete;

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetDateTime(std::string_view key, platform::core::DateTime value);
  static platform::core::DateTime GetDateTime(std::string_view key, platform::core::DateTime defaultValue);

  static std::string ToDateText(platform::core::DateTime value);
  static std::optional<platform::core::DateTime> ParseDateText(std::string_view text);
};

}  // namespace game::services
