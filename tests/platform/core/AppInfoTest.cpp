/*
 * Checks what the app reports about itself: build values, device texts that can be overridden, and
 * a reachability flag shared between threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/AppInfo.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Text.h"

using platform::core::AppInfo;

TEST(AppInfo, ComesFromTheBuildAndTheSystem) {
  EXPECT_EQ(AppInfo::Version(), platform::core::build::kVersion);
  // Two to four dotted whole numbers.
  int parts = 0;
  // The added dot ends the last number like the others, so the loop needs no special case: "1.2."
  // is cut into "1" and "2" and counts two parts.
  std::string version = AppInfo::Version() + ".";
  for (auto dot = version.find('.'); dot != std::string::npos; dot = version.find('.')) {
    EXPECT_TRUE(platform::core::ParseInt(version.substr(0, dot)).has_value()) << AppInfo::Version();
    version.erase(0, dot + 1);
    ++parts;
  }
  EXPECT_GE(parts, 2);
  EXPECT_LE(parts, 4);
  EXPECT_EQ(AppInfo::ProductName(), "Morvell Builder");
  EXPECT_EQ(AppInfo::IsDebug(), platform::core::build::kDebug);
  EXPECT_EQ(AppInfo::PlatformName(), "Linux");
  EXPECT_FALSE(AppInfo::DeviceModel().empty());
  EXPECT_FALSE(AppInfo::OperatingSystem().empty());
}

TEST(AppInfo, DeviceTextsCanBeOverriddenAndReset) {
  // Read before the override, because setting an empty text must bring back exactly these values.
  const std::string model = AppInfo::DeviceModel();
  const std::string os = AppInfo::OperatingSystem();
  AppInfo::SetDeviceModel("Pixel 3a");
  AppInfo::SetOperatingSystem("Android OS 10 / API-29 (QQ3A)");
  EXPECT_EQ(AppInfo::DeviceModel(), "Pixel 3a");
  EXPECT_EQ(AppInfo::OperatingSystem(), "Android OS 10 / API-29 (QQ3A)");
  AppInfo::SetDeviceModel("");
  AppInfo::SetOperatingSystem("");
  EXPECT_EQ(AppInfo::DeviceModel(), model);
  EXPECT_EQ(AppInfo::OperatingSystem(), os);
}

TEST(AppInfo, ReachabilityIsReadOnEveryCallFromAnyThread) {
  EXPECT_TRUE(AppInfo::InternetReachable());
  AppInfo::SetInternetReachable(false);
  EXPECT_FALSE(AppInfo::InternetReachable());
  std::atomic<bool> seenOnline{false};
  std::thread worker([&] {
    while (!AppInfo::InternetReachable()) std::this_thread::yield();
    seenOnline = true;
  });
  // The worker leaves its loop only if it sees this change; with a value cached per thread, join
  // would wait forever. It also puts the flag back to online for later tests.
  AppInfo::SetInternetReachable(true);
  worker.join();
  EXPECT_TRUE(seenOnline);
}
