#include "common_modules/utils/DateTimeExtensions.h"

#include <cstdio>
#include <limits>

namespace game::common_modules::utils {
namespace {

using platform::core::DateTime;
using platform::core::DateTimeKind;
using platform::core::kTicksPerSecond;
using platform::core::TimeSpan;

const DateTime& Epoch() {
  static const DateTime epoch(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified);
  return epoch;
}

}  // namespace

std::int64_t DateTimeExtensions::ToUnixTime(const DateTime& date) {
  // Both tick counts lie in the calendar's range, so the difference cannot overflow.
  return (date.Ticks() - Epoch().Ticks()) / kTicksPerSecond;
}

DateTime DateTimeExtensions::FromUnixTime(std::int64_t seconds) {
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / kTicksPerSecond;
  const std::int64_t ticks = seconds > limit    ? std::numeric_limits<std::int64_t>::max()
                             : seconds < -limit ? std::numeric_limits<std::int64_t>::min()
                                                : seconds * kTicksPerSecond;
  return Epoch().Add(TimeSpan(ticks));  // Add saturates at the calendar's ends
}

std::string DateTimeExtensions::ToHhMmSs(std::int64_t seconds) {
  // The absolute value in unsigned arithmetic, defined for the most negative count too.
  const std::uint64_t magnitude =
      seconds < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
  const std::uint64_t ofDay = magnitude % 86400u;
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", static_cast<unsigned>(ofDay / 3600u),
                static_cast<unsigned>(ofDay / 60u % 60u), static_cast<unsigned>(ofDay % 60u));
  return text;
}

}  // namespace game::common_modules::utils
