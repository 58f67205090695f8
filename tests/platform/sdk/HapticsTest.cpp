#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sdk/haptics/Haptics.h"

namespace {

using platform::sdk::Haptics;
using platform::sdk::HapticTypes;

TEST(Haptics, RecordsEveryKindAsAskedWithItsGameTime) {
  Haptics haptics;
  platform::core::GetClock().Advance(1.5);
  haptics.Play(HapticTypes::LightImpact);
  platform::core::GetClock().Advance(0.25);
  haptics.Play(HapticTypes::None);  // no fallback: recorded as the kind it is
  haptics.Play(HapticTypes::Selection);

  const std::vector<Haptics::Pulse> expected{
      {HapticTypes::LightImpact, 1.5}, {HapticTypes::None, 1.75}, {HapticTypes::Selection, 1.75}};
  EXPECT_EQ(haptics.Pulses(), expected);
  haptics.ClearPulses();
  EXPECT_TRUE(haptics.Pulses().empty());
}

TEST(Haptics, AKindOutsideTheEnumerationIsAnErrorAndPlaysNothing) {
  platform::log::LogCapture capture;
  Haptics haptics;
  for (int value : {-1, 8, 1000}) haptics.Play(static_cast<HapticTypes>(value));
  EXPECT_TRUE(haptics.Pulses().empty());
  EXPECT_EQ(capture.Count(platform::log::Level::Error), 3);
}

TEST(Haptics, LogsEachPulseOnlyWhenAskedTo) {
  platform::log::LogCapture capture;
  Haptics quiet;
  quiet.Play(HapticTypes::HeavyImpact);
  EXPECT_FALSE(capture.Contains("HeavyImpact"));

  Haptics desktop({.logPulses = true});
  desktop.Play(HapticTypes::HeavyImpact);
  EXPECT_TRUE(capture.Contains("haptics: HeavyImpact"));
}

}  // namespace
