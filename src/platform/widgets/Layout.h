#pragma once
// The layout pass: sizes and places UI rectangles that a layout component controls.
//
// A pass walks the active part of a canvas's tree top-down in hierarchy order (an inactive object and
// everything below it keep their last layout until they are active at a pass; a window shown during a
// frame is laid out before that frame is drawn). At each object: its rectangle follows its anchors, a
// nested canvas covers the screen, its ContentSizeFitter sizes it, then its other layout controllers
// (layout groups, the paging view) place its children. Preferred sizes are computed bottom-up on demand, so a fitted
// child is measured before its parent's group places it: one pass settles the whole tree.
//
// The pass runs once per frame in the EventSystem's render hook (after everything the frame changed,
// before drawing) and on demand (Canvas::ForceUpdateCanvases, LayoutRebuild); read laid-out positions
// after it, for example to set a scroll position.
#include <glm/glm.hpp>

namespace platform::widgets {

class RectTransform;

// Where content sits in a rectangle (texts, layout groups).
enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// The alignment as fractions: x 0 left .. 1 right, y 0 top .. 1 bottom.
glm::vec2 AlignmentFractions(Alignment alignment);

// A component that knows the size its content wants (texts, layout groups).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual glm::vec2 PreferredSize() const = 0;
};

// A component that sizes or places rectangles in the layout pass.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout() = 0;
};

// The size an object wants: its layout group's or text's preferred size, else its current size.
glm::vec2 PreferredSize(const RectTransform& rect);
// The size the object will have after this pass along the axes its own fitter controls, its
// current size elsewhere (what a layout group that does not control child sizes places).
glm::vec2 LayoutSize(const RectTransform& rect);

// Runs the pass over `root` and everything below it.
void LayoutRebuild(RectTransform& root);

}  // namespace platform::widgets
