#pragma once
// A float-to-float curve of keys with tangents, evaluated like the engine the game was designed for:
// cubic Hermite between neighbouring keys (each segment uses the left key's out-tangent and the right
// key's in-tangent, scaled by the segment's length), an infinite tangent holds the left value (a
// step), and outside the keys the curve is clamped to the first or last value. An empty curve gives 0,
// a single key its value everywhere. Keys are kept sorted by time; two keys at the same time are not
// allowed (AddKey refuses the second and returns -1).
//
// Serialised (settings assets) as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}.
#include <vector>

namespace platform::json {
template <class T>
class Members;
}

namespace platform::engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  static void Describe(json::Members<Keyframe>& m);
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line between two points (both tangents the slope).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-curve between two points (flat tangents).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  // Inserts a key at its place by time; returns its index, or -1 when a key already has that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  // Removes the key at index (an index out of range changes nothing).
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys; }
  int Length() const { return static_cast<int>(keys.size()); }

  static void Describe(json::Members<AnimationCurve>& m);

  std::vector<Keyframe> keys;
};

}  // namespace platform::engine
