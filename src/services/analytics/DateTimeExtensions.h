#pragma once
// Unix time in milliseconds, the timestamp of every analytics event.
#include <cstdint>

#include "platform/core/DateTime.h"

namespace game::services {

struct DateTimeExtensions {
  DateTimeExtensions() = delete;

  // Whole milliseconds from 1970-01-01 00:00:00 UTC to `time`, truncated toward zero (negative
  // before the epoch). Callers pass the current UTC time.
  static std::int64_t NowUnixWithMillis(const platform::core::DateTime& time) { return time.ToUnixMilliseconds(); }
};

}  // namespace game::services
