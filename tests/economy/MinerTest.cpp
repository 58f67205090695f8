#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "economy/EconomyWorld.h"
#include "economy/Miner.h"

namespace {

using economytest::EconomyEnv;
using economytest::EconomyLaunch;
using game::economy::Miner;
using platform::engine::AnimationCurve;

// The multiplier is 1 plus the leading thresholds the filling has reached; the first one not reached
// ends the count. The level's tap income before any upgrade is the table's start income, 2.
TEST(Miner, ATapEarnsOneTimeMoreForEachLeadingThresholdReached) {
  struct Case {
    std::vector<float> thresholds;
    float filling;
    double income;
  };
  const Case cases[] = {
      {{0.3f, 0.6f, 1.0f}, 0.2f, 2 * 1}, {{0.3f, 0.6f, 1.0f}, 0.3f, 2 * 2}, {{0.3f, 0.6f, 1.0f}, 0.65f, 2 * 3},
      {{0.3f, 0.6f, 1.0f}, 1.3f, 2 * 4}, {{0.5f, 0.2f}, 0.3f, 2 * 1},       {{}, 1.0f, 2 * 1},
  };
  for (const Case& c : cases) {
    EconomyEnv env;
    EconomyLaunch game(env);
    game.bar.incomeMultipliers = c.thresholds;
    game.Start();
    game.miner->SetProgressBarFilling(c.filling);
    EXPECT_EQ(game.miner->TapIncome(), c.income) << c.filling;
  }
}

TEST(Miner, TheBarStaysBetweenEmptyAndItsTop) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  for (int i = 0; i < 100; ++i) game.input.Tap();
  EXPECT_EQ(game.miner->ProgressBarFilling(), Miner::kMaxFilling);
  game.Frame(1.0f);
  EXPECT_FLOAT_EQ(game.miner->ProgressBarFilling(), 1.3f - 0.65f) << "it sinks by the reduction speed";
  game.Frame(1.5f);
  EXPECT_EQ(game.miner->ProgressBarFilling(), 0.0f);

  struct Case {
    float set;
    float held;
  };
  for (const Case& c : {Case{-1.0f, 0.0f}, Case{5.0f, 1.3f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                        Case{std::numeric_limits<float>::infinity(), 1.3f}}) {
    game.miner->SetProgressBarFilling(c.set);
    EXPECT_EQ(game.miner->ProgressBarFilling(), c.held) << c.set;
  }
}

// Brisk tapping lifts the shipped bar over its top threshold within a few seconds; slow tapping keeps
// it low; a full bar empties in about two seconds.
TEST(Miner, TheShippedBarRewardsBriskTapping) {
  struct Case {
    int tapsPerSecond;
    float atLeast;
    float below;
  };
  const Case cases[] = {{2, 0.0f, 0.3f}, {4, 0.6f, 1.0f}, {6, 1.0f, 1.31f}};
  for (const Case& c : cases) {
    EconomyEnv env;
    EconomyLaunch game(env);
    game.Start();
    const float dt = 1.0f / 60.0f;
    float peak = 0.0f;  // the fullest the bar gets in the third second
    for (int frame = 0; frame < 3 * 60; ++frame) {
      game.Frame(dt);
      if (frame % (60 / c.tapsPerSecond) == 0) game.input.Tap();
      if (frame >= 2 * 60) peak = std::max(peak, game.miner->ProgressBarFilling());
    }
    EXPECT_GE(peak, c.atLeast) << c.tapsPerSecond << " taps a second";
    EXPECT_LT(peak, c.below) << c.tapsPerSecond << " taps a second";
  }
  EconomyEnv env;
  EconomyLaunch game(env);
  game.Start();
  game.miner->SetProgressBarFilling(Miner::kMaxFilling);
  game.Run(1.9, 0.1f);
  EXPECT_GT(game.miner->ProgressBarFilling(), 0.0f);
  game.Run(0.2, 0.1f);
  EXPECT_EQ(game.miner->ProgressBarFilling(), 0.0f);
}

// A tap, in order: a light haptic pulse, the bar rises by the curve at the old filling, the income of
// the new filling is credited, then Tap is raised with the position.
TEST(Miner, ATapPulsesFillsCreditsThenTells) {
  EconomyEnv env;
  EconomyLaunch game(env);
  game.bar.increaseSpeed = 0.2f;
  game.bar.incomeMultipliers = {0.3f};
  game.bar.increaseSpeedCoefficient = AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 1.0f);
  game.Start();
  game.Frame(0.5f);  // past the haptics' rate limit at start
  std::vector<std::string> seen;
  game.miner->Tap.Add([&](glm::vec2 position) {
    seen.push_back("tap at " + std::to_string(static_cast<int>(position.x)) + " with " +
                   std::to_string(static_cast<int>(game.Coins())) + " coins");
  });
  game.input.Tap({7.0f, 9.0f});
  EXPECT_FLOAT_EQ(game.miner->ProgressBarFilling(), 0.4f) << "2 x 0.2 at an empty bar";
  EXPECT_EQ(seen, std::vector<std::string>{"tap at 7 with 4 coins"}) << "credited at x2, then raised";
  ASSERT_EQ(game.haptics.Pulses().size(), 1u);
  EXPECT_EQ(game.haptics.Pulses()[0].kind, platform::sdk::HapticTypes::LightImpact);

  game.input.Tap();
  EXPECT_FLOAT_EQ(game.miner->ProgressBarFilling(), 0.4f + 1.6f * 0.2f) << "the curve read at 0.4";

  game.Stop();
  game.input.Tap();
  EXPECT_EQ(seen.size(), 2u) << "taps no longer reach the miner";
}

}  // namespace
