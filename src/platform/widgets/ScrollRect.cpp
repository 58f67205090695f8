/*
 * Moves a content rectangle inside a view rectangle by pointer drags, wheel steps, direct
 * positioning and per-frame motion. All of these compare two boxes in the view's local units,
 * ViewBounds and ContentBounds, and the drag, wheel and spring paths take from CalculateOffset the
 * correction that closes a gap at an edge. OnBeginDrag records the start pair that OnDrag measures
 * from; while the drag lasts LateUpdate samples a velocity, and once it ends LateUpdate spends
 * that velocity on gliding or springing back. Whatever reads the boxes right after a change of
 * layout has to call LayoutNow first.
 */
#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Layout.h"

namespace platform::widgets {
namespace {

// How far content dragged `overStretching` past an edge is shown, for a view of `viewSize`.
float RubberDelta(float overStretching, float viewSize) {
  // The result grows with the stretch but stays below viewSize. With a view of 400, a stretch of
  // 100 gives (1 - 1 / 1.1375) * 400, about 48 units.
  if (viewSize <= 0.0f) return 0.0f;
  const float magnitude = (1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize;
  return overStretching < 0.0f ? -magnitude : magnitude;
}

// A critically damped spring towards `target` (the usual smooth-damp of game engines).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the elasticity is set to zero; the spring then lands almost
  // at once.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or crossed the target from the side it started on. Snapping there
  // and dropping the velocity keeps the spring from swinging past the edge.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

}  // namespace

ScrollRect::ScrollRect() { EnsureRect(GetGameObject()); }

RectTransform& ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport_.Get()) return *v;
  return EnsureRect(GetGameObject());
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  const engine::Rect r = ViewRect().GetRect();
  return {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  if (!content) return {};
  const RectTransform& view = ViewRect();
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  // The corners go through world space into the view's local space, so scale or rotation between
  // the two is accounted for; the box is the axis-aligned hull of the four points.
  for (const glm::vec3& corner : content->GetWorldCorners()) {
    const glm::vec2 p(view.InverseTransformPoint(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Box box{lo, hi};
  // Content smaller than the view counts as view-sized, placed by its pivot.
  const Box viewBox = ViewBounds();
  // Without this widening, small content would always show a gap at one edge and CalculateOffset
  // would keep pushing it. Example: view -200..200, content 100..200 with pivot 1 gives excess
  // 300, shift 150 and centre 0, so the box equals the view and the content rests at the top.
  const glm::vec2 excess = viewBox.Size() - box.Size();
  const glm::vec2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] <= 0.0f) continue;
    const float shift = excess[axis] * (pivot[axis] - 0.5f);
    const float centre = (box.min[axis] + box.max[axis]) * 0.5f - shift;
    box.min[axis] = centre - viewBox.Size()[axis] * 0.5f;
    box.max[axis] = centre + viewBox.Size()[axis] * 0.5f;
  }
  return box;
}

// Returns the move that would close the gap at an edge if the content were first shifted by
// `delta`; zero means no gap. With a view of 0..400 and content at -700..300, x gets 100. Disabled
// axes stay zero. ContentBounds is at least view-sized, so an axis has a gap on one side at most.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (!content_) return offset;
  const Box view = ViewBounds();
  const Box content = ContentBounds();
  const glm::vec2 min = content.min + delta, max = content.max + delta;
  if (horizontal_) {
    if (min.x > view.min.x)
      offset.x = view.min.x - min.x;
    else if (max.x < view.max.x)
      offset.x = view.max.x - max.x;
  }
  if (vertical_) {
    if (max.y < view.max.y)
      offset.y = view.max.y - max.y;
    else if (min.y > view.min.y)
      offset.y = view.min.y - min.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const glm::vec2 current = content->AnchoredPosition();
  // A disabled axis keeps its current coordinate, so callers may compute both axes freely.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

// Works from the root canvas down, because the sizes of the view and content can depend on any
// ancestor. Does nothing when there is no canvas above.
void ScrollRect::LayoutNow() const {
  if (Canvas* canvas = Canvas::CanvasOf(GetTransform())) {
    Canvas& root = canvas->RootCanvas();
    root.PlaceOnScreen();
    LayoutRebuild(root.GetRectTransform());
  }
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  LayoutNow();
  const Box view = ViewBounds();
  const Box content = ContentBounds();
  glm::vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // The length that doesn't fit in the view. With content 1000 and view 400 it is 600, and
    // content starting 300 before the view's min edge reads 0.5.
    const float hidden = content.Size()[axis] - view.Size()[axis];
    if (hidden <= 0.0f)
      result[axis] = view.min[axis] > content.min[axis] + 0.001f ? 1.0f : 0.0f;
    else
      result[axis] = (view.min[axis] - content.min[axis]) / hidden;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedPositionAxis(position.x, 0);
  SetNormalizedPositionAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content || !std::isfinite(value)) return;
  LayoutNow();
  const Box view = ViewBounds();
  const Box bounds = ContentBounds();
  const float hidden = bounds.Size()[axis] - view.Size()[axis];
  if (hidden <= 0.0f) return;
  // For value 0.25, hidden 600 and a view starting at 0, the content's min edge belongs at -150.
  // The value isn't clamped: one outside 0..1 leaves a gap that LateUpdate springs shut.
  const float wantedMin = view.min[axis] - value * hidden;
  const float shift = wantedMin - bounds.min[axis];
  if (std::abs(shift) > 0.001f) {
    glm::vec2 anchored = content->AnchoredPosition();
    anchored[axis] += shift;  // content is a child of the view: view units are its parent's units
    content->SetAnchoredPosition(anchored);
  }
  velocity_[axis] = 0.0f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  if (IsActiveAndEnabled()) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* content = content_.Get();
  if (!IsActiveAndEnabled() || !content) return;
  const glm::vec2 start = ViewRect().ScreenToLocal(eventData.position);
  if (!std::isfinite(start.x) || !std::isfinite(start.y)) return;  // a view scaled to nothing
  // Both starts are kept so that OnDrag can work from the total pointer travel.
  pointerStartLocal_ = start;
  contentStartPosition_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* content = content_.Get();
  if (!dragging_ || !IsActiveAndEnabled() || !content) return;
  const glm::vec2 local = ViewRect().ScreenToLocal(eventData.position);
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
  // Computed from the drag's start, not from the last event, so the resistance applied below never
  // accumulates from one event to the next.
  glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  // First puts the content exactly at the edge, then the loop lets it back out by the damped
  // amount. An offset of -100 in a view of 400 leaves it about 48 units past the edge.
  position += offset;
  const glm::vec2 viewSize = ViewBounds().Size();
  for (int axis = 0; axis < 2; ++axis)
    if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
  SetContentAnchoredPosition(position);
}

// Leaves velocity_ as sampled during the drag, which is what LateUpdate carries on with.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* content = content_.Get();
  if (!IsActiveAndEnabled() || !content || dragging_) return;
  glm::vec2 steps = eventData.scrollDelta;
  if (!std::isfinite(steps.x) || !std::isfinite(steps.y)) return;
  // Along one axis only, the larger of the two wheel directions counts (up and right forward).
  if (vertical_ && !horizontal_) {
    // With vertical scrolling only, steps of (2, 1) become (0, 2).
    if (std::abs(steps.x) > std::abs(steps.y)) steps.y = steps.x;
    steps.x = 0.0f;
  } else if (horizontal_ && !vertical_) {
    if (std::abs(steps.y) > std::abs(steps.x)) steps.x = steps.y;
    steps.y = 0.0f;
  }
  // Forward shows what lies above (right): the content moves down (left).
  const glm::vec2 delta = -steps;
  // The clamp below needs current sizes, for instance when items were added in this frame.
  LayoutNow();
  glm::vec2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
  position += CalculateOffset(position - content->AnchoredPosition());
  velocity_ = glm::vec2(0.0f);
  SetContentAnchoredPosition(position);
  eventData.Use();
}

void ScrollRect::OnDisable() {
  // Later OnDrag events are then ignored until a new OnBeginDrag, even if the component is enabled
  // again meanwhile.
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  const float dt = core::GetClock().DeltaTime();
  // A stopped clock freezes the motion, and the velocity sampling below divides by dt.
  if (!content || dt <= 0.0f) return;
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // A gap takes precedence over inertia: the spring starts from the current velocity, so
      // content released past an edge slows and returns without a jump.
      if (offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
        velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
      } else if (inertia_) {
        // The power makes the slowdown independent of frame rate: at a rate of 0.135, 1000 units
        // per second become 135 after one second, however many frames that took. Below 1 unit per
        // second the glide ends.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_) {
    const glm::vec2 newVelocity = (content->AnchoredPosition() - previousPosition_) / dt;
    // Blends towards the newest sample so that one uneven frame doesn't decide the release speed;
    // a frame of 0.02 s moves the velocity 20% of the way.
    velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  if (!horizontal_) velocity_.x = 0.0f;
  if (!vertical_) velocity_.y = 0.0f;
  // Stored every frame, dragging or not, so the first sample of a drag covers one frame's movement
  // only.
  previousPosition_ = content->AnchoredPosition();
}

}  // namespace platform::widgets
