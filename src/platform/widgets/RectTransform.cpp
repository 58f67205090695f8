/*
 * Keeps a UI rectangle's local position in step with its parent's rectangle. The anchored position
 * is not stored: it is the local position minus placedReference_, the anchor point used at the
 * last placement, so a position written through Transform shows up in it. Setters first call
 * EnsurePlaced, then change a field, place the pivot again at the same anchored position and let
 * the children follow. Parent sizes are read recursively up the chain, with nothing cached but the
 * parent lookup.
 */
#include "platform/widgets/RectTransform.h"

#include <algorithm>
#include <limits>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ComponentKinds.h"

namespace platform::widgets {

using engine::Rect;
using engine::Transform;

RectTransform::RectTransform() = default;

const RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = Parent();
  // The instance id is compared too, because a new parent may be allocated at the address of a
  // destroyed one.
  if (parent != parentKey_ || (parent && parent->GetInstanceID() != parentKeyId_)) {
    parentKey_ = parent;
    parentKeyId_ = parent ? parent->GetInstanceID() : 0;
    parentRect_ = parent ? AsRect(*parent) : nullptr;
  }
  return parentRect_;
}

glm::vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->Size() : glm::vec2(0.0f);
}

glm::vec2 RectTransform::Size() const { return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::GetRect() const {
  const glm::vec2 size = Size();
  return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// In parent-local units: a parent 200 wide with pivot 0.5 starts at x = -100, so anchors 0.5 and 1
// lie at 0 and 100, and a pivot of 0.5 gives a reference of 50.
glm::vec2 RectTransform::ComputeAnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return glm::vec2(0.0f);
  const Rect pr = parent->GetRect();
  const glm::vec2 min = pr.Position() + pr.Size() * anchorMin_;
  const glm::vec2 max = pr.Position() + pr.Size() * anchorMax_;
  return min + (max - min) * pivot_;
}

glm::vec2 RectTransform::AnchoredPosition() const {
  const glm::vec2 local(LocalPosition());
  // A local position still at zero counts as never set and reads as anchored (0, 0); anything else
  // is measured from the anchors as they are now.
  if (!placed_) return local == glm::vec2(0.0f) ? glm::vec2(0.0f) : local - ComputeAnchorReference();
  if (placedParent_ != Parent()) return local - ComputeAnchorReference();  // re-parented: world stays
  return local - placedReference_;
}

void RectTransform::EnsurePlaced() {
  if (placed_ && placedParent_ == Parent()) return;
  // Read before placed_ is set, since AnchoredPosition would otherwise subtract a reference that
  // was never computed for this parent.
  const glm::vec2 anchored = AnchoredPosition();
  placed_ = true;
  PlaceAt(anchored);
}

void RectTransform::PlaceAt(glm::vec2 anchored) {
  placedParent_ = Parent();
  placedReference_ = ComputeAnchorReference();
  const glm::vec3 local = LocalPosition();
  const glm::vec3 wanted(placedReference_ + anchored, local.z);
  // The write is skipped when nothing moved, and z is carried over unchanged.
  if (wanted != local) SetLocalPosition(wanted);
}

void RectTransform::Refresh() {
  if (!placed_ || placedParent_ != Parent()) {
    EnsurePlaced();
    return;
  }
  const glm::vec2 reference = ComputeAnchorReference();
  // An unmoved reference means the local position is still right. If it moves from 100 to 150, a
  // local x of 110 becomes 160 and the anchored 10 stays.
  if (reference == placedReference_) return;
  PlaceAt(AnchoredPosition());
}

void RectTransform::ChildrenFollow() {
  for (Transform* child : Children()) {
    RectTransform* rt = AsRect(*child);
    // Children with a plain transform are skipped with all below them: rectangles under one see a
    // parent of size zero, whatever our size is.
    if (!rt) continue;
    rt->Refresh();
    // A child's own size follows ours only along stretched axes; its children follow its size.
    if (rt->anchorMin_ != rt->anchorMax_) rt->ChildrenFollow();
  }
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(glm::vec2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // Must come before the anchors change: for an unplaced or re-parented rectangle the anchored
  // position is worked out from the current anchors.
  EnsurePlaced();
  if (min == anchorMin_ && max == anchorMax_) return;
  const glm::vec2 anchored = AnchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  PlaceAt(anchored);
  ChildrenFollow();
}

// The pivot keeps its anchored position, so the rectangle shifts around it: with both anchors at
// one point, going from 0.5 to 0 makes a 100-wide rectangle span 0 to 100 from the pivot instead
// of -50 to 50.
void RectTransform::SetPivot(glm::vec2 pivot) {
  EnsurePlaced();
  if (pivot == pivot_) return;
  const glm::vec2 anchored = AnchoredPosition();
  pivot_ = pivot;
  PlaceAt(anchored);
  ChildrenFollow();
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
  EnsurePlaced();
  if (sizeDelta == sizeDelta_) return;
  const glm::vec2 anchored = AnchoredPosition();
  sizeDelta_ = sizeDelta;
  PlaceAt(anchored);
  ChildrenFollow();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis != 0 && axis != 1) return;
  glm::vec2 delta = sizeDelta_;
  // Solves the size formula for sizeDelta: for size 300 in a parent 400 wide with anchors 0.25 and
  // 0.75, it is 300 - 200 = 100.
  delta[axis] = size - ParentSize()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
  SetSizeDelta(delta);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  EnsurePlaced();
  // The children need no update, as their references depend on this rectangle's size and pivot,
  // not on its position.
  PlaceAt(position);
}

void RectTransform::SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
void RectTransform::SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
  // Taken while the old parent is still attached; afterwards it would be measured against the new
  // parent's anchors.
  const glm::vec2 anchored = AnchoredPosition();
  Transform::SetParent(parent, worldPositionStays);
  placed_ = true;
  if (worldPositionStays) {
    // Only the bookkeeping changes here: the local position Transform chose is kept, and the
    // anchored position becomes its offset from the new reference.
    placedParent_ = Parent();
    placedReference_ = ComputeAnchorReference();
  } else {
    PlaceAt(anchored);
  }
  ChildrenFollow();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const_cast<RectTransform*>(this)->EnsurePlaced();  // a rectangle not yet used sits at its anchors
  const Rect r = GetRect();
  const glm::mat4 m = LocalToWorldMatrix();
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {at(r.XMin(), r.YMin()), at(r.XMin(), r.YMax()), at(r.XMax(), r.YMax()), at(r.XMax(), r.YMin())};
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
  const glm::vec2 offset = Canvas::ScreenOffsetFor(*this);
  const auto world = GetWorldCorners();
  std::array<glm::vec2, 4> out{};
  for (std::size_t i = 0; i < 4; ++i) out[i] = glm::vec2(world[i]) + offset;
  return out;
}

Rect RectTransform::ScreenRect() const {
  const auto corners = GetScreenCorners();
  // Rotation or negative scale can put any corner at an extreme, so the bounds are taken over all
  // four.
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
  const_cast<RectTransform*>(this)->EnsurePlaced();
  const glm::vec2 world = screenPoint - Canvas::ScreenOffsetFor(*this);
  // The pivot's world z supplies the depth a screen point lacks.
  return glm::vec2(InverseTransformPoint(glm::vec3(world, Position().z)));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
  const Rect r = GetRect();
  const glm::vec2 p = ScreenToLocal(screenPoint);
  // Inclusive on every edge, so a point on the border of a full-screen rectangle still hits.
  return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

RectTransform* AsRect(Transform& transform) {
  // A kind bit stands in for a dynamic_cast, so the static_cast is valid only while that bit is
  // set for RectTransforms alone.
  return (detail::KindsOf(transform) & detail::kRectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
}
const RectTransform* AsRect(const Transform& transform) {
  return (detail::KindsOf(transform) & detail::kRectTransform) ? static_cast<const RectTransform*>(&transform)
                                                               : nullptr;
}

RectTransform& CreateUiObject(std::string name, Transform* parent) {
  engine::GameObject& go = engine::GameObject::CreateWith<RectTransform>(std::move(name), parent);
  auto& rt = static_cast<RectTransform&>(go.GetTransform());
  rt.Refresh();  // at its anchors from the start
  return rt;
}

RectTransform& EnsureRect(engine::GameObject& object) {
  if (RectTransform* rt = AsRect(object.GetTransform())) return *rt;
  return object.ReplaceTransform<RectTransform>();
}

}  // namespace platform::widgets
