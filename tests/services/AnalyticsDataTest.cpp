/*
 * Checks how AnalyticsData keeps its install time and two tracking flags, both in memory and
 * through its save file. The two file tests register the record with a DataContainer over a
 * temporary Saves folder, so its values pass through the container's loading. The tracking test
 * needs no file and works on a bare object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "services/analytics/AnalyticsData.h"
#include "support/TestEnvironment.h"

using game::common::DataContainer;
using game::common::SaveTypes;
using game::services::AnalyticsData;
using platform::core::GetClock;

TEST(AnalyticsData, InstallTimeIsSetOnceAndKeptByTheFile) {
  testsupport::TempDir dir;
  const auto saves = dir.Path() / "Saves";
  // The comparison below is exact to the millisecond, so the clock must not move between this
  // reading and the registration.
  const std::int64_t installedAt = GetClock().UtcNow().ToUnixMilliseconds();
  {
    DataContainer container(saves, SaveTypes());
    auto& data = container.RegisterSaveable(std::make_unique<AnalyticsData>()).GetData<AnalyticsData>();
    EXPECT_EQ(data.InstallTime(), installedAt);
    EXPECT_FALSE(data.IsInstallTracked());
    EXPECT_FALSE(data.IsInstallAsoTracked());
  }
  // Moves the wall clock on, so a second record that took the current time instead of the stored
  // one would differ from installedAt.
  GetClock().JumpWall(3600);
  DataContainer container(saves, SaveTypes());
  auto& data = container.RegisterSaveable(std::make_unique<AnalyticsData>()).GetData<AnalyticsData>();
  EXPECT_EQ(data.InstallTime(), installedAt);
}

TEST(AnalyticsData, TrackingRunsTheActionThenSetsItsFlag) {
  AnalyticsData data;
  // Starts as true, so the check after the call also fails if the action is never run.
  bool flagDuringAction = true;
  data.TrackInstall([&] { flagDuringAction = data.IsInstallTracked(); });
  EXPECT_FALSE(flagDuringAction);
  EXPECT_TRUE(data.IsInstallTracked());
  EXPECT_FALSE(data.IsInstallAsoTracked());
  data.TrackInstallAso([] {});
  EXPECT_TRUE(data.IsInstallAsoTracked());
}

TEST(AnalyticsData, FileCarriesTheFieldsAndTheGettersButOnlyTheFieldsAreRead) {
  testsupport::TempDir dir;
  const auto saves = dir.Path() / "Saves";
  std::filesystem::create_directories(saves);
  // The getter names carry values that contradict the fields: 5 against 1700000000123, and true
  // for a flag whose field is absent. If a getter key were read, one of these would show up below.
  std::ofstream(saves / "AnalyticsData.sav") << R"({"_installTime": 1700000000123, "isInstallTracked": true,
      "InstallTime": 5, "IsInstallAsoTracked": true})";
  DataContainer container(saves, SaveTypes());
  auto& data = container.RegisterSaveable(std::make_unique<AnalyticsData>()).GetData<AnalyticsData>();
  EXPECT_EQ(data.InstallTime(), 1700000000123);
  EXPECT_TRUE(data.IsInstallTracked());
  EXPECT_FALSE(data.IsInstallAsoTracked());

  // The text is compared whole, so key order and indentation count too. The fields come first,
  // then the getters with the values of the fields, not the 5 from the file.
  const std::string text = data.SerializeData();
  EXPECT_EQ(text,
            "{\n"
            "  \"$type\": \"Game.Analytics.AnalyticsData, MorvellBuilder\",\n"
            "  \"_installTime\": 1700000000123,\n"
            "  \"isInstallTracked\": true,\n"
            "  \"isInstallAsoTracked\": false,\n"
            "  \"InstallTime\": 1700000000123,\n"
            "  \"IsInstallTracked\": true,\n"
            "  \"IsInstallAsoTracked\": false\n"
            "}");
}
