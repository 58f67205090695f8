/*
 * Produces an inactive, injected copy of the template registered for a view class. The constructor
 * prepares the template container, so it is ready before the first lookup; CreateView then passes
 * in the class and its choice of root, and takes the view component from the copy that CreateCopy
 * returns.
 */
#include "ui/windows/WindowViewsFactory.h"

#include "platform/di/Container.h"
#include "platform/engine/ContainerInjector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "ui/windows/WindowsViewContainer.h"

namespace game::ui {

namespace widgets = platform::widgets;

WindowViewsFactory::WindowViewsFactory(platform::di::Container& container, WindowsViewContainer& windowsViewContainer,
                                       widgets::RectTransform* viewsRoot, widgets::RectTransform* autoScaleRoot)
    : container_(container),
      windowsViewContainer_(windowsViewContainer),
      viewsRoot_(viewsRoot),
      autoScaleRoot_(autoScaleRoot) {
  windowsViewContainer_.Initialize();
}

platform::engine::GameObject* WindowViewsFactory::CreateCopy(const std::type_info& viewClass, bool underAutoScaleRoot) {
  const platform::engine::Template view = windowsViewContainer_.GetView(viewClass);
  if (!view) return nullptr;
  widgets::RectTransform* parent = underAutoScaleRoot ? autoScaleRoot_.Get() : viewsRoot_.Get();
  platform::engine::ContainerInjector injector(container_);
  platform::engine::GameObject& copy = view.InstantiateInjected(injector, parent);
  copy.SetActive(false);
  if (widgets::RectTransform* rect = widgets::AsRect(copy.GetTransform())) {
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // Size delta is measured against the span of the anchors, so zero means the parent's full size
    // only for a template whose anchors stretch over it.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetLocalScale(glm::vec3(1.0f));
  }
  return &copy;
}

}  // namespace game::ui
