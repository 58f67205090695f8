#pragma once
// Binds the advertisements in the project-wide context, in this order:
//   the program's ad-mediation SDK (an instance it keeps for the whole process);
//   IAdsAdapter -> MediationAdsAdapter (single), given the iOS and then the Android application key;
//   AdsService with its interfaces and itself (single, created when the context starts).
// Needs, bound before it: the app shell's MonoEventsBroadcaster, GameRemoteConfig and GameAnalytics.
#include "platform/di/Installer.h"
#include "services/ads/MediationKeys.h"

namespace platform::sdk {
class AdsSdk;
}

namespace game::services {

class AdsInstaller : public platform::di::Installer {
 public:
  AdsInstaller(platform::sdk::AdsSdk& sdk, MediationKeys keys) : sdk_(sdk), keys_(std::move(keys)) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  platform::sdk::AdsSdk& sdk_;
  MediationKeys keys_;
};

}  // namespace game::services
