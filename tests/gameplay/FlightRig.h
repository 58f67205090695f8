#pragma once
// What the coin-flight reward needs besides the game's audio (services/AudioScene.h binds that): a
// wallet over temporary save files, the designer settings, the haptics stand-in and controller, the
// icon pool over a layer and the input lock built as the Ui scene builds them, and the command itself.
//
//   rig.BuildLayers();                    // in the scene's builder, after the game's canvas
//   rig.Bind(container);                  // in the scene's installer
#include <memory>

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common/UserData.h"
#include "common/UserInventory.h"
#include "gameplay/CollectMoneyAnimationSettings.h"
#include "gameplay/CollectMoneyCommand.h"
#include "gameplay/DataController.h"
#include "gameplay/FlyMoney.h"
#include "gameplay/FlyMoneySetup.h"
#include "gameplay/data/PlayerData.h"
#include "platform/di/Container.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/widgets/Canvas.h"
#include "services/haptics/TapticController.h"
#include "support/TestEnvironment.h"

namespace flighttest {

class FlightRig {
 public:
  explicit FlightRig(game::gameplay::PlayerData& player) : player_(player) {
    records.RegisterSaveable(std::make_unique<game::common::UserInventory>())
        .RegisterSaveable(std::make_unique<game::common::UserData>());
    game::gameplay::FlyMoneySetup::RegisterTemplate();
  }

  void BuildLayers() {
    group = &game::gameplay::FlyMoneySetup::BuildPoolGroup();
    lock = &game::gameplay::FlyMoneySetup::BuildRaycastLock();
  }

  void Bind(platform::di::Container& c) {
    using game::gameplay::FlyMoneySetup;
    c.Bind<game::common::BaseUserProfileModel>().FromInstance(profile);
    c.Bind<game::gameplay::CollectMoneyAnimationSettings>().FromInstance(settings);
    c.Bind<platform::sdk::Haptics>().FromInstance(haptics);
    c.BindInterfacesAndSelfTo<game::services::TapticController>()
        .FromMethod([this] { return std::make_unique<game::services::TapticController>(vibration, player_, haptics); })
        .AsSingle();
    c.BindMemoryPool<game::gameplay::FlyMoneyMemoryPool>(FlyMoneySetup::PoolSize)
        .WithArguments(FlyMoneySetup::PoolSettings(*group));
    c.Bind<platform::widgets::Canvas>().WithId(FlyMoneySetup::RaycastLockId).FromInstance(*lock);
    c.BindInterfacesAndSelfTo<game::gameplay::CollectMoneyCommand>().AsSingle().NonLazy();
  }

  testsupport::TempDir dir;
  game::common::DataContainer records{dir.Path() / "Saves", game::common::SaveTypes()};
  game::common::BaseUserProfileModel profile{records};
  game::gameplay::CollectMoneyAnimationSettings settings;
  game::services::VibrationSettings vibration;
  platform::sdk::Haptics haptics;
  platform::engine::Transform* group = nullptr;
  platform::widgets::Canvas* lock = nullptr;

 private:
  game::gameplay::PlayerData& player_;
};

}  // namespace flighttest
