#pragma once
// What the game may ask about the application and the device it runs on.
//
//   - Version(), ProductName(), IsDebug(): from the build (BuildInfo.h); the version has 2 to 4 dotted
//     parts, as CMake's project version. SetIsDebug makes IsDebug() answer as a debug or a release
//     build would (tests); nullopt returns to the build's answer.
//   - PlatformName(): "Linux".
//   - DeviceModel() and OperatingSystem(): settings (SetDeviceModel/SetOperatingSystem, e.g. from a
//     settings file or a test); by default from uname(): the machine ("x86_64") and
//     "<system> <release>" ("Linux 6.1.0-13-amd64"). An empty setting returns to the default.
//   - InternetReachable(): a setting, reachable unless the program was started with --offline or a
//     test switched it off. Read on every call, so a change applies to the next request.
// Everything here is thread-safe.
#include <optional>
#include <string>
#include <string_view>

namespace platform::core {

class AppInfo {
 public:
  static std::string Version();
  static std::string ProductName();
  static bool IsDebug();
  static void SetIsDebug(std::optional<bool> debug);
  static std::string PlatformName();

  static std::string DeviceModel();
  static std::string OperatingSystem();
  static void SetDeviceModel(std::string_view model);
  static void SetOperatingSystem(std::string_view text);

  static bool InternetReachable();
  static void SetInternetReachable(bool reachable);
};

}  // namespace platform::core
