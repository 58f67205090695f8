/*
 * Checks which haptic pulses TapticController lets through, and when. Single pulses depend on the
 * player's switch, a minimum interval of one over maxFrequency, and a mapping from the game's
 * types to haptic ones. Patterns are driven by the tween manager and ignore both switch and
 * interval. The single-pulse tests move the simulated clock by hand without frames, while the
 * pattern tests run frames of 1/64 s; both read the results from the pulses recorded by Haptics.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/data/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "services/haptics/TapticController.h"

namespace {

using game::services::ContiniousTapticType;
using game::services::DiscreteTapticType;
using game::services::TapticController;
using game::services::VibrationSettings;
using platform::sdk::Haptics;
using platform::sdk::HapticTypes;

class TapticControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.maxFrequency = 8.0f;  // one pulse per 0.125 s: binary fractions keep the times exact
    // Takes up the settings as they are now, so tests that change the mappings afterwards call it
    // again.
    controller.Initialize();
  }
  // Moves game time to `t` seconds since start without a frame.
  void At(double t) { platform::core::GetClock().Advance(t - platform::core::GetClock().TimeSinceStart()); }
  std::vector<double> PulseTimes() const {
    std::vector<double> times;
    for (const Haptics::Pulse& p : haptics.Pulses()) times.push_back(p.gameTime);
    return times;
  }

  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  VibrationSettings settings;
  game::gameplay::PlayerData player;
  Haptics haptics;
  // Works on the fixture's own settings, player and haptics, so it is declared after them and
  // destroyed before them.
  TapticController controller{settings, player, haptics};
};

TEST_F(TapticControllerTest, PulsesCloserThanOneOverMaxFrequencyAreDropped) {
  struct Case {
    const char* name;
    std::vector<double> calls;
    std::vector<double> played;
  };
  // The interval is 1/8 = 0.125 s and also counts from time 0, so 0.0625 is dropped, while 0.125
  // plays because a full interval is enough. In the last case the drop at 1.0625 leaves 1.0 as the
  // reference; had it restarted the interval, 1.125 would be dropped as well.
  const Case cases[] = {
      {"inside the first interval after start nothing plays", {0.0625, 0.125}, {0.125}},
      {"half an interval apart: one", {1.0, 1.0625}, {1.0}},
      {"an interval apart: both", {1.0, 1.125}, {1.0, 1.125}},
      {"a dropped pulse does not restart the interval", {1.0, 1.0625, 1.125}, {1.0, 1.125}},
  };
  for (const Case& c : cases) {
    // Each case needs time to begin at 0 again, as the times of the next case lie before those
    // already reached. The new controller forgets the last pulse, but the haptics are shared, so
    // their record is cleared by hand.
    platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
    TapticController fresh{settings, player, haptics};
    fresh.Initialize();
    haptics.ClearPulses();
    for (double t : c.calls) {
      At(t);
      fresh.DiscreteVibrate(DiscreteTapticType::Light);
    }
    EXPECT_EQ(PulseTimes(), c.played) << c.name;
  }
}

TEST_F(TapticControllerTest, EachTypePlaysItsFirstMapping) {
  // Light is mapped twice and the first entry, Selection, must win. Heavy stands ahead of it, so
  // picking an entry by position instead of by type would fail.
  settings.discreteTapticDatas = {{DiscreteTapticType::Heavy, HapticTypes::HeavyImpact},
                                  {DiscreteTapticType::Light, HapticTypes::Selection},
                                  {DiscreteTapticType::Light, HapticTypes::Failure}};
  controller.Initialize();
  At(1.0);
  controller.DiscreteVibrate(DiscreteTapticType::Light);
  // A whole second later, so the 0.125 s interval plays no part in this test.
  At(2.0);
  controller.DiscreteVibrate(DiscreteTapticType::Heavy);
  ASSERT_EQ(haptics.Pulses().size(), 2u);
  EXPECT_EQ(haptics.Pulses()[0].kind, HapticTypes::Selection);
  EXPECT_EQ(haptics.Pulses()[1].kind, HapticTypes::HeavyImpact);
}

TEST_F(TapticControllerTest, SwitchedOffNothingPlaysAndTheIntervalKeepsItsStart) {
  At(1.0);
  controller.DiscreteVibrate(DiscreteTapticType::Light);
  controller.SetIsVibrationEnable(false);
  EXPECT_FALSE(player.isHapticOn);
  At(2.0);
  controller.DiscreteVibrate(DiscreteTapticType::Light);
  // A call while switched off does not count as a pulse. Had it moved this time to 2.0, the call
  // right after switching on would be dropped.
  EXPECT_EQ(controller.LastVibrateTime(), 1.0);
  controller.SetIsVibrationEnable(true);
  EXPECT_TRUE(player.isHapticOn);
  controller.DiscreteVibrate(DiscreteTapticType::Light);  // at once after switching on
  EXPECT_EQ(PulseTimes(), (std::vector<double>{1.0, 2.0}));
}

TEST_F(TapticControllerTest, ATypeWithoutMappingLogsAnErrorPlaysNothingButCountsItsTime) {
  settings.discreteTapticDatas = {{DiscreteTapticType::Light, HapticTypes::LightImpact}};
  controller.Initialize();
  platform::log::LogCapture capture;
  At(1.0);
  controller.DiscreteVibrate(DiscreteTapticType::UnlockObject);
  // The message names the type by its number, so reordering the enum changes the text expected
  // here.
  EXPECT_TRUE(capture.Contains("DiscreteTapticType 5", platform::log::Level::Error));
  EXPECT_TRUE(haptics.Pulses().empty());
  // The time is taken even though nothing played, which is why the mapped pulse at 1.0625 is
  // dropped: the interval runs until 1.125.
  EXPECT_EQ(controller.LastVibrateTime(), 1.0);
  At(1.0625);
  controller.DiscreteVibrate(DiscreteTapticType::Light);  // inside the interval the unmapped pulse began
  EXPECT_TRUE(haptics.Pulses().empty());
}

TEST_F(TapticControllerTest, AMaxFrequencyOfZeroLetsNoPulseThrough) {
  // One over zero gives no finite interval to wait out, so even a pulse after 100 s is held back.
  // Initialize only warns about the value.
  settings.maxFrequency = 0.0f;
  platform::log::LogCapture capture;
  controller.Initialize();
  EXPECT_TRUE(capture.Contains("maxFrequency", platform::log::Level::Warning));
  for (double t : {1.0, 10.0, 100.0}) {
    At(t);
    controller.DiscreteVibrate(DiscreteTapticType::Light);
  }
  EXPECT_TRUE(haptics.Pulses().empty());
}

class TapticPatternTest : public TapticControllerTest {
 protected:
  void SetUp() override {
    TapticControllerTest::SetUp();
    // The pattern lasts 0.45 s with a pulse every 0.125 s. Initialize has to follow, because the
    // base set-up ran it before this mapping existed.
    settings.continiousTapticDatas = {{ContiniousTapticType::Name2, HapticTypes::MediumImpact, {0.45f, 0.125f}}};
    controller.Initialize();
    // Patterns advance with the tween updates, so the tween manager must be tied to the runtime
    // before any frame is run.
    platform::tween::Install(runtime);
    runtime.RunFrame(1.0f / 64);
  }
  // A frame of 1/64 s is a binary fraction and fits eight times into 0.125 s, so pulses land
  // exactly on frames.
  void RunFor(double seconds) { runtime.RunFor(seconds, 1.0f / 64); }
};

TEST_F(TapticPatternTest, APatternPulsesEveryDelayForItsDurationRegardlessOfSwitchAndRateLimit) {
  // With the switch off no single pulse would play, and at one pulse per second the limit would
  // allow at most one within 0.45 s. The four pulses below show that a pattern heeds neither.
  controller.SetIsVibrationEnable(false);
  settings.maxFrequency = 1.0f;
  const double start = platform::core::GetClock().TimeSinceStart();
  controller.PatternVibrate(ContiniousTapticType::Name2);
  RunFor(1.0);
  std::vector<double> offsets;
  for (double t : PulseTimes()) offsets.push_back(t - start);
  // The first pulse with the next tween update (a frame later); then one every 0.125 s from the call
  // until 0.45 s have passed.
  const std::vector<double> expected{1.0 / 64, 0.125, 0.25, 0.375};
  ASSERT_EQ(offsets.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(offsets[i], expected[i], 1e-9) << i;
  for (const Haptics::Pulse& p : haptics.Pulses()) EXPECT_EQ(p.kind, HapticTypes::MediumImpact);
}

TEST_F(TapticPatternTest, ASecondPatternReplacesTheFirstAndIsTimedFromItsCall) {
  controller.PatternVibrate(ContiniousTapticType::Name2);
  // The first pattern still has its pulse at 0.375 s ahead of it. If it were not replaced, that
  // pulse would push the count above four.
  RunFor(0.25);
  haptics.ClearPulses();
  const double second = platform::core::GetClock().TimeSinceStart();
  controller.PatternVibrate(ContiniousTapticType::Name2);
  RunFor(1.0);
  const std::vector<double> times = PulseTimes();
  ASSERT_EQ(times.size(), 4u);  // one pattern: no pulses of the first in between
  // Measured from the second call, the last pulse is the one at 0.375 s. Had the new pattern kept
  // the time of the first, it would have ended sooner.
  EXPECT_GE(times.back() - second, 0.375);
  EXPECT_LT(times.back() - second, 0.45 + 1.0 / 64);
}

TEST_F(TapticPatternTest, ResetStopsAPatternAndAnUnknownTypeChangesNothing) {
  controller.PatternVibrate(ContiniousTapticType::Name2);
  // By now the pulses of the first frame and of 0.125 s have played, and the next is due at 0.25
  // s.
  RunFor(0.2);
  const std::size_t before = haptics.Pulses().size();
  platform::log::LogCapture capture;
  controller.PatternVibrate(ContiniousTapticType::Name3);  // not mapped: the running pattern goes on
  EXPECT_TRUE(capture.Contains("ContiniousTapticType 2", platform::log::Level::Error));
  // Takes the time to about 0.33 s, past the pulse at 0.25 s but short of the one at 0.375 s, so
  // exactly one is added.
  RunFor(0.125);
  EXPECT_EQ(haptics.Pulses().size(), before + 1);
  // Comes before the pulse due at 0.375 s, so a pattern that was still alive would raise the count
  // in the second that follows.
  controller.Reset();
  RunFor(1.0);
  EXPECT_EQ(haptics.Pulses().size(), before + 1);
}

}  // namespace
