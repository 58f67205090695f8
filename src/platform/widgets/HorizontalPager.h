#pragma once
// HorizontalPager: a horizontal scroll view of full-viewport pages that snaps to a page after a drag.
//
//   auto& scroll = pagerObject.AddComponent<ScrollRect>();   // viewport and content set as usual
//   auto& pager = pagerObject.AddComponent<HorizontalPager>();
//   pager.onPageChanged.Add([](int page) { ... });
//   pager.AddChild(page);
//
// What a caller may rely on:
//   - It drives the ScrollRect on its own object (required; without one it does nothing): horizontal
//     scrolling only, content anchored to the viewport's left edge and as wide as all pages.
//   - Pages are the content's children with their own active flag on, in sibling order; page i is as
//     large as the viewport and sits at i viewport widths. AddChild puts an object there as the last
//     page without keeping its world placement; RemoveAllChildren detaches every child of the
//     content (they become roots of their scene) and returns them.
//   - After a drag ends (the scroll view's own drags or drags forwarded to it) the content glides to
//     a page: the nearest one, or the next one in the direction of a quick swipe (release speed
//     above kSwipeSpeed units per second).
//   - CurrentPage is the page nearest to the content's position; onPageChanged(index) is raised each
//     time it changes (checked every frame after the scroll view moved), never while there are no
//     pages.
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Layout.h"

namespace platform::widgets {

class RectTransform;
class ScrollRect;

class HorizontalPager : public engine::Component, public ILayoutController {
 public:
  static constexpr float kSwipeSpeed = 400.0f;
  static constexpr float kGlideRate = 12.0f;  // per second: the share of the way left covered

  Event<int> onPageChanged;

  void AddChild(engine::GameObject& page);
  std::vector<engine::GameObject*> RemoveAllChildren();
  int PageCount() const;
  int CurrentPage() const;

  void SetLayout() override;

 protected:
  void LateUpdate() override;

 private:
  ScrollRect* Scroll() const;
  std::vector<RectTransform*> Pages() const;
  float PageWidth() const;

  bool wasDragging_ = false;
  int dragStartPage_ = 0;
  float dragSpeed_ = 0.0f;
  bool gliding_ = false;
  int targetPage_ = 0;
  int lastReportedPage_ = 0;
};

}  // namespace platform::widgets
