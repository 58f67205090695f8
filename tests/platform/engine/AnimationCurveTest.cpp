/*
 * Checks keyframe curves, colour gradients and byte colours against values worked out by hand.
 * Curves are tested for cubic interpolation between sorted keys, clamping outside the key range
 * and refusal of duplicate times; gradients for blended and fixed lookup. Both are also read from
 * JSON text and then evaluated, so a wrongly mapped field shows up as a wrong result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Gradient.h"
#include "platform/json/Readers.h"

namespace {

using namespace platform::engine;

TEST(AnimationCurve, EvaluatesLikeTheEngineAtSamplePoints) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    AnimationCurve curve;
    float t;
    float expected;
  };
  // Key values are time, value, in tangent, out tangent. Ease in-out at 0.25 is 3t² - 2t³ = 0.1875
  // - 0.03125 = 0.15625. In the scaled case the segment is 2 long, so slopes 2 and -2 count
  // double: at the middle 0.125 * 4 + 0.125 * 4 = 1.
  const Case cases[] = {
      {"empty curve", AnimationCurve(), 0.3f, 0.0f},
      {"single key everywhere", AnimationCurve({{1.0f, 7.0f}}), -5.0f, 7.0f},
      {"linear midpoint", AnimationCurve::Linear(0, 0, 1, 2), 0.5f, 1.0f},
      {"clamped before", AnimationCurve::Linear(0, 0, 1, 2), -1.0f, 0.0f},
      {"clamped after", AnimationCurve::Linear(0, 0, 1, 2), 3.0f, 2.0f},
      {"ease in-out midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"tangents scale with the segment", AnimationCurve({{0, 0, 0, 2}, {2, 0, -2, 0}}), 1.0f, 1.0f},
      {"infinite tangent steps", AnimationCurve({{0, 3, 0, inf}, {1, 9, 0, 0}}), 0.99f, 3.0f},
      {"keys are sorted", AnimationCurve({{1, 10, 0, 0}, {0, 0, 0, 0}}), 0.0f, 0.0f},
      {"at an inner key", AnimationCurve({{0, 0}, {1, 5}, {2, 0}}), 1.0f, 5.0f},
      {"constant", AnimationCurve::Constant(0, 1, 4), 0.7f, 4.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f);
  }
}

TEST(AnimationCurve, KeysStaySortedAndDistinct) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1.0f, 1.0f), 0);
  // AddKey returns the index after sorting, so the earlier time takes index 0 and moves the first
  // key to 1.
  EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
  EXPECT_EQ(curve.AddKey(1.0f, 5.0f), -1);  // same time
  EXPECT_EQ(curve.Length(), 2);
  // The refused key must not overwrite the value already stored for time 1.
  EXPECT_EQ(curve.Keys()[1].value, 1.0f);
  curve.RemoveKey(7);  // out of range: nothing
  EXPECT_EQ(curve.Length(), 2);
  EXPECT_TRUE(std::isfinite(curve.Evaluate(std::nanf(""))));
}

TEST(AnimationCurve, ReadsFromASettingsDocument) {
  AnimationCurve curve;
  const auto status = platform::json::ReadExact(
      R"({"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1, "outTangent": 0}]})",
      curve);
  ASSERT_TRUE(status);
  // Slopes of 1 on both sides of the segment make the cubic a straight line, hence 0.5 halfway.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(Gradient, BlendsFixesAndClamps) {
  // Colour and alpha have separate key lists, which are evaluated independently.
  Gradient g({{Color::White(), 0.0f}, {Color::Black(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  Color mid = g.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
  EXPECT_EQ(g.Evaluate(2.0f).a, 0.0f);
  EXPECT_EQ(g.Evaluate(-1.0f).r, 1.0f);
  g.mode = GradientMode::Fixed;
  EXPECT_EQ(g.Evaluate(0.5f).r, 0.0f);  // the next key's colour
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());

  Gradient loaded;
  ASSERT_TRUE(platform::json::ReadExact(
      R"({"mode": 0, "colorKeys": [{"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "time": 0}], "alphaKeys": []})",
      loaded));
  // Time 0.7 lies past the single colour key, whose colour holds, and the empty alpha list must
  // not alter the result.
  EXPECT_EQ(loaded.Evaluate(0.7f), Color::Red());
}

TEST(Color, ByteColoursSurviveTheRoundTrip) {
  for (int v : {0, 1, 127, 128, 254, 255}) {
    const Color32 c(static_cast<std::uint8_t>(v), 0, 255, static_cast<std::uint8_t>(255 - v));
    EXPECT_EQ(Color32(Color(c)), c);
  }
  // Out-of-range channels clamp to 0 and 255. The third one needs rounding: 0.5 * 255 = 127.5
  // becomes 128, where truncation would give 127.
  EXPECT_EQ(Color32(Color(2.0f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
}

}  // namespace
