#pragma once
// Creates window views from their templates (WindowsViewContainer) and puts them where windows live.
//
// CreateView<TView>(): the template of exactly TView is instantiated under the views root (or, for a
// view class that sets kUnderAutoScaleRoot, the auto-scaled root), its components injected from the
// factory's container; the copy is deactivated at once, so a new view is never seen before its first
// Show; a root that is a UI rectangle is then set to anchored position (0, 0), size delta (0, 0) and
// scale 1, so a template stretched over its parent fills it. A root that is not a UI rectangle is left
// as instantiated. Without a template (logged by the container) it returns null. A parent that is gone
// (the scene ends) counts as none: the copy then goes to the scene new objects go to.
//
// Constructing the factory initialises the container asset. A Ui-scene single of the window system,
// given the asset and the two roots as its arguments. Main thread only.
#include <typeinfo>

#include "platform/di/Deps.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/RectTransform.h"

namespace platform::di {
class Container;
}
namespace platform::engine {
class GameObject;
}

namespace game::ui {

class WindowsViewContainer;

class WindowViewsFactory {
 public:
  using Deps = platform::di::Deps<platform::di::Container&, WindowsViewContainer&, platform::widgets::RectTransform*,
                                  platform::widgets::RectTransform*>;
  WindowViewsFactory(platform::di::Container& container, WindowsViewContainer& windowsViewContainer,
                     platform::widgets::RectTransform* viewsRoot, platform::widgets::RectTransform* autoScaleRoot);

  template <class TView>
  TView* CreateView() {
    platform::engine::GameObject* copy = CreateCopy(typeid(TView), TView::kUnderAutoScaleRoot);
    return copy ? copy->GetComponent<TView>() : nullptr;
  }

  platform::widgets::RectTransform* ViewsRoot() const { return viewsRoot_.Get(); }
  platform::widgets::RectTransform* AutoScaleRoot() const { return autoScaleRoot_.Get(); }

 private:
  platform::engine::GameObject* CreateCopy(const std::type_info& viewClass, bool underAutoScaleRoot);

  platform::di::Container& container_;
  WindowsViewContainer& windowsViewContainer_;
  platform::engine::Ref<platform::widgets::RectTransform> viewsRoot_;
  platform::engine::Ref<platform::widgets::RectTransform> autoScaleRoot_;
};

}  // namespace game::ui
