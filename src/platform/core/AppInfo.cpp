/*
 * Answers from build constants, from process-wide settings and from one cached uname() result. The
 * two text settings share infoMutex, while the two flags are atomics read without a lock.
 */
#include "platform/core/AppInfo.h"

#include <sys/utsname.h>

#include <atomic>
#include <mutex>

#include "platform/core/BuildInfo.h"

namespace platform::core {
namespace {

std::mutex infoMutex;
std::string deviceModelSetting;
std::string operatingSystemSetting;
std::atomic<bool> reachable{true};
std::atomic<int> debugSetting{-1};  // -1: the build decides

struct Uname {
  std::string machine;
  std::string system;
};

// The static local is initialised once, even with concurrent first callers, and the returned
// reference stays valid while the program runs.
const Uname& SystemUname() {
  static const Uname value = [] {
    Uname u;
    utsname info{};
    if (::uname(&info) == 0) {
      u.machine = info.machine;
      u.system = std::string(info.sysname) + " " + info.release;
    } else {
      u.machine = "unknown";
      u.system = "Linux";
    }
    return u;
  }();
  return value;
}

}  // namespace

std::string AppInfo::Version() { return build::kVersion; }
std::string AppInfo::ProductName() { return build::kProductName; }
bool AppInfo::IsDebug() {
  // One load serves both comparisons, so a concurrent SetIsDebug cannot mix two settings in one
  // answer.
  const int setting = debugSetting.load();
  return setting < 0 ? build::kDebug : setting == 1;
}
// Empty becomes -1, false 0 and true 1, the encoding IsDebug reads back.
void AppInfo::SetIsDebug(std::optional<bool> debug) { debugSetting = debug ? (*debug ? 1 : 0) : -1; }
std::string AppInfo::PlatformName() { return "Linux"; }

std::string AppInfo::DeviceModel() {
  std::lock_guard lock(infoMutex);
  // The result is a copy made under the lock, so a later SetDeviceModel cannot change it.
  return deviceModelSetting.empty() ? SystemUname().machine : deviceModelSetting;
}

std::string AppInfo::OperatingSystem() {
  std::lock_guard lock(infoMutex);
  return operatingSystemSetting.empty() ? SystemUname().system : operatingSystemSetting;
}

void AppInfo::SetDeviceModel(std::string_view model) {
  std::lock_guard lock(infoMutex);
  deviceModelSetting = model;
}

void AppInfo::SetOperatingSystem(std::string_view text) {
  std::lock_guard lock(infoMutex);
  operatingSystemSetting = text;
}

bool AppInfo::InternetReachable() { return reachable.load(); }
void AppInfo::SetInternetReachable(bool value) { reachable.store(value); }

}  // namespace platform::core
