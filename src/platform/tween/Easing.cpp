/*
 * Turns a clamped fraction of a loop into progress, by a formula picked in one switch or by
 * reading a designer's curve. The power eases come from one In shape: Out is 1 - In(1 - t), and
 * InOutOf joins a half-size In to its mirror image. Bounce goes the other way, with OutBounce as
 * the base shape.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::tween {
namespace {

using engine::Ease;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// InOutOf halves its shape and with it the overshoot, so a larger constant makes up for it: InBack
// dips to about -0.1, this shape to about -0.2, which is -0.1 once halved.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness; n is d squared, so neighbouring arcs meet at 1. For t =
// 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.045, its square times n is 0.0156, and the
// result is 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// InOut from an In shape: the first half eases in, the second half is the mirrored In.
template <class F>
float InOutOf(F in, float t) {
  // With a square as `in`, t = 0.75 gives in(0.5) = 0.25 and so 1 - 0.125 = 0.875; the halves meet
  // at 0.5 when in(1) is 1.
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InPower(float t, int power) {
  float r = 1.0f;
  for (int i = 0; i < power; ++i) r *= t;
  return r;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // Without this, InCirc would take the root of a negative number for t above 1 and return NaN.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Unset:
      return EvaluateEase(kDefaultEase, t);
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return 1.0f - InPower(1.0f - t, 2);
    case Ease::InOutQuad:
      return InOutOf([](float x) { return InPower(x, 2); }, t);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return 1.0f - InPower(1.0f - t, 3);
    case Ease::InOutCubic:
      return InOutOf([](float x) { return InPower(x, 3); }, t);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return 1.0f - InPower(1.0f - t, 4);
    case Ease::InOutQuart:
      return InOutOf([](float x) { return InPower(x, 4); }, t);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return 1.0f - InPower(1.0f - t, 5);
    case Ease::InOutQuint:
      return InOutOf([](float x) { return InPower(x, 5); }, t);
    case Ease::InExpo:
      // The bare formula gives 2^-10, about 0.001, at t = 0, hence the exact 0.
      return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f || t >= 1.0f) return t;
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return InOutOf([](float x) { return 1.0f - std::sqrt(1.0f - x * x); }, t);
    case Ease::InElastic: {
      if (t <= 0.0f || t >= 1.0f) return t;
      constexpr float c = 2.0f * kPi / 3.0f;
      return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
    }
    case Ease::OutElastic: {
      if (t <= 0.0f || t >= 1.0f) return t;
      constexpr float c = 2.0f * kPi / 3.0f;
      return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
    }
    case Ease::InOutElastic: {
      if (t <= 0.0f || t >= 1.0f) return t;
      constexpr float c = 2.0f * kPi / 4.5f;
      // At t = 0.5 the angle is -1.125 * c, a quarter turn back, so s is -1 and both branches give
      // 0.5.
      const float s = std::sin((20.0f * t - 11.125f) * c);
      return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * s * 0.5f : std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
    }
    case Ease::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return InOutOf([](float x) { return (kBackInOut + 1.0f) * x * x * x - kBackInOut * x * x; }, t);
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOutOf([](float x) { return 1.0f - OutBounce(1.0f - x); }, t);
  }
  return EvaluateEase(kDefaultEase, t);
}

float EvaluateEase(const engine::AnimationCurve& curve, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A last key at time 2 makes t = 0.5 read the curve at 1; with no keys, or a last time of 0 or
  // less, t is passed on unscaled.
  const float span = curve.keys.empty() ? 0.0f : curve.keys.back().time;
  return curve.Evaluate(span > 0.0f ? t * span : t);
}

}  // namespace platform::tween
