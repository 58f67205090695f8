/*
 * Checks the parsing and ordering of app versions, and the two decisions built on them.
 * AppVersion::Parse turns text into four numbers, with -1 for each absent part, or gives an empty
 * result for malformed text. AppVersionComparerService compares the installed version with the
 * minimal one in the remote config, or with a version passed to CompareTo.
 */
#include <gtest/gtest.h>

#include "config/GameRemoteConfig.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"
#include "services/version/AppVersion.h"
#include "services/version/AppVersionComparerService.h"

using game::services::AppVersion;
using game::services::AppVersionComparerService;

namespace {

TEST(AppVersion, ParsesTwoToFourNonNegativeParts) {
  EXPECT_EQ(AppVersion::Parse("1.2"), (AppVersion{1, 2, -1, -1}));
  EXPECT_EQ(AppVersion::Parse("1.2.3"), (AppVersion{1, 2, 3, -1}));
  EXPECT_EQ(AppVersion::Parse("1.2.3.4"), (AppVersion{1, 2, 3, 4}));
  EXPECT_EQ(AppVersion::Parse("0.0"), (AppVersion{0, 0, -1, -1}));
  // Signs, spaces, letters, empty parts and a fifth part all make the whole text invalid. The part
  // 99999999999 is above 2147483647, the largest 32-bit signed value, and must be refused rather
  // than wrapped.
  for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "-1.2", "+1.2", "1.2a", " 1.2", "1.2 ", "v1.2",
                          "1.99999999999", "1,2"}) {
    EXPECT_FALSE(AppVersion::Parse(bad)) << '"' << bad << '"';
  }
}

TEST(AppVersion, MissingPartsCountLower) {
  struct Case {
    const char* older;
    const char* newer;
  };
  // An absent part is -1, so 1.2 is {1, 2, -1, -1} and sorts below 1.2.0, which is {1, 2, 0, -1}.
  // Parts compare as numbers, not text: 1.9 is older than 1.10.
  for (const Case& c : {Case{"1.2", "1.2.0"}, Case{"1.2.0", "1.2.0.0"}, Case{"1.9", "1.10"}, Case{"1.4", "1.4.1"},
                        Case{"1.3.9", "1.4.0"}, Case{"2.5", "2.5.1"}, Case{"1.99.99", "2.0"}}) {
    EXPECT_LT(*AppVersion::Parse(c.older), *AppVersion::Parse(c.newer)) << c.older << " < " << c.newer;
  }
  EXPECT_EQ(*AppVersion::Parse("3.01"), *AppVersion::Parse("3.1"));
}

TEST(AppVersionComparerService, UpdateIsRequiredOnlyForANewerMinimalVersion) {
  struct Case {
    const char* minimal;
    const char* installed;
    bool update;
  };
  // The absent part matters in both directions: minimal 1.4 is met by 1.4.0 because -1 is below 0,
  // while minimal 1.4.0 is not met by an installed 1.4.
  const Case cases[] = {
      {"1.4.0", "1.4.0", false}, {"1.4.0", "1.3.9", true}, {"1.4", "1.4.0", false},
      {"1.4.0", "1.4", true},    {"2.0", "10.0", false},   {"1.10", "1.9.9", true},
  };
  for (const Case& c : cases) {
    game::config::GameRemoteConfig config;
    config.minimalAppVersion = c.minimal;
    EXPECT_EQ(AppVersionComparerService(config, c.installed).IsUpdateApp(), c.update)
        << c.minimal << " vs installed " << c.installed;
  }
}

TEST(AppVersionComparerService, MalformedMinimalVersionRequiresNoUpdate) {
  for (const char* minimal : {"", "latest", "1", "1.2.x"}) {
    game::config::GameRemoteConfig config;
    config.minimalAppVersion = minimal;
    // A new capture for each value, so the error logged for one cannot satisfy the check for the
    // next.
    platform::log::LogCapture log;
    EXPECT_FALSE(AppVersionComparerService(config, "1.0.0").IsUpdateApp()) << minimal;
    EXPECT_TRUE(log.Contains("no update is required", platform::log::Level::Error)) << minimal;
  }
}

TEST(AppVersionComparerService, CompareToIsTrueWhenTheGivenVersionIsNotOlder) {
  game::config::GameRemoteConfig config;
  EXPECT_TRUE(AppVersionComparerService(config, "2.5").CompareTo("2.5"));
  // The argument is the upper bound: installed 2.4 against 2.5 gives true, while installed 2.5.1
  // is already past 2.5 and gives false.
  EXPECT_TRUE(AppVersionComparerService(config, "2.4").CompareTo("2.5"));
  EXPECT_FALSE(AppVersionComparerService(config, "2.5.1").CompareTo("2.5"));
  EXPECT_FALSE(AppVersionComparerService(config, "2.6").CompareTo("2.5"));
  // The build's own version is the default.
  EXPECT_TRUE(AppVersionComparerService(config).CompareTo(platform::core::AppInfo::Version()));
}

}  // namespace
