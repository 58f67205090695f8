/*
 * Checks the two values the model speeds up while building goes on: the hold rate, which rises a
 * step at a time, and the fly-in time, which shrinks a step at a time. Each test fills the
 * settings and remote values first, then builds and initializes a model, steps it and compares the
 * result with worked figures. Both values return to their starting point through the same reset
 * call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "config/GameRemoteConfig.h"
#include "gameplay/blockplacing/BlockPlacingSettings.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"

namespace {

using game::gameplay::BlockPlacingSettings;
using game::gameplay::BlockPlacingSettingsModel;

// The hold rate after a number of speed-up steps, from the settings' base and the remote values; the
// rate never leaves [1, kMaxHoldCount] and never alternates between the two bounds.
TEST(BlockPlacingSettingsModel, TheHoldRateRisesToTheRemoteMaximumWithinSafeBounds) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    int base;
    int remoteMax;
    float speed;
    int steps;
    float rate;
  };
  // The rate is base + steps * speed, capped by the remote maximum: 4 + 4 * 0.5 = 6, and 4 + 12 *
  // 0.5 = 10, where it stays.
  const Case cases[] = {
      {"four steps of 0.5 from 4", 4, 10, 0.5f, 4, 6.0f},
      {"twelve steps reach the maximum", 4, 10, 0.5f, 12, 10.0f},
      {"and it stays there", 4, 10, 0.5f, 30, 10.0f},
      {"a maximum below the base ends at the maximum", 8, 5, 0.5f, 1, 5.0f},
      {"... on every later step too", 8, 5, 0.5f, 5, 5.0f},
      {"a maximum of 0 makes one request a second", 4, 0, 0.5f, 3, 1.0f},
      {"a negative maximum too", 4, -20, 0.5f, 3, 1.0f},
      {"a base of 0 starts at one a second", 0, 10, 0.0f, 0, 1.0f},
      {"a change speed that is not a number changes nothing", 4, 10, std::nanf(""), 5, 4.0f},
      {"an infinite change speed reaches the maximum", 4, 10, kInf, 1, 10.0f},
      {"a huge maximum is not used beyond the bound", 4, INT_MAX, 1e9f, 1, BlockPlacingSettingsModel::kMaxHoldCount},
  };
  for (const Case& c : cases) {
    BlockPlacingSettings settings;
    settings.baseHoldCount = c.base;
    game::config::GameRemoteConfig remote;
    remote.blockPlacingMaxHoldCount = c.remoteMax;
    remote.blockPlacingReachSpeed = c.speed;
    BlockPlacingSettingsModel model(settings, remote);
    model.Initialize();
    // With 0 steps the loop does not run, so the row with base 0 shows that the lower bound of 1
    // already holds after Initialize.
    for (int i = 0; i < c.steps; ++i) model.DecreaseHoldDelayTime();
    EXPECT_FLOAT_EQ(model.CurrentHoldCount(), c.rate) << c.name;
    // The hold time is the reciprocal of the rate, so a rate of at least 1 keeps the delay finite
    // and no longer than a second.
    EXPECT_FLOAT_EQ(model.CurrentHoldTime(), 1.0f / c.rate) << c.name;
    model.ResetPlacingTime();
    // The reset goes back to the base, not to the remote maximum: with base 8 and maximum 5 the
    // rate is 8 again until the next step.
    EXPECT_FLOAT_EQ(model.CurrentHoldCount(), std::max(1.0f, static_cast<float>(c.base))) << c.name << ": reset";
  }
}

// The fly-in shortens by a twentieth of (base - minimum) a step and stops at the minimum.
TEST(BlockPlacingSettingsModel, TheFlyInShortensInTwentyStepsToItsMinimum) {
  BlockPlacingSettings settings;
  settings.basePlacingTime = 0.5f;
  settings.minPlacingTime = 0.1f;
  game::config::GameRemoteConfig remote;
  BlockPlacingSettingsModel model(settings, remote);
  model.Initialize();
  EXPECT_FLOAT_EQ(model.CurrentPlacingTime(), 0.5f);
  struct Step {
    int steps;
    float time;
  };
  // Counts steps across the rows, since one model serves them all: the rows add 1, 9, 10 and 5
  // steps. Each step takes (0.5 - 0.1) / 20 = 0.02 s, so ten steps give 0.5 - 0.2 = 0.3.
  int done = 0;
  for (const Step& s : {Step{1, 0.48f}, Step{10, 0.3f}, Step{20, 0.1f}, Step{25, 0.1f}}) {
    for (; done < s.steps; ++done) model.DecreasePlacingTime();
    EXPECT_NEAR(model.CurrentPlacingTime(), s.time, 1e-5f) << s.steps << " steps";
  }
  // The time stands at 0.1 here, so reading 0.5 afterwards shows that the value was capped and not
  // ignored.
  model.SetCurrentPlacingTime(2.0f);
  EXPECT_FLOAT_EQ(model.CurrentPlacingTime(), 0.5f) << "never above the base";
  model.ResetPlacingTime();
  EXPECT_FLOAT_EQ(model.CurrentPlacingTime(), 0.5f);
}

}  // namespace
