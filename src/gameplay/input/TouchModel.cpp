/*
 * Accumulates one touch's path length and a short position history, from which the tap test and
 * the swipe displacement are computed.
 */
#include "gameplay/input/TouchModel.h"

#include <glm/geometric.hpp>

namespace game::gameplay {

using platform::engine::TouchPhase;

void TouchModel::Reset(double now) {
  startTime = now;
  distance = 0.0f;
  previousPos = glm::vec2(0.0f);
  cachedCount_ = 0;
}

void TouchModel::UpdateValue(const platform::engine::Touch& touch, double now) {
  // On Began, previousPos still belongs to an earlier touch, so measuring from it would add a
  // false jump to the path.
  if (touch.phase != TouchPhase::Began)
    distance += glm::length(touch.position - previousPos);
  else
    Reset(now);
  touch_ = touch;
  previousPos = touch.position;
  if (cachedCount_ == CountCachedPositions) {
    // Shifting drops the oldest entry, keeping index 0 the oldest for DeltaPositionCached.
    for (int i = 1; i < CountCachedPositions; ++i) previousPositions[i - 1] = previousPositions[i];
    --cachedCount_;
  }
  previousPositions[cachedCount_++] = touch.position;
}

glm::vec2 TouchModel::DeltaPositionCached() const {
  if (cachedCount_ == 0) return glm::vec2(0.0f);
  return touch_.position - previousPositions[0];
}

}  // namespace game::gameplay
