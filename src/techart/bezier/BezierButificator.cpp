/*
 * Rewrites handle positions in the caller's point list through the pointers in lists_, leaving
 * anchor positions as they are. Butify picks the route: an inner anchor goes through
 * ButifySegments and MirrorTangent, an end anchor through RebuildControls and SetHandle. Both
 * routes end by blending rotation and scale. The three vectors must outlive this object.
 */
#include "techart/bezier/BezierButificator.h"

#include "platform/engine/Math.h"

namespace game::techart::bezier {

namespace {
constexpr float kTiny = 1e-12f;
}

BezierButificator::BezierButificator(std::vector<glm::vec3>* points, std::vector<glm::quat>* rotations,
                                     std::vector<glm::vec3>* scales)
    : lists_{points, rotations, scales} {}

bool BezierButificator::IsAnchor(int index) const { return index >= 0 && index < lists_.Count() && index % 3 == 0; }

bool BezierButificator::Butify(int index) {
  if (lists_.Anchors() < 3 || !IsAnchor(index)) return false;
  lists_.Even();
  const int count = lists_.Count();
  // On seven points, index 0 and index 6 both rebuild around point 3, the inner anchor next to
  // either end.
  if (index == 0)
    RebuildControls(3);
  else if (index + 3 >= count)
    RebuildControls(index - 3);
  else
    ButifySegments(index);
  return true;
}

void BezierButificator::ButifySegments(int m) {
  auto& points = *lists_.points;
  const int count = lists_.Count();
  if (m - 3 < 0 || m + 3 >= count) return;
  const glm::vec3 Pm3 = lists_.Point(m - 3), P0 = lists_.Point(m), P3 = lists_.Point(m + 3);
  // With neighbours at (0,0,0) and (8,0,0) and P0 at (4,4,0), A + B is (0,8,0) and A - B is
  // (8,0,0): the outer handles go to (0,2,0) and (8,2,0), the inner ones to (6,4,0) and (2,4,0).
  const glm::vec3 A = P0 - Pm3, B = P0 - P3;
  points[static_cast<std::size_t>(m - 2)] = Pm3 + (A + B) * 0.25f;
  points[static_cast<std::size_t>(m + 2)] = P3 + (A + B) * 0.25f;
  points[static_cast<std::size_t>(m + 1)] = P0 + (A - B) * 0.25f;
  points[static_cast<std::size_t>(m - 1)] = P0 + (B - A) * 0.25f;
  // Mirroring runs after the writes above because it keeps the length just set and takes the
  // direction from the neighbour's far handle. At m = 3 there is no far handle, so the position
  // from above stays.
  if (m - 4 >= 0) MirrorTangent(m - 2, -1);
  if (m + 4 < count) MirrorTangent(m + 2, +1);
  ButifyRotationAndScale(m / 3);
}

void BezierButificator::MirrorTangent(int index, int direction) {
  const int count = lists_.Count();
  const int n = index + direction, f = index + 2 * direction;
  if (index < 0 || index >= count || n < 0 || n >= count || f < 0 || f >= count) return;
  const glm::vec3 N = lists_.Point(n), F = lists_.Point(f), C = lists_.Point(index);
  const float away = glm::length(N - F);
  if (!(away > kTiny)) return;
  (*lists_.points)[static_cast<std::size_t>(index)] = N + (N - F) / away * glm::length(C - N);
}

// handle := anchor + d * 0.5 * Dot(opposite - anchor, d), with d = normalise(towards - anchor).
void BezierButificator::SetHandle(int handle, glm::vec3 anchor, glm::vec3 towards, glm::vec3 opposite) {
  // Anchor (0,0,0), towards (2,0,0) and opposite (6,3,0) give d = (1,0,0) and a projection of 6,
  // so the handle lands at (3,0,0).
  const float length = glm::length(towards - anchor);
  if (!(length > kTiny)) return;
  const glm::vec3 d = (towards - anchor) / length;
  (*lists_.points)[static_cast<std::size_t>(handle)] = anchor + d * 0.5f * glm::dot(opposite - anchor, d);
}

void BezierButificator::RebuildControls(int m) {
  const int count = lists_.Count();
  if (!IsAnchor(m)) return;
  lists_.Even();
  const bool before = m - 3 >= 0, after = m + 3 < count;
  // Every value is read before any is written.
  auto at = [&](int i) { return i >= 0 && i < count ? lists_.Point(i) : glm::vec3(0.0f); };
  const glm::vec3 Pm3 = at(m - 3), Pm2 = at(m - 2), Pm1 = at(m - 1), P0 = at(m), P1 = at(m + 1), P2 = at(m + 2),
                  P3 = at(m + 3);
  if (before) SetHandle(m - 2, Pm3, Pm2, Pm1);
  if (after) SetHandle(m + 2, P3, P2, P1);
  if (after) SetHandle(m + 1, P0, P1, P2);
  if (before) SetHandle(m - 1, P0, Pm1, Pm2);
  ButifyRotationAndScale(m / 3);
}

// Leaves the handles at m - 1 and m + 1 alone, so AddControlPoint keeps the tangent-aligned pair
// it has just inserted.
void BezierButificator::ButifyEdges(int m) {
  const int count = lists_.Count();
  if (!IsAnchor(m)) return;
  lists_.Even();
  auto at = [&](int i) { return i >= 0 && i < count ? lists_.Point(i) : glm::vec3(0.0f); };
  const glm::vec3 Pm3 = at(m - 3), Pm2 = at(m - 2), Pm1 = at(m - 1), P1 = at(m + 1), P2 = at(m + 2), P3 = at(m + 3);
  if (m - 3 >= 0) SetHandle(m - 2, Pm3, Pm2, Pm1);
  if (m + 3 < count) SetHandle(m + 2, P3, P2, P1);
  ButifyRotationAndScale(m / 3);
}

void BezierButificator::ButifyRotationAndScale(int i) {
  // An end anchor keeps its rotation and scale; an inner anchor's own values are overwritten, not
  // mixed in.
  if (i - 1 < 0 || i + 1 >= lists_.Anchors()) return;
  lists_.Even();
  (*lists_.rotations)[static_cast<std::size_t>(i)] =
      platform::engine::math::Nlerp(lists_.Rotation(i - 1), lists_.Rotation(i + 1), 0.5f);
  (*lists_.scales)[static_cast<std::size_t>(i)] = (lists_.Scale(i - 1) + lists_.Scale(i + 1)) * 0.5f;
}

}  // namespace game::techart::bezier
