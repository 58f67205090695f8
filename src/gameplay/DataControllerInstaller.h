#pragma once
// Binds the progress service in the project-wide context, in this order: the catalogue LocationData
// and the balance table AllBalanceData (instances held by the installer; single, non-lazy),
// DataController and BalanceProvider (with their interfaces; single, non-lazy).
//
// The default installer reads the catalogue (Location/LocationData.json) and the balance table
// (Balance/AllBalanceData.json) from the content folder when it installs; a file that cannot be read
// is a configuration error (platform::di::Error). The other constructor binds the given assets.
// DataController needs the save container (SaveSystemInstaller) and BalanceProvider the remote
// configuration and the version comparer, installed before.
#include <memory>

#include "platform/di/Installer.h"

namespace game::economy {
class AllBalanceData;
}

namespace game::gameplay {

class LocationData;

class DataControllerInstaller : public platform::di::Installer {
 public:
  DataControllerInstaller();
  DataControllerInstaller(std::shared_ptr<LocationData> locationData,
                          std::shared_ptr<economy::AllBalanceData> allBalanceData);
  ~DataControllerInstaller() override;

  void InstallBindings(platform::di::Container& container) override;

 private:
  std::shared_ptr<LocationData> locationData_;
  std::shared_ptr<economy::AllBalanceData> allBalanceData_;
};

}  // namespace game::gameplay
