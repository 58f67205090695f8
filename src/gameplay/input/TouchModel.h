#pragma once
// One tracked touch of the touch classifier: the touch of this frame plus what the classifier needs of
// its past: when it began, the path length it travelled and its positions over the last three frames.
//
// UpdateValue(touch, now) writes this frame's touch. A touch in its Began phase resets the record
// first (start time = now, no path, no history); any other phase adds the distance from the previous
// frame's position to the path. A record is reused frame after frame by whatever touch lands in its
// slot; only a Began touch resets it. Times are monotonic seconds (platform::core::Clock::Monotonic),
// so moving the wall clock cannot change a gesture.
#include <array>
#include <glm/glm.hpp>

#include "platform/engine/Input.h"

namespace game::gameplay {

class TouchModel {
 public:
  static constexpr int CountCachedPositions = 3;
  static constexpr double TapTimeThreshold = 0.2;   // seconds
  static constexpr float DistanceTreshold = 50.0f;  // pixels

  void UpdateValue(const platform::engine::Touch& touch, double now);
  // Back to a fresh record (the container does this once for every slot).
  void Reset(double now);

  const platform::engine::Touch& Touch() const { return touch_; }
  double ExistingTime(double now) const { return now - startTime; }
  // Short and still enough to be a tap: under 0.2 s and under 50 pixels of path.
  bool HasTapState(double now) const { return ExistingTime(now) < TapTimeThreshold && distance < DistanceTreshold; }
  // Current position minus the oldest cached one (the displacement over the last two frames).
  glm::vec2 DeltaPositionCached() const;

  float Distance() const { return distance; }

 private:
  std::array<glm::vec2, CountCachedPositions> previousPositions{};  // oldest first
  int cachedCount_ = 0;
  double startTime = 0.0;
  float distance = 0.0f;
  glm::vec2 previousPos{0.0f};
  platform::engine::Touch touch_;
};

}  // namespace game::gameplay
