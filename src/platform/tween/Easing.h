#pragma once
// Ease functions: map the fraction of a tween's loop (0..1) to its progress (0 at the start value, 1 at
// the end value). Every named ease of engine::Ease is implemented with the usual formulas; the In, Out
// and InOut forms of a family share one shape. All of them give 0 at 0 and 1 at 1. The Back and Elastic
// families overshoot (progress outside 0..1 between the ends), Bounce touches 1 on the way.
//
// Unset stands for the library default, kDefaultEase (OutQuad): a soft stop that never overshoots.
// A fraction outside 0..1 is clamped first. A curve-driven ease evaluates the designer's curve over
// the time of its keys: fraction 0 at time 0 and fraction 1 at the last key's time (the curve's
// values are taken as they are, so a curve may overshoot or end elsewhere than 1).
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Ease.h"

namespace platform::tween {

inline constexpr engine::Ease kDefaultEase = engine::Ease::OutQuad;

float EvaluateEase(engine::Ease ease, float fraction);
float EvaluateEase(const engine::AnimationCurve& curve, float fraction);

}  // namespace platform::tween
