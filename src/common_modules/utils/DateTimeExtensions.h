#pragma once
// Date conversions of the library modules' daily timers (Unix seconds) and their countdown text.
//
// What a caller may rely on:
//   - Unix seconds are 64-bit. ToUnixTime reads the date's own ticks with no time-zone conversion (the
//     kind is ignored) and drops the fraction toward zero; FromUnixTime gives an Unspecified date,
//     clamped to the calendar's range for counts beyond it. ToUnixTime(FromUnixTime(s)) == s inside it.
//   - ToHhMmSs(seconds): "hh:mm:ss" of the hours of the day, minutes and seconds, two digits each;
//     whole days are dropped and a negative count is written by its absolute value without a sign
//     (also the most negative count).
// This is not the analytics timestamp of the game's services (services/analytics/DateTimeExtensions.h).
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace game::common_modules::utils {

struct DateTimeExtensions {
  DateTimeExtensions() = delete;

  static std::int64_t ToUnixTime(const platform::core::DateTime& date);
  static platform::core::DateTime FromUnixTime(std::int64_t seconds);
  static std::string ToHhMmSs(std::int64_t seconds);
};

}  // namespace game::common_modules::utils
