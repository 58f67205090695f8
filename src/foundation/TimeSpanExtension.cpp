/*
 * Formats time spans and clock times as short display texts, either through one fixed pattern or
 * by appending the chosen parts in order.
 */
#include "foundation/TimeSpanExtension.h"

#include "platform/core/Text.h"

namespace game::foundation {

using platform::core::FormatD;
using platform::core::TimeSpan;

std::string TimeSpanExtension::GetTimerText(TimeSpan timeSpan) {
  return platform::core::FormatText("{0:D}h {1:D}m {2:D}s", timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
}

std::string TimeSpanExtension::GetTimerText(TimeSpan timeSpan, bool needHours, bool needMinutes, bool needSeconds,
                                            bool needChar, bool needSemicolon) {
  // Clamped before any part is read, so -5 s with the default flags gives "00h00m 00s".
  if (timeSpan < TimeSpan::Zero()) timeSpan = TimeSpan::Zero();
  std::string text;
  if (needHours) {
    text += FormatD(timeSpan.Hours(), 2);
    if (needChar) text += "h";
    // A colon is written only when another part follows, so hours alone never end in one.
    if (needSemicolon && (needMinutes || needSeconds)) text += ":";
  }
  if (needMinutes) {
    text += FormatD(timeSpan.Minutes(), 2);
    if (needChar) text += "m ";
    // Only seconds can follow minutes, so one flag decides.
    if (needSemicolon && needSeconds) text += ":";
  }
  if (needSeconds) {
    text += FormatD(timeSpan.Seconds(), 2);
    if (needChar) text += "s";
  }
  return text;
}

// Uses the time passed in and does not read the clock.
std::string DateTimeExtensions::TimeNowWithoutDate(const platform::core::DateTime& now) {
  return std::to_string(now.Hour()) + ":" + std::to_string(now.Minute()) + ":" + std::to_string(now.Second());
}

}  // namespace game::foundation
