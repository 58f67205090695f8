// The consent check across launches: what each stored state and region answer shows, stores and hands
// to the ad adapter and analytics (and in which order), the confirmation through the dialog, the privacy
// settings window's saves, and a check that fails.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Template.h"
#include "services/consent/ConsentTemplates.h"
#include "services/consent/ConsentTestWorld.h"
#include "services/consent/GdprChecker.h"

namespace {

using consenttest::V;
using game::services::GdprModel;
using platform::core::HttpResult;

// The order is part of the expectation: the ad adapter gets the consent before it is initialised,
// and analytics comes last.
const V kBothTrue = {"ads ShareData(true)", "ads Initialize", "analytics ShareData(true)"};
const V kBothFalse = {"ads ShareData(false)", "ads Initialize", "analytics ShareData(false)"};

class GdprCheckerTest : public consenttest::ConsentWorld {
 public:
  std::optional<platform::tasks::Task<void>> check;

  // A launch and its consent check, run until it settles or waits at the dialog.
  void Check(double seconds = 0.5) {
    Launch();
    check = Checker().CheckGdprPolicy();
    // Steps of 0.1 s, so the default half second gives the check about five frames to settle or
    // reach the dialog.
    runtime.RunFor(seconds, 0.1f);
  }
  // Asks only whether the key exists; a stored 0 counts as stored.
  bool Stored(const char* key) const { return Prefs().HasKey(key); }
  static void ConfirmedBefore(int ads = 1, int analytics = 1) {
    Prefs().SetInt("FirstRun", 1);
    Prefs().SetInt("DialogShown", 1);
    Prefs().SetInt("AcceptPrivacyPolicy", 1);
    Prefs().SetInt("ShareAdvertisementData", ads);
    Prefs().SetInt("ShareAnalyticsAndSupportData", analytics);
  }
  int MinAge() { return Root().Model().MinAge; }
  // Confirms the dialog with the policy switch turned on and the advertising switch as given.
  void Confirm(bool ads) {
    // The dialog's advertising switch starts on, so it is tapped only to refuse. The policy switch
    // starts off and has to be tapped before Confirm, which is locked until then.
    if (!ads) {
      ASSERT_TRUE(Tap(Row("AdsRow", "Toggle")));
    }
    ASSERT_TRUE(Tap(Row("PolicyRow", "Toggle")));
    ASSERT_TRUE(Tap(std::string(kCheckMarks) + "/Confirm"));
    Frames(2);
  }
};

TEST_F(GdprCheckerTest, EachLaunchStateGivesItsDialogAndHandOff) {
  struct Case {
    const char* name;
    std::function<void()> stored;  // the preferences before the launch
    // No value means that the client holds its answer back and the check has to run into its time
    // limit.
    std::optional<HttpResult> answer;
    double seconds;  // how long the check runs before the look
    bool dialog;
    int minAge;
    V heard;
    int requests;
  };
  const auto none = HttpResult::Answer(200, R"({"dialogType": "none", "country": "DE", "offline": false})");
  const auto confirmed = [](int ads, int analytics) { return [ads, analytics] { ConfirmedBefore(ads, analytics); }; };
  // An answer that fails or can't be read leads to the dialog with age 16, and an unknown type
  // shows it with the age sent. A readable answer without a type counts as no dialog. A dialog
  // shown earlier but never confirmed turns the "no dialog" result from consent into refusal, and
  // a stored 2 counts as off.
  const Case cases[] = {
      {"first launch, no dialog for the region", {}, none, 0.5, false, 0, kBothTrue, 1},
      {"first launch, ccpa from 13",
       {},
       HttpResult::Answer(200, R"({"dialogType": "ccpa", "minAge": 13})"),
       0.5,
       true,
       13,
       {},
       1},
      {"a region type it does not know",
       {},
       HttpResult::Answer(200, R"({"dialogType": "lgpd", "minAge": 18})"),
       0.5,
       true,
       18,
       {},
       1},
      {"no network", {}, HttpResult::Network("refused"), 0.5, true, 16, {}, 1},
      {"an error status", {}, HttpResult::Answer(503, "busy"), 0.5, true, 16, {}, 1},
      {"no answer within 20 s", {}, std::nullopt, 20.5, true, 16, {}, 1},
      {"not JSON", {}, HttpResult::Answer(200, "<html>"), 0.5, true, 16, {}, 1},
      {"an array", {}, HttpResult::Answer(200, "[]"), 0.5, true, 16, {}, 1},
      {"a mistyped member", {}, HttpResult::Answer(200, R"({"dialogType": 7})"), 0.5, true, 16, {}, 1},
      {"an empty body", {}, HttpResult::Answer(200, ""), 0.5, true, 16, {}, 1},
      {"an age out of range",
       {},
       HttpResult::Answer(200, R"({"dialogType": "gdpr", "minAge": 1e12})"),
       0.5,
       true,
       16,
       {},
       1},
      {"no dialogType", {}, HttpResult::Answer(200, R"({"minAge": 16})"), 0.5, false, 0, kBothTrue, 1},
      {"shown, never confirmed, then none", [] { Prefs().SetInt("DialogShown", 1); }, none, 0.5, false, 0, kBothFalse,
       1},
      {"shown, never confirmed, a dialog again",
       [] { Prefs().SetInt("DialogShown", 1); },
       std::nullopt,
       20.5,
       true,
       16,
       {},
       1},
      {"confirmed: ads off, analytics on", confirmed(0, 1), none, 0.5, false, 0,
       V{"ads ShareData(false)", "ads Initialize", "analytics ShareData(true)"}, 0},
      {"confirmed, edited to a 2", confirmed(2, 1), none, 0.5, false, 0,
       V{"ads ShareData(false)", "ads Initialize", "analytics ShareData(true)"}, 0},
  };
  for (const auto& c : cases) {
    // The old task and launch go first, then the preferences and the heard list are emptied, so
    // that a case inherits nothing from the one before.
    check.reset();
    EndLaunch();
    Prefs().DeleteAll();
    heard.clear();
    if (c.stored) c.stored();
    // Read before the launch, because the check stores this key itself when it shows the dialog.
    const bool dialogShownBefore = Stored("DialogShown");
    if (c.answer) {
      AnswerWith(*c.answer);
    } else {
      answer = [](platform::core::FakeHttpClient& h) { h.SetHoldAnswers(true); };
    }
    if (!c.answer) {
      Launch();
      check = Checker().CheckGdprPolicy();
      // The limit is approached from both sides: at 19.5 s there must be no dialog yet, and one
      // more second, to 20.5 s, carries the check past 20 s.
      runtime.RunFor(19.5, 0.5f);
      EXPECT_EQ(Dialog(), nullptr) << c.name << ": still waiting for the answer";
      runtime.RunFor(1.0, 0.5f);
    } else {
      Check(c.seconds);
    }
    EXPECT_EQ(Dialog() != nullptr, c.dialog) << c.name;
    EXPECT_EQ(check->IsCompleted(), !c.dialog) << c.name << ": a dialog holds the check";
    EXPECT_EQ(heard, c.heard) << c.name;
    EXPECT_EQ(static_cast<int>(http->Requests().size()), c.requests) << c.name;
    EXPECT_TRUE(Stored("FirstRun")) << c.name;
    EXPECT_EQ(Stored("DialogShown"), c.dialog || dialogShownBefore) << c.name;
    // A stored acceptance is fine for the launches confirmed before, which show no dialog;
    // together with an open dialog it would mean consent was recorded too early.
    EXPECT_FALSE(Stored("AcceptPrivacyPolicy") && c.dialog) << c.name << ": not confirmed yet";
    if (c.dialog) {
      EXPECT_EQ(MinAge(), c.minAge) << c.name;
    }
    // Lets held requests finish while their client still exists, as the next launch replaces it.
    if (http) http->ReleaseHeld();
  }
}

TEST_F(GdprCheckerTest, FirstRunIsTrueOnItsFirstReadOnly) {
  // Only launches, without a check, as a check leaves the FirstRun key stored and the first read
  // here would no longer be the first.
  Launch();
  GdprModel& model = Root().Model();
  EXPECT_TRUE(model.FirstRun());
  EXPECT_FALSE(model.FirstRun());
  // The preferences outlive the launch, so a new model also sees the flag as used up.
  Launch();
  EXPECT_FALSE(Root().Model().FirstRun());
}

TEST_F(GdprCheckerTest, TheConfirmationHandsTheSwitchesOnInOrderAndTheNextLaunchAsksNothing) {
  AnswerWith(HttpResult::Answer(200, R"({"dialogType": "gdpr", "minAge": 16})"));
  Check();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(heard.empty()) << "nothing reaches the services before the confirmation";
  platform::log::LogCapture log;
  Confirm(/*ads=*/false);
  EXPECT_TRUE(check->IsCompleted());
  EXPECT_EQ(heard, (V{"ads ShareData(false)", "ads Initialize", "analytics ShareData(true)"}));
  EXPECT_TRUE(log.Contains("ADS CONSENT: False"));
  EXPECT_TRUE(log.Contains("ANALYTICS CONSENT: True"));
  EXPECT_TRUE(log.Contains("COMPLETE"));
  // The default of -1 tells a stored 0, a refusal, from a key that was never written.
  EXPECT_EQ(Prefs().GetInt("ShareAdvertisementData", -1), 0);
  EXPECT_EQ(Prefs().GetInt("ShareAnalyticsAndSupportData", -1), 1);
  EXPECT_EQ(Prefs().GetInt("AcceptPrivacyPolicy", -1), 1);
  EXPECT_EQ(Dialog(), nullptr) << "the dialog is gone";
  EXPECT_TRUE(Checker().CanShowGdpr());

  heard.clear();
  Check();
  EXPECT_TRUE(check->IsCompleted());
  // This is the second launch's own client, so the empty list shows that a confirmed player causes
  // no request at all.
  EXPECT_TRUE(http->Requests().empty());
  EXPECT_EQ(heard, (V{"ads ShareData(false)", "ads Initialize", "analytics ShareData(true)"}));
}

TEST_F(GdprCheckerTest, EachPrivacySaveReachesTheServicesAgainWithOrWithoutACheck) {
  ConfirmedBefore();
  Check();  // the stored choices at start-up
  ASSERT_EQ(heard, kBothTrue);
  const std::string window = "GdprCanvas/PrivacySettingsWindowView/Panel";
  Checker().ShowGdprSettings();
  Frames(2);
  ASSERT_TRUE(Tap(window + "/Save"));  // both on: saved and closed at once
  Checker().ShowGdprSettings();
  Frames(2);
  ASSERT_TRUE(Tap(window + "/AnalyticsRow/Toggle"));
  ASSERT_TRUE(Tap(window + "/Save"));
  ASSERT_TRUE(Tap(window + "/Confirmation/Confirm"));
  // Every save repeats the full hand-over of three calls, Initialize included, even when no value
  // changed, as in the first save. The adapter must therefore bear being initialised more than
  // once.
  EXPECT_EQ(heard, (V{"ads ShareData(true)", "ads Initialize", "analytics ShareData(true)",  // start-up
                      "ads ShareData(true)", "ads Initialize", "analytics ShareData(true)",  // first save
                      "ads ShareData(true)", "ads Initialize", "analytics ShareData(false)"}));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "ads Initialize"), 3);

  heard.clear();
  GdprModel& model = Root().Model();
  // The model still announces this change, but the handlers that pass values to the services are
  // attached only during a check or while the window is open.
  model.SetShareAdvertisementDataNotify(false);
  EXPECT_TRUE(heard.empty()) << "outside a check and the window nobody hands anything on";
}

TEST_F(GdprCheckerTest, ACheckWhoseDialogCannotBeMadeStillCompletesUnconsented) {
  AnswerWith(HttpResult::Answer(200, R"({"dialogType": "gdpr"})"));
  platform::log::LogCapture log;
  Launch();
  // Replaces the dialog's template after the launch and before the check, so that the check meets
  // the exception while building its dialog.
  platform::engine::GetTemplates().Register(game::services::ConsentTemplates::kInterfaceView,
                                            [](platform::engine::GameObject&) { throw std::runtime_error("broken"); });
  check = Checker().CheckGdprPolicy();
  Frames(3);
  EXPECT_TRUE(check->IsCompleted());
  EXPECT_FALSE(check->IsFaulted()) << "the check never fails";
  EXPECT_EQ(heard, kBothFalse);
  EXPECT_TRUE(log.Contains("Consent check failed"));
  EXPECT_FALSE(Stored("AcceptPrivacyPolicy")) << "nothing stored: the next launch asks again";

  // Handlers are gone: a later announcement reaches nobody.
  heard.clear();
  // The event is static and outlives the check, so a handler left behind by the failed check would
  // show up here as an entry in the heard list.
  game::services::GdprController::ShareAnalyticsDataValueSet.Raise(true);
  EXPECT_TRUE(heard.empty());
  // Puts the working templates back for the tests that follow, because the registry is shared.
  // Only EXPECTs stand before it, so a failed expectation doesn't skip it.
  game::services::ConsentTemplates::Register();
}

TEST_F(GdprCheckerTest, AFailureAfterAConsentArrivedKeepsWhatArrived) {
  // Confirmed before: the stored choices arrive, then the answer's wait fails.
  ConfirmedBefore();
  Launch();
  // Cleared after Launch, so that start-up is complete and only the check meets the missing
  // instance. The fixture's clean-up finds the root through the container and doesn't need this
  // pointer.
  game::services::GdprRoot::GdprInstance = nullptr;  // the controller is out of reach after the decision
  check = Checker().CheckGdprPolicy();
  Frames(2);
  EXPECT_TRUE(check->IsCompleted());
  // The false values stand in only for consents that never arrived. Here both had been handed on
  // before the failure, so the list must hold the three calls once and nothing after them.
  EXPECT_EQ(heard, kBothTrue) << "no false after the true values";
}

}  // namespace
