// The cost of the library shop's refill: the shop demo's scene over one inventory of `goods` goods of
// three unlock kinds (four a page), refilled as after every unlock (a profile change reloads the model
// and lays every page and cell out again from the pools), and switched between two such inventories.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common_modules/shop/ShopConfiguration.h"
#include "common_modules/shop/ShopDemoStart.h"
#include "common_modules/shop/ShopView.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/EventSystem.h"
#include "support/ProfileProjectInstaller.h"

namespace {

using namespace game::common_modules;
using game::common::BaseUserProfileModel;
using game::common::DataContainer;

// Good ids are the category id plus an index ("vehicles0", "vehicles1"), so inventories with
// different ids share no good. Kind and currency both follow i % 3 and so stay paired: i = 4
// leaves 1, which gives currency "reward" and cost 40. A count of 0 gives an inventory with its
// category id and no goods.
shop::ShopInventory Inventory(const std::string& id, int goods) {
  shop::ShopInventory inventory;
  inventory.categoryId = id;
  for (int i = 0; i < goods; ++i) {
    shop::ShopGoodData good;
    good.inventoryId = id + std::to_string(i);
    good.category = static_cast<shop::ShopCategory>(i % 3);
    good.cost = 10 * i;
    good.currencyType = i % 3 == 1 ? "reward" : i % 3 == 2 ? "keys" : "coins";
    good.icon = "models/Car_finish";
    inventory.inventory.push_back(good);
  }
  return inventory;
}

// Member order matters: the runtime is built on the world and the event system on the runtime, and
// destruction runs the other way round. The scheduler and tween manager come first, so they
// outlive the world.
struct ShopScene {
  std::filesystem::path saves = std::filesystem::temp_directory_path() / "morvell-bench-shop";
  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  DataContainer records{saves, game::common::SaveTypes()};
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  platform::widgets::EventSystem events{&runtime};
  platform::di::Context project{"Project"};
  // Borrowed pointers, null until the constructor body sets them and not deleted here.
  BaseUserProfileModel* profile = nullptr;
  shop::ShopView* view = nullptr;

  explicit ShopScene(int goods) {
    platform::log::SetConsoleEnabled(false);
    platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
    world.GetInput().SetScreenSize(1080, 1920);
    // The installer has to be added before the context starts, because the profile is resolved
    // from that context's container straight afterwards.
    project.AddInstaller(std::make_unique<testsupport::ProfileProjectInstaller>(records));
    world.Scenes().StartProjectContext(project);
    profile = &project.GetContainer().Resolve<BaseUserProfileModel>();
    view = shoptest::StartShopDemo(world, runtime, {Inventory("vehicles", goods), Inventory("buildings", goods)}, 4);
  }
  // The body runs while all members still exist, so the runtime stops before the project context
  // ends. The error_code overload keeps a failed delete from throwing out of the destructor.
  ~ShopScene() {
    runtime.Shutdown();
    project.End();
    std::error_code ec;
    std::filesystem::remove_all(saves, ec);
  }
};

void BM_ShopRefillAfterAnUnlock(benchmark::State& state) {
  ShopScene scene(static_cast<int>(state.range(0)));
  int i = 0;
  // Cycles through "other0" to "other7", none of which is the id of a good, so the inventories'
  // own goods are not what gets added.
  for (auto _ : state) scene.profile->AddItem("other" + std::to_string(i++ % 8));
  state.counters["pages"] = static_cast<double>(scene.view->Pages().size());
}
BENCHMARK(BM_ShopRefillAfterAnUnlock)->Arg(12)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_ShopInventorySwitch(benchmark::State& state) {
  ShopScene scene(static_cast<int>(state.range(0)));
  // Starts with "buildings" and then alternates, so each iteration asks for a different category
  // than the one before. Both names must match the ids given to Inventory in ShopScene.
  bool vehicles = false;
  for (auto _ : state) {
    scene.view->OnInventoryCategorySelected(vehicles ? "vehicles" : "buildings");
    vehicles = !vehicles;
  }
}
BENCHMARK(BM_ShopInventorySwitch)->Arg(12)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
