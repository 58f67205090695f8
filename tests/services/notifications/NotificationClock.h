#pragma once
// The notification tests' time: a simulated process clock whose local wall time starts at a given
// moment, in a time zone two hours east of UTC (so local and UTC times differ), and the preferences
// in a temporary folder.
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Preferences.h"
#include "support/TestEnvironment.h"

namespace notificationtest {

using platform::core::DateTime;
using platform::core::DateTimeKind;

inline constexpr int kOffsetMinutes = 120;

// 2024-05-08 is a Wednesday.
inline DateTime Local(int month, int day, int hour, int minute, int second = 0) {
  return DateTime(2024, month, day, hour, minute, second, 0, DateTimeKind::Local);
}

// Sets the local offset and the preferences for a test; undoes both at the end.
class NotificationEnvironment {
 public:
  NotificationEnvironment() : savedOffset_(platform::core::LocalOffsetMinutes()) {
    platform::core::SetLocalOffsetMinutes(kOffsetMinutes);
    platform::core::SetPreferences(std::make_unique<platform::core::Preferences>(dir_.Path() / "preferences.json"));
  }
  ~NotificationEnvironment() { platform::core::SetLocalOffsetMinutes(savedOffset_); }
  NotificationEnvironment(const NotificationEnvironment&) = delete;
  NotificationEnvironment& operator=(const NotificationEnvironment&) = delete;

  // A fresh simulated clock whose local time is `now`.
  static void SetNow(DateTime now) {
    platform::core::SetClock(
        std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated, now.ToUniversalTime()));
  }

 private:
  testsupport::TempDir dir_;
  int savedOffset_;
};

}  // namespace notificationtest
