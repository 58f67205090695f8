#pragma once
// Timer texts of the popups and widgets (TimeSpanExtension) and the debug panel's clock text
// (DateTimeExtensions).
//
// GetTimerText(span): "{0:D}h {1:D}m {2:D}s" with the span's hours-of-the-day, minutes and seconds
// parts, no leading zeros (26 h gives "2h 0m 0s").
// GetTimerText(span, needHours, needMinutes = true, needSeconds = true, needChar = true,
// needSemicolon = false): the chosen parts, each with two digits; "h", "m " and "s" after them with
// needChar; ":" between parts with needSemicolon ("01h02m 03s", "02m 03s", "01:02:03"). Whole days are
// not shown; a negative span is written as zero. (needHours has no default: a call with the span alone
// is the three-part form above.)
// TimeNowWithoutDate(time): hour, minute and second without leading zeros ("9:5:7").
#include <string>

#include "platform/core/DateTime.h"

namespace game::foundation {

struct TimeSpanExtension {
  TimeSpanExtension() = delete;

  static std::string GetTimerText(platform::core::TimeSpan timeSpan);
  static std::string GetTimerText(platform::core::TimeSpan timeSpan, bool needHours, bool needMinutes = true,
                                  bool needSeconds = true, bool needChar = true, bool needSemicolon = false);
};

struct DateTimeExtensions {
  DateTimeExtensions() = delete;

  static std::string TimeNowWithoutDate(const platform::core::DateTime& now);
};

}  // namespace game::foundation
