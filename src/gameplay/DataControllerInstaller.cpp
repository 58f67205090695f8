/*
 * Supplies the dependency container with the progress service and the assets it starts from.
 * InstallBindings first makes sure both assets are in memory, either handed to the constructor or
 * loaded from the content folder, and only then registers them together with the two services.
 * Loaded assets go into the same members as the given ones, so the binding step is the same for
 * both.
 */
#include "gameplay/DataControllerInstaller.h"

#include "common/DataContainer.h"
#include "config/GameRemoteConfig.h"
#include "economy/balance/AllBalanceData.h"
#include "economy/balance/BalanceProvider.h"
#include "gameplay/DataController.h"
#include "gameplay/LocationData.h"
#include "platform/core/DataFolder.h"
#include "platform/di/Container.h"
#include "platform/di/Error.h"
#include "services/version/AppVersionComparerService.h"

namespace game::gameplay {

DataControllerInstaller::DataControllerInstaller() = default;

// Either pointer may be null; InstallBindings then loads that asset from the content folder.
DataControllerInstaller::DataControllerInstaller(std::shared_ptr<LocationData> locationData,
                                                 std::shared_ptr<economy::AllBalanceData> allBalanceData)
    : locationData_(std::move(locationData)), allBalanceData_(std::move(allBalanceData)) {}

DataControllerInstaller::~DataControllerInstaller() = default;

void DataControllerInstaller::InstallBindings(platform::di::Container& container) {
  const std::filesystem::path content = platform::core::ContentFolder();
  if (!locationData_) locationData_ = LocationData::Load(content / LocationData::kContentPath);
  // Both loads are checked before the first Bind, so a failure throws with nothing bound yet.
  if (!locationData_)
    throw platform::di::Error(std::string("the catalogue ") + LocationData::kContentPath + " cannot be loaded");
  if (!allBalanceData_)
    allBalanceData_ = economy::AllBalanceData::Load(content / economy::AllBalanceData::kContentPath);
  if (!allBalanceData_)
    throw platform::di::Error(std::string("the balance table ") + economy::AllBalanceData::kContentPath +
                              " cannot be loaded");

  container.Bind<LocationData>().FromInstance(*locationData_).AsSingle().NonLazy();
  container.Bind<economy::AllBalanceData>().FromInstance(*allBalanceData_).AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<DataController>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<economy::BalanceProvider>().AsSingle().NonLazy();
}

}  // namespace game::gameplay
