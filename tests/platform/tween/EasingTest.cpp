/*
 * Checks the easing functions numerically: known points for a selection of eases, the shared end
 * points, the shape of the default ease, and custom curves. All of it goes through EvaluateEase,
 * which takes either a named ease or a curve, plus a fraction of the loop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Easing.h"

namespace {

using platform::engine::AnimationCurve;
using platform::engine::Ease;
using platform::engine::EaseName;
using platform::engine::kLastEase;
using platform::tween::EvaluateEase;

struct Sample {
  Ease ease;
  float fraction;
  float expected;
};

TEST(Easing, SamplePointsOfTheFamilies) {
  // The InOut rows follow from squeezing the In shape into the first half and its mirror into the
  // second: InOutQuad gives 2 * 0.25 * 0.25 = 0.125 at 0.25, and 1 - 0.125 = 0.875 at 0.75. Back
  // rows leave the range 0 to 1 on purpose.
  const Sample samples[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.75f, 1.0996818f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      // The library default is OutQuad.
      {Ease::Unset, 0.5f, 0.75f},
      // Fractions outside the loop are clamped.
      {Ease::OutBack, -1.0f, 0.0f},
      {Ease::InBack, 2.0f, 1.0f},
  };
  for (const auto& s : samples)
    EXPECT_NEAR(EvaluateEase(s.ease, s.fraction), s.expected, 1e-5f) << EaseName(s.ease) << " at " << s.fraction;
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Relies on the enum values running from 0 to kLastEase without gaps.
  for (int i = 0; i <= static_cast<int>(kLastEase); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f) << EaseName(ease);
    EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-6f) << EaseName(ease);
  }
}

TEST(Easing, LibraryDefaultRisesWithoutOvershoot) {
  float previous = 0.0f;
  for (int i = 1; i <= 100; ++i) {
    const float value = EvaluateEase(Ease::Unset, i / 100.0f);
    // Each value is compared with the one before, so even a small dip between two hundredths
    // fails.
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 1.0f);
    previous = value;
  }
}

TEST(Easing, CurveIsReadOverTheTimeOfItsKeys) {
  // Keys from time 0 to 2: fraction 0.5 reads time 1.
  const AnimationCurve rising = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  EXPECT_NEAR(EvaluateEase(rising, 0.5f), 2.0f, 1e-5f);
  // A fraction past the end yields the last key's value, 4, not an extrapolated 6.
  EXPECT_NEAR(EvaluateEase(rising, 1.5f), 4.0f, 1e-5f);
  // A curve whose keys end at 0 is read at the fraction itself (here: clamped to its one key).
  EXPECT_NEAR(EvaluateEase(AnimationCurve({{0.0f, 0.3f, 0.0f, 0.0f}}), 0.7f), 0.3f, 1e-6f);
}

}  // namespace
