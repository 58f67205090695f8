#pragma once
// UaAnalyticsController: the user-acquisition milestones. It counts sessions, finished models and shown
// advertisements per installation (UaAnalyticsData, registered with the save container when the
// controller is made, which loads the saved one) and sends a milestone event, with no parameters,
// straight to the attribution SDK and the backend's analytics SDK (then a debug log line), bypassing
// the analytics service and its common parameters.
//
//   Initialize: listens to AdsService.AdsShowed and DataController.LevelFinished; counts the session;
//     until it was sent, "day_1_retention" when more than 24 hours (local time) lie between InstallTime
//     and now, or, on the first session, sets InstallTime; "sessions_start_<n>" for session 1, 3, 5
//     and 10, and "day_1_session" when today's day of the month differs from LastSessionDay (which it
//     then becomes), each 2000 ms later (dropped if the controller goes first).
//   AddLevel: "level_<n>_finished" for the 1st, 3rd, 7th, 14th, 30th and 60th finished model.
//   AddAds: "ad_performed_inter_<n>" for the 5th, 10th, 20th, 30th, 50th and 100th shown advertisement
//     of either kind (failed shows count, as AdsShowed does).
//   Dispose: stops listening.
// The counters are saved by the save container's regular saves; a count never wraps past the largest
// int, and values a saved file brings (negative counts, an install time in the future) only ever send
// the milestones above. Main thread only.
#include <array>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/tasks/Task.h"

namespace platform::sdk {
class AttributionSdk;
class BackendAnalyticsSdk;
}  // namespace platform::sdk
namespace game::common {
class DataContainer;
}
namespace game::gameplay {
class DataController;
}

namespace game::services {

class AdsService;
class UaAnalyticsData;

class UaAnalyticsController : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  static constexpr std::array<int, 4> sessionCounts = {1, 3, 5, 10};
  static constexpr std::array<int, 6> levelsCounts = {1, 3, 7, 14, 30, 60};
  static constexpr std::array<int, 6> adsCounts = {5, 10, 20, 30, 50, 100};
  static constexpr int startEventsDelay = 2000;

  using Deps = platform::di::Deps<common::DataContainer&, AdsService&, gameplay::DataController&,
                                  platform::sdk::AttributionSdk&, platform::sdk::BackendAnalyticsSdk&>;
  UaAnalyticsController(common::DataContainer& dataContainer, AdsService& adsService,
                        gameplay::DataController& dataController, platform::sdk::AttributionSdk& attribution,
                        platform::sdk::BackendAnalyticsSdk& backend);
  ~UaAnalyticsController() override;
  UaAnalyticsController(const UaAnalyticsController&) = delete;
  UaAnalyticsController& operator=(const UaAnalyticsController&) = delete;

  void Initialize() override;
  void Dispose() override;

  void AddLevel();
  void AddAds();

  void SendFirstDayRetention();
  void SendNewSession();
  void SendNewDaySession();
  void SendLevelCount();
  void SendAdsCount();

 private:
  void Send(const std::string& name);
  platform::tasks::Task<void> SendLater(std::string name);

  common::DataContainer& dataContainer_;
  AdsService& adsService_;
  gameplay::DataController& dataController_;
  platform::sdk::AttributionSdk& attribution_;
  platform::sdk::BackendAnalyticsSdk& backend_;
  UaAnalyticsData* data_ = nullptr;
  bool listening_ = false;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::services
