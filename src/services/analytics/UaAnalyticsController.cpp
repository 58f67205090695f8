/*
 * Keeps counts in a saved record and turns chosen counts into event names, which Send passes to
 * two SDKs. Initialize has to run before counting works, because it points data_ at the record;
 * until then AddLevel and AddAds return without effect. Level, ad and retention events go out at
 * once, while the two session events wait in SendLater, tied to lifetime_. Dispose ends that
 * lifetime and removes the handlers.
 */
#include "services/analytics/UaAnalyticsController.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "common/DataContainer.h"
#include "gameplay/DataController.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sdk/analytics/AttributionSdk.h"
#include "platform/sdk/analytics/BackendAnalyticsSdk.h"
#include "platform/tasks/Delay.h"
#include "services/ads/AdsService.h"
#include "services/analytics/UaAnalyticsData.h"

namespace game::services {
namespace {

template <std::size_t N>
bool Contains(const std::array<int, N>& values, int value) {
  // The match is exact and counts rise by one, so a milestone fires as the count reaches it: Level
  // going 6, 7, 8 sends at 7 alone.
  return std::find(values.begin(), values.end(), value) != values.end();
}

// A count one higher; the largest int stays (a saved file may hold anything).
void CountUp(int& count) {
  if (count < INT_MAX) ++count;
}

}  // namespace

// The services are held by reference and must outlive this object, since its destructor may still
// remove handlers from two of them.
UaAnalyticsController::UaAnalyticsController(common::DataContainer& dataContainer, AdsService& adsService,
                                             gameplay::DataController& dataController,
                                             platform::sdk::AttributionSdk& attribution,
                                             platform::sdk::BackendAnalyticsSdk& backend)
    : dataContainer_(dataContainer),
      adsService_(adsService),
      dataController_(dataController),
      attribution_(attribution),
      backend_(backend) {
  // The Game scene may be made again in one process; its record stays the one registered first.
  if (!dataContainer_.Contains<UaAnalyticsData>()) dataContainer_.RegisterSaveable(std::make_unique<UaAnalyticsData>());
}

UaAnalyticsController::~UaAnalyticsController() { Dispose(); }

void UaAnalyticsController::Initialize() {
  adsService_.AdsShowed.Add(this, &UaAnalyticsController::AddAds);
  dataController_.LevelFinished.Add(this, &UaAnalyticsController::AddLevel);
  listening_ = true;

  data_ = &dataContainer_.GetData<UaAnalyticsData>();
  // Counted before the milestone test below, so a new record goes from 0 to 1 and its first
  // session already matches.
  CountUp(data_->SessionCount);
  const platform::core::DateTime now = platform::core::GetClock().Now();
  if (!data_->isFirstDatRetentionTracked) {
    // The comparison is strict: a session 23 hours after InstallTime, or exactly 24, sends
    // nothing, and one at 25 hours sends the event.
    if (data_->installTimeSetup && (now - data_->InstallTime).TotalHours() > 24.0) {
      SendFirstDayRetention();
    } else if (!data_->installTimeSetup) {
      data_->InstallTime = now;
      data_->installTimeSetup = true;
    }
  }
  if (Contains(sessionCounts, data_->SessionCount)) SendNewSession();
  // A new record holds 0, which is no day of the month, so the first session sends this event too.
  if (now.Day() != data_->LastSessionDay) {
    data_->LastSessionDay = now.Day();
    SendNewDaySession();
  }
}

void UaAnalyticsController::Dispose() {
  // Stands before the guard so that waiting session events are dropped on any call; the guard then
  // keeps a second call, such as the destructor's, from removing the handlers again.
  lifetime_.End();
  if (!listening_) return;
  listening_ = false;
  adsService_.AdsShowed.Remove(this, &UaAnalyticsController::AddAds);
  dataController_.LevelFinished.Remove(this, &UaAnalyticsController::AddLevel);
}

void UaAnalyticsController::AddLevel() {
  if (!data_) return;
  CountUp(data_->Level);
  SendLevelCount();
}

void UaAnalyticsController::AddAds() {
  if (!data_) return;
  CountUp(data_->AdsCount);
  SendAdsCount();
}

void UaAnalyticsController::SendFirstDayRetention() {
  // Once this is set, Initialize skips the whole retention block in later sessions.
  data_->isFirstDatRetentionTracked = true;
  Send("day_1_retention");
}

void UaAnalyticsController::SendNewSession() {
  SendLater("sessions_start_" + std::to_string(data_->SessionCount)).BindTo(lifetime_.Ref()).Forget();
}

void UaAnalyticsController::SendNewDaySession() { SendLater("day_1_session").BindTo(lifetime_.Ref()).Forget(); }

void UaAnalyticsController::SendLevelCount() {
  if (Contains(levelsCounts, data_->Level)) Send("level_" + std::to_string(data_->Level) + "_finished");
}

void UaAnalyticsController::SendAdsCount() {
  // With AdsCount at 9, the next advertisement makes it 10 and sends "ad_performed_inter_10"; the
  // one after matches nothing.
  if (Contains(adsCounts, data_->AdsCount)) Send("ad_performed_inter_" + std::to_string(data_->AdsCount));
}

// The name is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary string would dangle after the wait.
platform::tasks::Task<void> UaAnalyticsController::SendLater(std::string name) {
  co_await platform::tasks::Delay(startEventsDelay);
  Send(name);
}

void UaAnalyticsController::Send(const std::string& name) {
  attribution_.SendEvent(name, {});
  backend_.LogEvent(name);
  platform::log::Debug("UA analytics event: {}", name);
}

}  // namespace game::services
