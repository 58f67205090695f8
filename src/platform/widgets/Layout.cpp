/*
 * Walks the tree of rectangles from parent to child and lets each object's controllers set sizes
 * and positions. Sizes are asked for in the other direction: PreferredSize and LayoutSize measure
 * an object on demand, before the walk has reached it. Component kinds are tested as bit flags
 * before any cast.
 */
#include "platform/widgets/Layout.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ComponentKinds.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"

namespace platform::widgets {

// Relies on the enum listing three alignments per row, top row first: LowerCenter is 7, so 7 % 3 =
// 1 gives x 0.5 and 7 / 3 = 2 gives y 1.
glm::vec2 AlignmentFractions(Alignment alignment) {
  const int i = static_cast<int>(alignment);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

glm::vec2 PreferredSize(const RectTransform& rect) {
  const auto& components = rect.GetGameObject().Components();
  // A layout group speaks for its object before anything else on it.
  for (const auto& c : components)
    if ((detail::KindsOf(*c) & detail::kLayoutGroup) && c->IsEnabled())
      return static_cast<const LayoutGroup*>(c.get())->PreferredSize();
  for (const auto& c : components)
    if ((detail::KindsOf(*c) & detail::kLayoutElement) && c->IsEnabled())
      return dynamic_cast<const ILayoutElement*>(c.get())->PreferredSize();
  return rect.Size();
}

namespace {
const ContentSizeFitter* FitterOf(const engine::GameObject& go) {
  for (const auto& c : go.Components())
    if (detail::KindsOf(*c) & detail::kContentSizeFitter) return static_cast<const ContentSizeFitter*>(c.get());
  return nullptr;
}
}  // namespace

// A parent places its children before their own fitters have run, so the fitted size has to be
// predicted here. With only the horizontal axis fitted, x is the preferred width and y the current
// height.
glm::vec2 LayoutSize(const RectTransform& rect) {
  glm::vec2 size = rect.Size();
  const ContentSizeFitter* fitter = FitterOf(rect.GetGameObject());
  if (fitter && fitter->IsEnabled() && (fitter->Fits(0) || fitter->Fits(1))) {
    const glm::vec2 preferred = PreferredSize(rect);
    for (int axis = 0; axis < 2; ++axis)
      if (fitter->Fits(axis)) size[axis] = preferred[axis];
  }
  return size;
}

namespace {

void Pass(engine::Transform& t) {
  RectTransform* rt = AsRect(t);
  if (!rt || !t.GetGameObject().ActiveInHierarchy()) return;
  // The parent may just have been resized, so this rectangle is brought up to date before anything
  // measures it.
  rt->Refresh();
  engine::GameObject& go = t.GetGameObject();
  const auto& components = go.Components();
  bool hasControllers = false;
  for (std::size_t i = 1; i < components.size(); ++i) {
    const std::uint16_t kinds = detail::KindsOf(*components[i]);
    if ((kinds & detail::kCanvas) && components[i]->IsEnabled())
      static_cast<Canvas*>(components[i].get())->PlaceOnScreen();
    hasControllers = hasControllers || (kinds & detail::kLayoutController);
  }
  if (hasControllers) {
    // Fitters size the object first, then the other controllers place its children.
    std::vector<engine::Ref<engine::Component>> controllers;
    // Collected before the first call, so that a SetLayout which changes the component list can't
    // disturb the loop; a reference that has become empty is skipped.
    for (const auto& c : components)
      if ((detail::KindsOf(*c) & detail::kLayoutController) && c->IsEnabled()) controllers.emplace_back(c.get());
    // Round 0 runs the fitters and round 1 the rest, whatever the component order, because a group
    // divides up the size its fitter has set.
    for (int round = 0; round < 2; ++round) {
      for (const auto& ref : controllers) {
        engine::Component* c = ref.Get();
        if (!c) continue;
        const bool isFitter = (detail::KindsOf(*c) & detail::kContentSizeFitter) != 0;
        if (isFitter == (round == 0)) dynamic_cast<ILayoutController*>(c)->SetLayout();
      }
    }
  }
  // Index loop: a controller may add or remove children (the paging view) without harm.
  for (std::size_t i = 0; i < t.Children().size(); ++i) Pass(*t.Children()[i]);
}

}  // namespace

void LayoutRebuild(RectTransform& root) { Pass(root); }

}  // namespace platform::widgets
