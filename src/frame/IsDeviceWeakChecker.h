#pragma once
// The device class for the frame rate, from the operating-system text.
//
// On the phone the text names the system's API level after its version as "API-<level>"; the level is
// the integer read from the three characters that follow the first "-" (blanks around it allowed, so
// "29 " reads 29). The device is weak when the level is below 27. A text with no "-", fewer than three
// characters after it, or three that are not an integer (a desktop kernel such as
// "Linux 6.1.0-13-amd64") names no level: the device is not weak.
//
// IsDeviceWeak() computes once per process, from platform::core::AppInfo::OperatingSystem(), and logs
// "Android API level - <level>" (or "none"). Read() is the rule itself, for any text. Thread-safe.
#include <optional>
#include <string_view>

namespace game::frame {

class IsDeviceWeakChecker {
 public:
  static constexpr int kWeakBelowApiLevel = 27;

  struct Reading {
    std::optional<int> androidAPILevel;
    bool isDeviceWeak = false;
  };

  static Reading Read(std::string_view operatingSystem);
  static bool IsDeviceWeak();
};

}  // namespace game::frame
