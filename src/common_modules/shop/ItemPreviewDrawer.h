#pragma once
// ItemPreviewDrawer: the 3D preview of the selected library shop good: an instance of the good's
// preview template placed at Root.
//
// What a caller may rely on: DrawPreview(item) rebuilds the preview only for a different good (by
// object): the old instance is destroyed, and for a present good with a template a new one is put
// under Root at its origin (a good without a template shows nothing, logged). The same good again
// keeps the instance as it is. Invalidate (and Destroy) removes the instance but remembers the good.
#include <memory>

#include "common_modules/shop/IShopItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace game::common_modules::shop {

class ItemPreviewDrawer : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::Transform> Root;

  void DrawPreview(std::shared_ptr<const IPreviewableItem> item);
  void Invalidate();
  void Destroy() { Invalidate(); }

  platform::engine::GameObject* CurrentView() const { return currentView_.Get(); }
  const std::shared_ptr<const IPreviewableItem>& CurrentItem() const { return currentItem_; }

 private:
  platform::engine::Ref<platform::engine::GameObject> currentView_;
  std::shared_ptr<const IPreviewableItem> currentItem_;
};

}  // namespace game::common_modules::shop
