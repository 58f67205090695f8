/*
 * Turns the listed template names into a lookup from a window's runtime class to its template.
 * Initialize fills the map that GetView reads, so a GetView before it finds nothing and returns an
 * empty template.
 */
#include "ui/windows/WindowsViewContainer.h"

#include "platform/core/Log.h"
#include "platform/di/TypeId.h"
#include "platform/engine/GameObject.h"
#include "ui/windows/BaseWindowView.h"

namespace game::ui {

void WindowsViewContainer::Initialize() {
  views_.clear();
  for (const std::string& name : appViews) {
    platform::engine::Template view = platform::engine::GetTemplates().Find(name);
    if (!view) continue;  // Find logs the unknown name
    // The class is read from the template's asset copy, which is released again right away.
    const bool wasBuilt = view.AssetBuilt();
    const BaseWindowView* root = view.AssetRoot<BaseWindowView>();
    if (!root) {
      platform::log::Error("Windows container: template \"{}\" has no window view on its root", name);
    } else if (const std::type_index viewClass(typeid(*root)); views_.contains(viewClass)) {
      platform::log::Error("Windows container already has view with type : {}", platform::di::Demangle(typeid(*root)));
    } else {
      views_.emplace(viewClass, view);
    }
    // wasBuilt is read before AssetRoot is asked for the root, so an asset somebody had already
    // built stays in place and only one first built for this check is released.
    if (!wasBuilt) view.ReleaseAsset();
  }
}

platform::engine::Template WindowsViewContainer::GetView(const std::type_info& viewClass) const {
  if (auto it = views_.find(std::type_index(viewClass)); it != views_.end()) return it->second;
  platform::log::Error("Windows container does not contain view with type : {}", platform::di::Demangle(viewClass));
  return {};
}

}  // namespace game::ui
