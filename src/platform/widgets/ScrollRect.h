#pragma once
// ScrollRect: a scroll view that moves its content inside its viewport by drags, with elasticity
// at the edges and inertia after a release.
//
//   scroll.SetViewport(&viewport);          // a child of the scroll view's object (nullptr: itself)
//   scroll.SetContent(&content);            // a child of the viewport
//   scroll.SetHorizontal(false);
//   scroll.SetVerticalNormalizedPosition(1); // top
//
// What a caller may rely on:
//   - Normalized positions: 0 shows the content's left/bottom edge, 1 its right/top edge. Setting
//     one runs the canvas's layout first (so a list filled in the same frame is measured), moves the
//     content there and stops the movement along that axis. Content no larger than the viewport
//     along an axis does not scroll along it (setting the position changes nothing); reading gives
//     0 or 1 by which edge it is aligned to.
//   - Drags (begin, drag, end) move the content with the pointer along the enabled axes; past an
//     edge the content follows with growing resistance and springs back within about `elasticity`
//     seconds once released. After a release with inertia on, the content keeps its speed and slows
//     by decelerationRate per second. A press stops the movement (potential drag). The handlers are
//     public so that children may forward their drags (the event's position is used).
//   - The mouse wheel over the view (OnScroll) moves the content by scrollSensitivity canvas units per
//     step, never past its edges, and stops its movement: a step up (away from the player) shows what
//     lies above, a step right what lies to the right; a view that scrolls along one axis only takes
//     either wheel direction for it (up and right forward). Ignored while the content is dragged.
//   - StopMovement zeroes the velocity. A disabled scroll view ignores drags (also forwarded ones)
//     and stands still: disabling it is how scrolling is switched off.
//   - The viewport clips the drawing and the raycasts of everything under it.
//   - Moves happen in LateUpdate, on game time.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {

class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  ScrollRect();

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The viewport; nullptr means the scroll view's own rectangle.
  RectTransform* Viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  // The viewport, or the scroll view's own rectangle.
  RectTransform& ViewRect() const;

  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  static constexpr float kDefaultScrollSensitivity = 150.0f;
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float unitsPerStep) { scrollSensitivity_ = unitsPerStep; }

  glm::vec2 Velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  bool IsDragging() const { return dragging_; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }

  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPositionAxis(position, 0); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPositionAxis(position, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 Size() const { return max - min; }
  };
  Box ViewBounds() const;
  Box ContentBounds() const;
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  void SetNormalizedPositionAxis(float value, int axis);
  void LayoutNow() const;

  engine::Ref<RectTransform> content_;
  engine::Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = kDefaultScrollSensitivity;

  glm::vec2 velocity_{0.0f};
  bool dragging_ = false;
  glm::vec2 pointerStartLocal_{0.0f};
  glm::vec2 contentStartPosition_{0.0f};
  glm::vec2 previousPosition_{0.0f};
};

}  // namespace platform::widgets
