/*
 * Stores notification statistics in the shared preferences, reducing bools to ints and dates to
 * dotted text. Dates make the round trip through ToDateText and ParseDateText, which must agree on
 * the order and number of fields. Parsing is strict, and GetDateTime turns a rejected text into
 * the caller's default.
 */
#include "services/notifications/CustomPrefs.h"

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/Text.h"

namespace game::services {

namespace core = platform::core;
using core::DateTime;

namespace {

// Century years leap only when divisible by 400: 2000 does, 1900 does not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

void CustomPrefs::SetInt(std::string_view key, int value) { core::GetPreferences().SetInt(key, value); }
int CustomPrefs::GetInt(std::string_view key, int defaultValue) {
  return core::GetPreferences().GetInt(key, defaultValue);
}
void CustomPrefs::SetString(std::string_view key, std::string_view value) {
  core::GetPreferences().SetString(key, value);
}
std::string CustomPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return core::GetPreferences().GetString(key, defaultValue);
}
void CustomPrefs::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
// A stored 2 reads as false even when the default is true, since the default only stands in for a
// missing key.
bool CustomPrefs::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void CustomPrefs::SetDateTime(std::string_view key, DateTime value) { SetString(key, ToDateText(value)); }

DateTime CustomPrefs::GetDateTime(std::string_view key, DateTime defaultValue) {
  // Sorts out a key that was never stored, so the warning below is kept for text that is present
  // but malformed.
  if (!core::GetPreferences().HasKey(key)) return defaultValue;
  const std::string text = GetString(key, "");
  if (auto date = ParseDateText(text)) return *date;
  platform::log::Warning("Notification statistics: \"{}\" holds \"{}\", which is not a date; read as {}", key, text,
                         ToDateText(defaultValue));
  return defaultValue;
}

std::string CustomPrefs::ToDateText(DateTime value) {
  return std::to_string(value.Year()) + "." + std::to_string(value.Month()) + "." + std::to_string(value.Day()) + "." +
         std::to_string(value.Hour()) + "." + std::to_string(value.Minute()) + "." + std::to_string(value.Second());
}

std::optional<DateTime> CustomPrefs::ParseDateText(std::string_view text) {
  std::array<int, 6> f{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const std::size_t dot = text.find('.', start);
    const bool last = i + 1 == f.size();
    // Only the sixth field may lack a dot after it: "2020.5.7" fails at its third field, and a
    // seventh field fails at the sixth.
    if (last != (dot == std::string_view::npos)) return std::nullopt;  // fewer or more than six fields
    const auto value = core::ParseInt(text.substr(start, last ? std::string_view::npos : dot - start));
    if (!value) return std::nullopt;
    f[i] = *value;
    // After the last field dot is npos and this wraps to 0, but the loop ends before start is read
    // again.
    start = dot + 1;
  }
  const auto [year, month, day, hour, minute, second] = f;
  // The month range is tested before DaysInMonth is called, which keeps its index valid. 2023.2.29
  // is refused, 2024.2.29 passes.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  return DateTime(year, month, day, hour, minute, second, 0, core::DateTimeKind::Unspecified);
}

}  // namespace game::services
