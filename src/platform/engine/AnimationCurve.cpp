/*
 * Builds and samples a keyframe curve. The constructor and the factories insert keys one by one
 * through AddKey, which keeps them strictly ascending in time, and Evaluate's binary search relies
 * on that order. Code that fills the public keys vector directly must keep the same order.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/json/Members.h"

namespace platform::engine {

void Keyframe::Describe(json::Members<Keyframe>& m) {
  m.Field("time", &Keyframe::time);
  m.Field("value", &Keyframe::value);
  m.Field("inTangent", &Keyframe::inTangent);
  m.Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(json::Members<AnimationCurve>& m) { m.Field("keys", &AnimationCurve::keys); }

// Among keys with equal times the first one wins, because AddKey refuses the later ones.
AnimationCurve::AnimationCurve(std::vector<Keyframe> k) {
  for (const Keyframe& key : k) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float dt = timeEnd - timeStart;
  // Equal times would divide by zero, so the slope becomes 0; AddKey then drops the end key and
  // the curve is constant at valueStart.
  const float slope = dt == 0.0f ? 0.0f : (valueEnd - valueStart) / dt;
  return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  // NaN compares false with everything, so without its own test upper_bound would return end() and
  // the code below would dereference it.
  if (keys.size() == 1 || time <= keys.front().time || std::isnan(time)) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The segment [k0, k1] with k0.time <= time < k1.time.
  const auto upper =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // The clamps above ensure that upper is neither begin() nor end(), so both neighbours exist and
  // dt is above 0.
  const Keyframe& k1 = *upper;
  const Keyframe& k0 = *(upper - 1);
  const float dt = k1.time - k0.time;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, hence the factor dt. EaseInOut(0, 0, 2, 10) at time 0.5
  // has s = 0.25 and h01 = 0.15625, which gives 1.5625.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at =
      std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys.end() && at->time == key.time) return -1;
  const auto index = at - keys.begin();
  keys.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys.erase(keys.begin() + index);
}

}  // namespace platform::engine
