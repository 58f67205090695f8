#pragma once
// RectTransform: the transform of a UI object, a rectangle placed relative to its parent's rectangle.
//
//   GameObject& panel = GameObject::CreateWith<RectTransform>("Panel", &canvas.GetTransform());
//   auto& rt = static_cast<RectTransform&>(panel.GetTransform());
//   rt.SetAnchors({0, 0}, {1, 1});      // stretch over the parent
//   rt.SetSizeDelta({-40, -40});        // 20 units inside each edge
//
// The rules (those of the engine the game was designed for):
//   - The anchors are two points in the parent's rectangle as fractions (0,0 bottom-left, 1,1 top-right).
//     The rectangle's size is parentSize * (anchorMax - anchorMin) + sizeDelta.
//   - The pivot is a point of the rectangle itself as fractions; the object's local position is the
//     pivot. anchoredPosition is the pivot's offset from the anchor reference point (the anchors'
//     rectangle interpolated at the pivot); it is what stays when the parent's rectangle changes.
//   - GetRect() is in local units relative to the pivot: x = -pivot.x * width, y = -pivot.y * height.
//   - A parent that is not a RectTransform counts as a rectangle of size zero at its origin.
//   - A new rectangle starts at anchored position (0, 0) (CreateUiObject places it at once; one made
//     otherwise is placed at its first use or layout pass), unless its local position was set to
//     something else before that, which is then kept. Writing the local or world position
//     through Transform is allowed (tweens do): the anchored position follows from it.
//   - Changes reach the children at once (their positions follow their anchors). Re-parent through
//     RectTransform::SetParent: with worldPositionStays false it keeps the anchored position and
//     size; with true (also for a re-parenting done through Transform) the world position stays.
//   - World corners and screen rectangles come from the world transform; screen pixels have the
//     origin at the bottom-left (see Canvas for the mapping of a canvas's world to the screen).
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Transform.h"

namespace platform::widgets {

class RectTransform : public engine::Transform {
 public:
  RectTransform();

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  glm::vec2 AnchoredPosition() const;

  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 sizeDelta);
  void SetAnchoredPosition(glm::vec2 position);
  void SetAnchoredPositionX(float x);
  void SetAnchoredPositionY(float y);
  // Sets the size along one axis (0 x, 1 y) by adjusting sizeDelta for the current anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in local units, relative to the pivot.
  engine::Rect GetRect() const;
  glm::vec2 Size() const;

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // The same in screen pixels (through the canvas the rectangle is under).
  std::array<glm::vec2, 4> GetScreenCorners() const;
  // The axis-aligned screen rectangle around the screen corners.
  engine::Rect ScreenRect() const;
  // A screen point in the rectangle's local space (relative to the pivot), in the plane of the
  // rectangle.
  glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
  bool ContainsScreenPoint(glm::vec2 screenPoint) const;

  // Re-parents (see the rules above); hides Transform::SetParent for RectTransforms.
  void SetParent(engine::Transform* parent, bool worldPositionStays = true);

  // Brings the local position up to date with the parent's rectangle (the layout pass does it for
  // every rectangle; setters do it for the children they affect).
  void Refresh();

 private:
  const RectTransform* ParentRect() const;
  glm::vec2 ComputeAnchorReference() const;
  glm::vec2 ParentSize() const;
  void EnsurePlaced();
  void PlaceAt(glm::vec2 anchored);
  void ChildrenFollow();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  // The anchor reference point the local position was last placed against, and for which parent.
  glm::vec2 placedReference_{0.0f};
  const engine::Transform* placedParent_ = nullptr;
  bool placed_ = false;
  // The parent as a RectTransform, for the parent it was looked up for (by address and instance id).
  mutable const engine::Transform* parentKey_ = nullptr;
  mutable int parentKeyId_ = 0;
  mutable const RectTransform* parentRect_ = nullptr;
};

// The transform as a UI rectangle, or nullptr.
RectTransform* AsRect(engine::Transform& transform);
const RectTransform* AsRect(const engine::Transform& transform);
inline bool IsUiRect(const engine::Transform& transform) { return AsRect(transform) != nullptr; }

// A new UI object (with a RectTransform) under `parent`, returning its rectangle.
RectTransform& CreateUiObject(std::string name, engine::Transform* parent);
// The object's rectangle; an object with a plain transform gets a RectTransform in its place.
RectTransform& EnsureRect(engine::GameObject& object);

}  // namespace platform::widgets
