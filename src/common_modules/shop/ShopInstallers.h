#pragma once
// The two installers a scene attaches to use the library shop.
//
// ShopSettingsInstaller (settings): binds its ShopConfiguration (which must outlive the context) and the
// configuration's inventories as ShopInventories; it logs the configuration's problems once.
//
// ShopDependencyInstaller (scene), in this order: ShopController and ShopModel, a new one for every
// request (each view gets its own pair); UnlockManager, one; the pool holder node under the id
// "object_pool_go"; the page pool (ShopShowroomPage::ObjectPool, prewarmed with
// shopShowroomPagePoolInitSize copies of shopShowroomPageTemplate under the holder); the cell factory
// (ShopListElement::Factory) served by a pool of shopListElementPoolInitSize copies of
// shopListElementTemplate under the holder. The host binds its IUnlockService implementations (and
// what they need) itself; with none, every unlock of a locked good reports false.
#include <cstddef>

#include "common_modules/shop/ShopConfiguration.h"
#include "platform/di/Installer.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Transform;
}

namespace game::common_modules::shop {

class ShopSettingsInstaller : public platform::di::Installer {
 public:
  explicit ShopSettingsInstaller(ShopConfiguration& configuration) : shopConfiguration(&configuration) {}
  void InstallBindings(platform::di::Container& container) override;

  ShopConfiguration* shopConfiguration;
};

class ShopDependencyInstaller : public platform::di::Installer {
 public:
  platform::engine::Transform* objectPoolHolder = nullptr;
  platform::engine::Template shopListElementTemplate;
  platform::engine::Template shopShowroomPageTemplate;
  std::size_t shopShowroomPagePoolInitSize = 3;
  std::size_t shopListElementPoolInitSize = 8;

  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game::common_modules::shop
