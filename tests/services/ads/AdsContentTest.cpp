// The shipped advertisement content: the remote defaults offer every rewarded placement and the
// interstitials' "" with intervals minutes apart, and the SDK's settings and keys read clean.
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Log.h"
#include "platform/sdk/ads/AdsSdkSettings.h"
#include "services/ads/AdPlacementNames.h"
#include "services/ads/AdsTestWorld.h"
#include "services/ads/MediationKeys.h"

namespace {

using game::services::RewardPlacements;

// The defaults under test are the shipped ones that AdsWorld loads into remote; no test here puts
// values of its own over them.
class AdsContentTest : public adstest::AdsWorld {};

TEST_F(AdsContentTest, TheRemoteDefaultsOfferEveryPlacementMinutesApart) {
  // The loop shows that no placement is missing and the size check that none was added, so a new
  // entry in All needs the same entry in the remote defaults.
  for (std::string_view placement : RewardPlacements::All)
    EXPECT_TRUE(remote->RewardedPlacements()->HasPlacement(placement)) << placement;
  EXPECT_EQ(remote->RewardedPlacements()->value.size(), RewardPlacements::All.size()) << "nothing else";
  EXPECT_TRUE(remote->InterPlacements()->HasPlacement(""));
  EXPECT_TRUE(remote->interEnabled);
  EXPECT_TRUE(remote->rewardedEnabled);
  for (int seconds : {remote->interTimeoutAfterInter, remote->interTimeoutAfterReward,
                      remote->interFirstSessionStartDelay, remote->interActivationTime}) {
    // 120 passes and 150 fails the second check, since 150 % 60 is 30.
    EXPECT_GE(seconds, 120);
    EXPECT_EQ(seconds % 60, 0) << "whole minutes";
  }
}

TEST(AdsContent, TheSdkSettingsAndTheKeysReadWithoutAnError) {
  // The capture must exist before the two loads, so that an error logged by either is counted at
  // the end.
  platform::log::LogCapture log;
  using platform::sdk::AdsSdkSettings;
  const AdsSdkSettings settings = AdsSdkSettings::Load(testsupport::ContentDir() / AdsSdkSettings::kContentPath);
  EXPECT_GT(settings.rewardedSeconds, 0.0);
  EXPECT_GT(settings.interstitialSeconds, 0.0);
  EXPECT_EQ(settings.rewardedOutcome.kind, platform::sdk::AdOutcome::Kind::RewardThenClose);

  using game::services::MediationKeys;
  const MediationKeys keys = MediationKeys::Load(testsupport::ContentDir() / MediationKeys::kContentPath);
  // regex_match has to match the whole text: exactly eight characters, and an upper-case letter
  // fails.
  const std::regex form("[0-9a-f]{8}");
  EXPECT_TRUE(std::regex_match(keys.mediationIosKey, form));
  EXPECT_TRUE(std::regex_match(keys.mediationAndroidKey, form));
  EXPECT_EQ(log.Count(platform::log::Level::Error), 0);
}

}  // namespace
