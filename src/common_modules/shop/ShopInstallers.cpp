/*
 * Registers the shop's objects with the container, in two halves that depend on each other. The
 * settings half supplies ShopInventories, which ShopModel takes, and ShopConfiguration, which the
 * pages take; the scene half supplies the model, the controller and the pools. Each throws on a
 * missing required pointer before it binds anything.
 */
#include "common_modules/shop/ShopInstallers.h"

#include "common/core/StringConstants.h"
#include "common_modules/shop/ShopController.h"
#include "common_modules/shop/ShopListElement.h"
#include "common_modules/shop/ShopModel.h"
#include "common_modules/shop/ShopShowroomPage.h"
#include "common_modules/shop/UnlockManager.h"
#include "platform/di/Container.h"
#include "platform/di/Error.h"
#include "platform/engine/ComponentPool.h"
#include "platform/engine/Transform.h"

namespace game::common_modules::shop {

void ShopSettingsInstaller::InstallBindings(platform::di::Container& container) {
  if (!shopConfiguration) throw platform::di::Error("ShopSettingsInstaller: no ShopConfiguration");
  shopConfiguration->LogProblems();
  container.Bind<ShopConfiguration>().FromInstance(*shopConfiguration);
  container.Bind<ShopInventories>().AsSingle();
}

void ShopDependencyInstaller::InstallBindings(platform::di::Container& container) {
  if (!objectPoolHolder) throw platform::di::Error("ShopDependencyInstaller: no objectPoolHolder");
  // Transient because Close disposes the model and drops its subscribers; with a shared model,
  // closing one view would cut off another.
  container.Bind<ShopController>().AsTransient();
  container.Bind<ShopModel>().AsTransient();
  container.Bind<UnlockManager>().AsSingle();
  // The cell and page pools look the holder up by this id when injected, and move despawned
  // objects under it.
  container.Bind<platform::engine::Transform>()
      .WithId(common::StringConstants::OBJECT_POOL_GO)
      .FromInstance(*objectPoolHolder);
  container.BindMemoryPool<ShopShowroomPage::ObjectPool>(shopShowroomPagePoolInitSize)
      .WithArguments(platform::engine::ComponentPoolSettings{shopShowroomPageTemplate, "", objectPoolHolder});
  container.BindMemoryPool<ShopListElement::Pool>(shopListElementPoolInitSize)
      .WithArguments(platform::engine::ComponentPoolSettings{shopListElementTemplate, "", objectPoolHolder});
  container.Bind<ShopListElement::Factory>().AsSingle();
}

}  // namespace game::common_modules::shop
