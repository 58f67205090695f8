#pragma once
// The simulated SDKs of one run as the project installers take them. The program makes the SDKs
// once per run and keeps them until the project context has ended; the composition binds one of
// these (an instance it owns) ahead of the project installers, which take their SDK from it while
// they install.
namespace platform::sdk {
class AdsSdk;
class AnalyticsSdks;
class BackendSdk;
class Haptics;
class LocalNotifications;
class StoreReview;
}  // namespace platform::sdk

namespace game::frame {

struct ProjectSdks {
  platform::sdk::BackendSdk& backend;
  platform::sdk::AnalyticsSdks& analytics;
  platform::sdk::Haptics& haptics;
  platform::sdk::AdsSdk& ads;
  platform::sdk::LocalNotifications& notifications;
  platform::sdk::StoreReview& review;
};

}  // namespace game::frame
