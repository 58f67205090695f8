/*
 * Shows one good at a time as an instance of its preview template. currentItem_ decides whether a
 * call rebuilds anything, while currentView_ is what gets destroyed on a change.
 */
#include "common_modules/shop/ItemPreviewDrawer.h"

#include "common_modules/shop/Reparent.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

namespace game::common_modules::shop {

void ItemPreviewDrawer::DrawPreview(std::shared_ptr<const IPreviewableItem> item) {
  if (item != currentItem_) {
    Invalidate();
    if (item) {
      const platform::engine::Template preview = item->PreviewTemplate();
      if (!preview) {
        platform::log::Warning("ItemPreviewDrawer \"{}\": the good has no preview template", GetName());
      } else {
        platform::engine::Transform* root = Root ? Root.Get() : &GetTransform();
        platform::engine::GameObject& view = preview.Instantiate(root);
        Reparent(view.GetTransform(), root, false);
        // Only the position is reset here, so the preview sits at the root's origin.
        view.GetTransform().SetLocalPosition(glm::vec3(0.0f));
        currentView_ = &view;
      }
    }
  }
  // Stored even when no template was found, so repeating the same good does not log the warning
  // again.
  currentItem_ = std::move(item);
}

void ItemPreviewDrawer::Invalidate() {
  if (platform::engine::GameObject* view = currentView_.Get()) platform::engine::Destroy(view);
  currentView_.Reset();
}

}  // namespace game::common_modules::shop
