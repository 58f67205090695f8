// The consent classes nothing in the game builds: the per-SDK hooks listen only while initialised, the
// dispatcher reaches its listener, and the demonstration component never logs an identifier.
#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Log.h"
#include "platform/engine/EngineFixture.h"
#include "services/consent/AnalyticsEventDispatcher.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprMediation.h"

namespace {

using namespace game::services;

TEST(GdprMediationController, InitialisesAndDisposesItsHooksInOrder) {
  MediationConsentHook mediation;
  AdServerConsentHook adServer;
  GdprMediationController controller;
  controller.Initialize();  // an empty list
  controller.mediations = {&mediation, &adServer};
  // The events are static and may already have handlers, so the counts are compared with this
  // starting value and not with zero.
  const std::size_t before = GdprController::ShareAdvertisementDataValueSet.Count();
  controller.Initialize();
  // Each of the two hooks adds one handler per event, so the count rises by 2. A second Initialize
  // without a Dispose must not raise it to 4.
  controller.Initialize();  // again: still three handlers each
  EXPECT_EQ(GdprController::ShareAdvertisementDataValueSet.Count(), before + 2);
  EXPECT_EQ(GdprController::PrivacyPolicyAccepted.Count(), before + 2);
  GdprController::ShareAnalyticsDataValueSet.Raise(true);  // the handlers do nothing
  adServer.OnSdkInitialized("unit");
  controller.Dispose();
  // Dispose must take off exactly what Initialize added, or the static events would keep calling
  // hooks after their controller is done.
  EXPECT_EQ(GdprController::ShareAdvertisementDataValueSet.Count(), before);
  EXPECT_EQ(GdprController::ShareAnalyticsDataValueSet.Count(), before);
}

class AnalyticsExampleTest : public enginetest::EngineTest {};

TEST_F(AnalyticsExampleTest, TheExampleLogsWhetherAnIdWasObtainedAndItsListenerLogsTheDispatches) {
  // Must come before the component is added, since the example logs during AddComponent and no
  // frame runs before the first look.
  platform::log::LogCapture log;
  OpenScene();
  platform::engine::GameObject::Create("Example").AddComponent<AnalyticsExample>();
  EXPECT_TRUE(log.Contains("advertisingId obtained: False"));
  AnalyticsEventDispatcher::InvokePrivacyPolicyAccepted(std::string(AnalyticsEventType::GdprAccepted));
  // The two flags appear in the log in argument order, written as False and True.
  AnalyticsEventDispatcher::InvokePrivacySettingsSaved(std::string(AnalyticsEventType::CcpaSettingsSaved), "settings",
                                                       false, true);
  EXPECT_TRUE(log.Contains("OnPrivacyPolicyAccepted: gdpr_accepted"));
  EXPECT_TRUE(log.Contains("OnPrivacySettingsSaved: ccpa_settings_saved:settings:False:True"));
  // The whole text must match: date, time with exactly two decimals of a second, and a signed
  // offset in hours and minutes.
  EXPECT_TRUE(std::regex_match(AnalyticsEventListener::GetTime(),
                               std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d\d [+-]\d\d:\d\d)")));
}

}  // namespace
