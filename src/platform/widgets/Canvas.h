#pragma once
// Canvas and CanvasScaler: the screen-space overlay every UI object lives under.
//
//   RectTransform& root = CreateUiObject("Canvas", nullptr);
//   Canvas& canvas = root.GetGameObject().AddComponent<Canvas>();
//   root.GetGameObject().AddComponent<CanvasScaler>().SetMatchWidthOrHeight(1.0f);
//
// What a caller may rely on:
//   - A root canvas (no canvas above it) covers the screen: its rectangle is screen / scaleFactor
//     units, its scale is the scale factor, and its pivot is the screen's centre. With the default
//     origin (BottomLeft) a canvas's world coordinates ARE screen pixels with the origin at the
//     bottom-left, as Input's: the world position of a button is where it is on the screen.
//   - A canvas with origin Centre puts world (0, 0) at the screen's centre instead (screen = world +
//     screen size / 2), for code that places things from the screen's centre. A canvas nested under
//     another canvas is a full-screen layer: it takes its root's scale and covers the whole screen
//     whatever its parent, so a Centre layer inside a bottom-left canvas gives centre-origin world
//     coordinates to its own subtree while the rest keeps screen-pixel world coordinates.
//   - The canvas's rectangle is forced on every layout pass (at the start of the pass); set its sort
//     order and origin, not its rectangle.
//   - Draw and raycast order: root canvases by sort order, ties by creation (the canvas created first
//     is below); inside a canvas parents before children and children in sibling order; a nested
//     canvas is drawn where it stands in its root's hierarchy (its sort order is ignored).
//   - ForceUpdateCanvases runs the layout of every active canvas now (see Layout.h); the EventSystem's
//     render hook runs it once per frame before drawing.
//   - CanvasScaler (next to a root canvas): scale = 2^lerp(log2(w / refW), log2(h / refH), m) with the
//     reference 1080 x 1920 and m = matchWidthOrHeight (0 matches the width, 1 the height), read
//     again on every layout pass, so m may change at run time. Without a scaler the scale is 1.
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"

namespace platform::widgets {

class RectTransform;

enum class CanvasOrigin { BottomLeft, Centre };

class Canvas : public engine::Component {
 public:
  Canvas();

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  CanvasOrigin Origin() const { return origin_; }
  void SetOrigin(CanvasOrigin origin) { origin_ = origin; }

  // No canvas among the parents.
  bool IsRootCanvas() const;
  Canvas& RootCanvas();
  // Screen pixels per canvas unit (from the root canvas's scaler; 1 without one).
  float ScaleFactor() const;
  // The screen in pixels: (0, 0, width, height).
  engine::Rect PixelRect() const;
  // screen point = world xy + ScreenOffset().
  glm::vec2 ScreenOffset() const;
  glm::vec2 WorldToScreen(glm::vec3 world) const { return glm::vec2(world) + ScreenOffset(); }
  glm::vec3 ScreenToWorld(glm::vec2 screen) const { return glm::vec3(screen - ScreenOffset(), 0.0f); }
  RectTransform& GetRectTransform() const;

  // Places the canvas's rectangle over the screen (the layout pass does it).
  void PlaceOnScreen();

  // The nearest canvas at or above `t` (active or not), or nullptr.
  static Canvas* CanvasOf(const engine::Transform& t);
  // The screen offset of the canvas `t` is under (zero when there is none).
  static glm::vec2 ScreenOffsetFor(const engine::Transform& t);
  // Active and enabled root canvases in draw order.
  static std::vector<Canvas*> RootCanvases();
  static void ForceUpdateCanvases();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
  CanvasOrigin origin_ = CanvasOrigin::BottomLeft;
};

class CanvasScaler : public engine::Component {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = match; }
  glm::vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(glm::vec2 reference) { reference_ = reference; }

  // The scale for the current screen size.
  float ScaleFactor() const;
  // The formula above; a non-positive screen or reference size gives 1.
  static float ComputeScale(glm::vec2 screen, glm::vec2 reference, float match);

 private:
  glm::vec2 reference_ = kReferenceResolution;
  float match_ = 0.0f;
};

}  // namespace platform::widgets
