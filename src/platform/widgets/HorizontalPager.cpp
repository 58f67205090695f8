/*
 * Lays out the content's active children as pages one viewport wide and moves the content so that
 * one of them ends up in view. Pages, width and current page are worked out anew from the scroll
 * view on each call, so only the drag and glide state is stored. LateUpdate turns the end of a
 * drag into a target page, glides there over the following frames and reports page changes.
 * SetLayout places the pages, both in the layout pass and right after children are added or
 * removed.
 */
#include "platform/widgets/HorizontalPager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

namespace platform::widgets {

ScrollRect* HorizontalPager::Scroll() const { return GetGameObject().GetComponent<ScrollRect>(); }

std::vector<RectTransform*> HorizontalPager::Pages() const {
  std::vector<RectTransform*> pages;
  const ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content) return pages;
  for (engine::Transform* child : content->Children())
    if (RectTransform* rt = AsRect(*child); rt && child->GetGameObject().ActiveSelf()) pages.push_back(rt);
  return pages;
}

int HorizontalPager::PageCount() const { return static_cast<int>(Pages().size()); }

float HorizontalPager::PageWidth() const {
  const ScrollRect* scroll = Scroll();
  return scroll ? scroll->ViewRect().Size().x : 0.0f;
}

// Rounds the scrolled distance to whole pages: with width 800 and content at x -1300, 1300 / 800 =
// 1.625 gives page 2. The clamp covers content pulled past either end. Without pages or width the
// answer is 0, which also avoids dividing by zero.
int HorizontalPager::CurrentPage() const {
  const ScrollRect* scroll = Scroll();
  const int count = PageCount();
  const float width = PageWidth();
  if (!scroll || !scroll->Content() || count == 0 || width <= 0.0f) return 0;
  const float x = -scroll->Content()->AnchoredPosition().x;
  return std::clamp(static_cast<int>(std::lround(x / width)), 0, count - 1);
}

void HorizontalPager::AddChild(engine::GameObject& page) {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  EnsureRect(page).SetParent(content, false);
  SetLayout();
}

std::vector<engine::GameObject*> HorizontalPager::RemoveAllChildren() {
  std::vector<engine::GameObject*> removed;
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content) return removed;
  // A copy, because detaching a child changes the content's own list. Inactive children and those
  // without a rectangle are detached too, though Pages leaves them out.
  const std::vector<engine::Transform*> children = content->Children();
  for (engine::Transform* child : children) {
    removed.push_back(&child->GetGameObject());
    if (RectTransform* rt = AsRect(*child))
      rt->SetParent(nullptr, false);
    else
      child->SetParent(nullptr, false);
  }
  gliding_ = false;
  SetLayout();
  return removed;
}

void HorizontalPager::SetLayout() {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content) return;
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  const std::vector<RectTransform*> pages = Pages();
  const float width = PageWidth();
  // The horizontal offset is read before anchors and pivot change and is written back below, so a
  // new layout keeps the scroll position; the vertical offset is reset.
  const glm::vec2 anchored = content->AnchoredPosition();
  content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  content->SetPivot({0.0f, 0.5f});
  content->SetSizeDelta({width * static_cast<float>(pages.size()), 0.0f});
  content->SetAnchoredPosition({anchored.x, 0.0f});
  for (std::size_t i = 0; i < pages.size(); ++i) {
    RectTransform& page = *pages[i];
    page.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    page.SetSizeDelta({width, 0.0f});
    // Adding the pivot share puts the page's left edge at i widths whatever its pivot: width 800,
    // page 2, pivot 0.5 gives 2000, so the left edge is at 1600.
    page.SetAnchoredPosition({width * (static_cast<float>(i) + page.Pivot().x), 0.0f});
  }
}

void HorizontalPager::LateUpdate() {
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  const int count = PageCount();
  if (!content || count == 0) {
    wasDragging_ = false;
    gliding_ = false;
    lastReportedPage_ = 0;  // a new set of pages starts at page 0 without a notification
    return;
  }
  const bool dragging = scroll->IsDragging();
  // First frame of a drag: the starting page is kept for the swipe decision, and a running glide
  // yields to the finger.
  if (dragging && !wasDragging_) {
    dragStartPage_ = CurrentPage();
    gliding_ = false;
  }
  if (dragging) dragSpeed_ = scroll->Velocity().x;  // the finger's speed, before any spring-back
  if (!dragging && wasDragging_) {
    const float speed = dragSpeed_;
    int target = CurrentPage();
    // Content moving left has negative speed and leads to the next page. The step counts from the
    // page where the drag began: from page 1, a release at -600 targets page 2, even if page 2 is
    // already the nearest.
    if (std::abs(speed) > kSwipeSpeed) target = dragStartPage_ + (speed < 0.0f ? 1 : -1);
    targetPage_ = std::clamp(target, 0, count - 1);
    gliding_ = true;
    scroll->StopMovement();
  }
  wasDragging_ = dragging;

  if (gliding_) {
    const float dt = core::GetClock().DeltaTime();
    // Worked out every frame, so the glide follows a changed viewport width or a shrunken page
    // count.
    const float goal = -PageWidth() * static_cast<float>(std::min(targetPage_, count - 1));
    float x = content->AnchoredPosition().x;
    // Covers a share of the remaining way: at 1/60 s that is 12 / 60 = 0.2. The cap of 1 stops a
    // long frame from overshooting. The steps keep getting smaller, so the last half unit is
    // closed at once.
    x += (goal - x) * std::min(1.0f, kGlideRate * std::max(0.0f, dt));
    if (std::abs(goal - x) < 0.5f) {
      x = goal;
      gliding_ = false;
    }
    scroll->StopMovement();
    content->SetAnchoredPositionX(x);
  }

  // Read after the glide step, so a change is reported when the content passes the midpoint
  // between two pages, not when it comes to rest.
  const int page = CurrentPage();
  if (page != lastReportedPage_) {
    lastReportedPage_ = page;
    onPageChanged.Raise(page);
  }
}

}  // namespace platform::widgets
