/*
 * Owns the three lists of a path and edits them in step. Adding or removing an anchor checks the
 * index, pads the lists, splices all three, lets the butificator repair the handles around the
 * change and raises onChanged_ last, so listeners see the finished path. The sampler and
 * butificator hold pointers to these member vectors, so inserts and erases need no new link.
 */
#include "techart/bezier/BezierData.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Transform.h"

namespace game::techart::bezier {

namespace {
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

BezierData::BezierData() { Init(); }

void BezierData::Init() {
  bezierTransform_.emplace(&GetTransform(), &points, &rotations, &scales);
  bezierButificator_.emplace(&points, &rotations, &scales);
}

void BezierData::Reset() {
  points = {{0, 0, -1}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}, {0, 0, 7}, {0, 0, 9}};
  rotations.assign(3, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  scales.assign(3, glm::vec3(1.0f));
}

void BezierData::AddControlPoint(int leftIndex, glm::vec3 p) {
  const int count = static_cast<int>(points.size());
  // The last anchor has no segment after it and is refused; a NaN or infinite p would spread into
  // the handles rebuilt later.
  if (leftIndex < 0 || leftIndex % 3 != 0 || leftIndex + 3 >= count || !Finite(p)) {
    platform::log::Warning("{}: no anchor can be added after point {} of {}", GetName(), leftIndex, count);
    return;
  }
  BezierLists lists{&points, &rotations, &scales};
  lists.Even();
  const glm::vec3 q = GetTransform().InverseTransformPoint(p);
  const glm::vec3 left = points[static_cast<std::size_t>(leftIndex)];
  const glm::vec3 right = points[static_cast<std::size_t>(leftIndex + 3)];
  glm::vec3 tangent = bezierTransform_->GetTangent(leftIndex, q);
  // A segment without a direction at q (all its points together): the handles follow the chord.
  if (tangent == glm::vec3(0.0f) && glm::length(right - left) > 0.0f) tangent = glm::normalize(right - left);
  const float chord = glm::length(right - left);
  const glm::vec3 d = tangent * chord * 0.25f;
  // With leftIndex 0 the new trio takes points 2 to 4: the left anchor keeps its handle at 1, the
  // new anchor is point 3, and the right anchor moves from 3 to 6 with its handle at 5.
  points.insert(points.begin() + leftIndex + 2, {q - d, q, q + d});
  const int c = leftIndex / 3;
  const glm::vec3 scale = (lists.Scale(c) + lists.Scale(c + 1)) * 0.5f;
  // ButifyEdges below replaces this rotation with the halfway blend of both neighbours.
  rotations.insert(rotations.begin() + c + 1, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  scales.insert(scales.begin() + c + 1, scale);
  bezierButificator_->ButifyEdges(leftIndex + 3);
  onChanged_.Raise();
}

void BezierData::RemoveControlPoint(int index) {
  BezierLists lists{&points, &rotations, &scales};
  const int count = lists.Count();
  if (index < 0 || index >= count || index % 3 != 0 || lists.Anchors() <= 2) {
    platform::log::Warning("{}: point {} of {} is not an anchor that can go (a path keeps two)", GetName(), index,
                           count);
    return;
  }
  // Padding first makes sure the erases below find an entry for this anchor, since erasing at
  // end() is undefined.
  lists.Even();
  const int anchor = index / 3;
  auto erase = [&](int first) { points.erase(points.begin() + first, points.begin() + first + 3); };
  if (index == 0) {
    erase(0);
  } else if (index + 3 >= count) {
    erase(index - 2);
  } else {
    erase(index - 1);
  }
  rotations.erase(rotations.begin() + anchor);
  scales.erase(scales.begin() + anchor);
  // The handles around the anchor that now takes the place (the new end, for an end anchor).
  const int rebuilt = index == 0 ? 0 : (index + 3 >= count ? index - 3 : index);
  // The choice above uses the count from before the erase: removing point 6 of seven leaves four,
  // and the new end is point 3.
  bezierButificator_->RebuildControls(rebuilt);
  onChanged_.Raise();
}

void BezierData::Butify(int index) {
  if (!bezierButificator_->Butify(index)) {
    platform::log::Warning("{}: point {} cannot be smoothed (an anchor of a path of three or more)", GetName(), index);
    return;
  }
  onChanged_.Raise();
}

void BezierData::MoveThrough(float step, const PositionHandler& onPositionHandler) const {
  if (!onPositionHandler) return;
  // The negated test also stops NaN. A far smaller step would vanish in the single-precision sum
  // before s passes 1, and the loop would not end.
  if (!(step >= kMinStep) || !std::isfinite(step)) {
    if (step > 0.0f) platform::log::Warning("{}: a step of {} is too small to walk the path", GetName(), step);
    return;
  }
  const int count = static_cast<int>(points.size());
  for (int from = 0; from < count - 3; from += 3)
    for (float s = step; s <= 1.0f; s += step)
      onPositionHandler(from, bezierTransform_->GetPosition(from, s), bezierTransform_->GetWorldRotation(from, s),
                        bezierTransform_->GetWorldScale(from, s));
}

}  // namespace game::techart::bezier
