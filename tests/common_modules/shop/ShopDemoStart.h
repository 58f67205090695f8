#pragma once
// The shop demo's scene ("Shop", as demo::ShopDemo builds it) started over a configuration of the
// caller's own: the inventories with `perPage` cells a page. Its project context (the player's profile)
// is the caller's, started first. Header only, with no test framework in it, so that a benchmark may
// use it too.
#include <memory>
#include <utility>
#include <vector>

#include "common_modules/demo/ShopDemo.h"
#include "common_modules/shop/ShopConfiguration.h"
#include "common_modules/shop/ShopView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace shoptest {

// Loads the scene and runs its first three frames; the shop's view, or null when it is not there.
inline game::common_modules::shop::ShopView* StartShopDemo(
    platform::engine::World& world, platform::engine::Runtime& runtime,
    std::vector<game::common_modules::shop::ShopInventory> inventories, int perPage) {
  namespace shop = game::common_modules::shop;
  auto configuration = std::make_shared<shop::ShopConfiguration>();
  configuration->maxItemsPerPage = perPage;
  configuration->Inventories = std::move(inventories);
  world.GetResources().Add<shop::ShopConfiguration>(shop::ShopConfiguration::kResourceName, configuration);
  world.Scenes().Register("Shop",
                          [](platform::engine::SceneSetup& s) { game::common_modules::demo::ShopDemo::Build(s); });
  world.Scenes().LoadSceneAsync("Shop", platform::engine::LoadSceneMode::Additive);
  for (int i = 0; i < 3; ++i) runtime.RunFrame();
  return platform::engine::FindObjectOfType<shop::ShopView>(true);
}

}  // namespace shoptest
