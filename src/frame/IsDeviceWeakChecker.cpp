/*
 * Extracts an API level from the operating-system text and compares it with the weak-device
 * threshold. Read depends on its argument alone, while IsDeviceWeak applies it to the running
 * system and keeps the result.
 */
#include "frame/IsDeviceWeakChecker.h"

#include <charconv>
#include <string>

#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"

namespace game::frame {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

IsDeviceWeakChecker::Reading IsDeviceWeakChecker::Read(std::string_view operatingSystem) {
  const std::size_t dash = operatingSystem.find('-');
  // "API-9" has one character after the dash and so yields no level, while "API-26 " yields "26 ",
  // trimmed to 26 and weak.
  if (dash == std::string_view::npos || operatingSystem.size() - dash - 1 < 3) return {};
  std::string_view digits = operatingSystem.substr(dash + 1, 3);
  while (!digits.empty() && IsBlank(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && IsBlank(digits.back())) digits.remove_suffix(1);
  if (digits.empty()) return {};
  const char* begin = digits.data();
  if (*begin == '+') ++begin;  // an integer may carry its sign
  int level = 0;
  const auto [end, error] = std::from_chars(begin, digits.data() + digits.size(), level);
  // from_chars stops at the first character that is not a digit, so the end check is what refuses
  // "13-" instead of reading 13.
  if (error != std::errc() || end != digits.data() + digits.size()) return {};
  return Reading{level, level < kWeakBelowApiLevel};
}

bool IsDeviceWeakChecker::IsDeviceWeak() {
  // A function-local static is initialised once even with concurrent callers, so the log line also
  // appears once.
  static const bool weak = [] {
    const Reading reading = Read(platform::core::AppInfo::OperatingSystem());
    if (reading.androidAPILevel)
      platform::log::Info("Android API level - {}", *reading.androidAPILevel);
    else
      platform::log::Info("Android API level - none");
    return reading.isDeviceWeak;
  }();
  return weak;
}

}  // namespace game::frame
