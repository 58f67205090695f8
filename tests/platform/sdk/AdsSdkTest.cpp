// The simulated ad-mediation SDK: its settings file, its start, loads and network watch, the outcomes
// of a show on its panel, and the panel as the only thing that takes touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "platform/widgets/WidgetsFixture.h"

namespace {

using platform::sdk::AdError;
using platform::sdk::AdKind;
using platform::sdk::AdOutcome;
using platform::sdk::AdsSdk;
using platform::sdk::AdsSdkSettings;
using platform::sdk::AdUnit;
using platform::widgets::Automation;
using platform::widgets::RectTransform;

// The order matters: the recorded Init call lists the units in this order, and a test below
// compares that text.
const std::vector<AdUnit> kAllUnits = {AdUnit::RewardedVideo, AdUnit::Banner, AdUnit::Interstitial};

// ---- settings -------------------------------------------------------------------------------------------

TEST(AdsSdkSettings, AFileIsReadValueByValueAndWhatDoesNotFitKeepsItsDefault) {
  platform::log::LogCapture log;
  const AdsSdkSettings defaults;
  struct Case {
    const char* name;
    const char* text;
    AdsSdkSettings expected;
    bool logsError;
  };
  AdsSdkSettings full;
  full.interstitialLoadSeconds = 0.5;
  full.interstitialSeconds = 3;
  full.rewardedSeconds = 7;
  full.rewardedAvailable = false;
  full.interstitialOutcome = AdOutcome::Fail(520, "no connection");
  full.rewardedOutcome = AdOutcome::RewardAfterClose();
  // One good value among three bad ones: rewardedSeconds becomes 4 and the rest stays at the
  // defaults, so a bad value must not discard its neighbours.
  AdsSdkSettings partly = defaults;
  partly.rewardedSeconds = 4;
  const Case cases[] = {
      {"every value", R"({"interstitialLoadSeconds": 0.5, "interstitialSeconds": 3, "rewardedSeconds": 7,
          "rewardedAvailable": false, "interstitialOutcome": {"kind": "fail", "code": 520, "description": "no connection"},
          "rewardedOutcome": {"kind": "reward_after_close"}})",
       full, false},
      {"empty object", "{}", defaults, false},
      {"not JSON", "{\"rewardedSeconds\": ", defaults, true},
      {"an array", "[1, 2]", defaults, true},
      {"negative and mistyped values beside a good one",
       R"({"interstitialSeconds": -1, "rewardedSeconds": 4, "rewardedAvailable": "yes",
          "interstitialLoadSeconds": "fast"})",
       partly, true},
      {"unknown outcome", R"({"rewardedOutcome": {"kind": "explode"}})", defaults, true},
      {"outcome code out of range", R"({"rewardedOutcome": {"kind": "fail", "code": 99999999999}})", defaults, true},
  };
  for (const auto& c : cases) {
    // Without this, an error logged by an earlier case would still be found and the cases that
    // expect silence would fail.
    log.Clear();
    const AdsSdkSettings read = AdsSdkSettings::FromText(c.text, "test");
    EXPECT_EQ(read.interstitialLoadSeconds, c.expected.interstitialLoadSeconds) << c.name;
    EXPECT_EQ(read.interstitialSeconds, c.expected.interstitialSeconds) << c.name;
    EXPECT_EQ(read.rewardedSeconds, c.expected.rewardedSeconds) << c.name;
    EXPECT_EQ(read.rewardedAvailable, c.expected.rewardedAvailable) << c.name;
    EXPECT_EQ(read.interstitialOutcome, c.expected.interstitialOutcome) << c.name;
    EXPECT_EQ(read.rewardedOutcome, c.expected.rewardedOutcome) << c.name;
    // Checked in both directions: a bad file has to be reported, and a good or empty one must not
    // be.
    EXPECT_EQ(log.Contains("Ads SDK settings"), c.logsError) << c.name;
  }
}

TEST(AdsSdkSettings, AMissingFileIsLoggedAndTheDefaultsStand) {
  platform::log::LogCapture log;
  const AdsSdkSettings read = AdsSdkSettings::Load("/nonexistent/AdsSdk.json");
  // Compared with a fresh default object rather than a literal, so changing the default does not
  // break this test.
  EXPECT_EQ(read.rewardedSeconds, AdsSdkSettings{}.rewardedSeconds);
  EXPECT_TRUE(log.Contains("cannot read"));
}

// ---- the SDK in a world -----------------------------------------------------------------------------------

// Notes every callback of the SDK as a short text, in the order raised.
struct CallbackLog {
  std::vector<std::string> seen;

  // The handlers capture this, so the log has to stay at its address for as long as the SDK can
  // raise callbacks.
  void Attach(AdsSdk& sdk) {
    sdk.onInterstitialReady.Add([this] { seen.push_back("inter-ready"); });
    sdk.onInterstitialOpened.Add([this] { seen.push_back("inter-opened"); });
    sdk.onInterstitialShowFailed.Add([this](AdError e) { seen.push_back("inter-failed:" + Text(e)); });
    sdk.onInterstitialClosed.Add([this] { seen.push_back("inter-closed"); });
    sdk.onRewardedVideoOpened.Add([this] { seen.push_back("rewarded-opened"); });
    sdk.onRewardedVideoClosed.Add([this] { seen.push_back("rewarded-closed"); });
    sdk.onRewardedVideoShowFailed.Add([this](AdError e) { seen.push_back("rewarded-failed:" + Text(e)); });
    // The string passed with the reward is dropped; the tests check that the reward comes and
    // when, not its text.
    sdk.onRewardedVideoRewarded.Add([this](const std::string&) { seen.push_back("rewarded"); });
    sdk.onRewardedVideoAvailabilityChanged.Add(
        [this](bool v) { seen.push_back(v ? "available:true" : "available:false"); });
  }
  static std::string Text(const AdError& e) { return std::to_string(e.code) + " " + e.description; }
  // Swapping empties the log, so each check sees just the callbacks raised since the previous Take
  // and an unexpected extra one shows up in the next comparison.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(seen);
    return out;
  }
};

class AdsSdkTest : public widgetstest::WidgetsTest {
 protected:
  // Short, distinct times that the waits in the tests are built on: 1 s to load an interstitial, 2
  // s to show it, 3 s for a rewarded video. Changing one means changing those waits too.
  AdsSdkSettings settings = [] {
    AdsSdkSettings s;
    s.interstitialLoadSeconds = 1.0;
    s.interstitialSeconds = 2.0;
    s.rewardedSeconds = 3.0;
    return s;
  }();
  std::unique_ptr<AdsSdk> sdk;
  CallbackLog callbacks;

  // Reachability is set through a static call and outlives the fixture. Restoring it here also
  // covers a test that stops early while offline.
  void TearDown() override { platform::core::AppInfo::SetInternetReachable(true); }

  // Builds an initialized SDK whose log starts empty. The flag goes into the settings before
  // construction because the SDK receives them there. With autoClose a show ends by itself;
  // without it the show stays up until Close() or a tap on the panel's button.
  AdsSdk& Start(bool autoClose = true) {
    settings.autoClose = autoClose;
    sdk = std::make_unique<AdsSdk>(settings);
    callbacks.Attach(*sdk);
    sdk->Init("0000000b", kAllUnits);
    // The first availability callback arrives in a frame after Init, so one frame has to run
    // before the log can be emptied.
    Frames(1);
    callbacks.Take();  // the first availability
    return *sdk;
  }
  // Runs simulated time in steps of 0.1 s, so a wait should pass a deadline by a margin: 2.2 s for
  // a 2 s show.
  void Seconds(double s) { runtime.RunFor(s, 0.1f); }
  static std::vector<std::string> V(std::initializer_list<const char*> items) { return {items.begin(), items.end()}; }
};

TEST_F(AdsSdkTest, StartsOnlyWithAKeyAndRecordsItsCallsWithoutTheKey) {
  platform::log::LogCapture log;
  AdsSdk unkeyed(settings);
  unkeyed.Init("", kAllUnits);
  EXPECT_FALSE(unkeyed.IsInitialized());
  EXPECT_TRUE(log.Contains("no application key"));
  // A load on an SDK that refused to start must be harmless, so the call is made with no callback
  // attached.
  unkeyed.LoadInterstitial();
  EXPECT_FALSE(unkeyed.IsRewardedVideoAvailable());

  AdsSdk& started = Start();
  // A second Init with the same key on a running SDK; it must leave the SDK initialized, and its
  // recorded call falls under the key check below as well.
  started.Init("0000000b", kAllUnits);
  started.SetConsent(false);
  started.SetMetaData("do_not_sell", "True");
  started.OnApplicationPause(true);
  started.ValidateIntegration();
  started.LoadBanner(platform::sdk::BannerSize::Banner, 0);
  EXPECT_TRUE(started.IsInitialized());
  EXPECT_EQ(started.Consent(), false);
  EXPECT_EQ(started.MetaData("do_not_sell"), "True");
  EXPECT_TRUE(started.IsPaused());
  for (const auto& call : started.Calls()) EXPECT_EQ(call.find("0000000b"), std::string::npos) << call;
  // The first call on record is the Init made by Start(): it lists the units and leaves the key
  // out.
  EXPECT_EQ(started.Calls().front(), "Init(rewarded_video, banner, interstitial)");
  EXPECT_FALSE(log.Contains("0000000b"));
}

TEST_F(AdsSdkTest, AnInterstitialFillsAfterItsLoadTimeOnlineAndAgainWhenTheNetworkIsBack) {
  AdsSdk& ads = Start();
  ads.LoadInterstitial();
  EXPECT_TRUE(callbacks.seen.empty()) << "never inside the call";
  Seconds(0.5);
  EXPECT_FALSE(ads.IsInterstitialReady());
  // 0.5 + 0.6 = 1.1 s in total, just past the load time of 1 s.
  Seconds(0.6);
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_EQ(callbacks.Take(), V({"inter-ready"}));

  ads.ShowInterstitial();
  Seconds(2.2);  // shown, ends by itself, used up
  EXPECT_EQ(callbacks.Take(), V({"inter-opened", "inter-closed"}));
  EXPECT_FALSE(ads.IsInterstitialReady());

  // Going offline also withdraws the rewarded video, which is why "available:false" is the one
  // callback of the next 1.5 s although a load was requested.
  platform::core::AppInfo::SetInternetReachable(false);
  ads.LoadInterstitial();
  Seconds(1.5);
  EXPECT_FALSE(ads.IsInterstitialReady()) << "offline: no fill";
  EXPECT_EQ(callbacks.Take(), V({"available:false"}));

  // With the watch on, the load requested offline is taken up again once the network returns. The
  // 1.5 s after that leave room for the full load time of 1 s, and availability is reported before
  // the fill.
  ads.ShouldTrackNetworkState(true);
  ads.LoadInterstitial();
  Seconds(1.5);
  platform::core::AppInfo::SetInternetReachable(true);
  Seconds(1.5);
  EXPECT_TRUE(ads.IsInterstitialReady()) << "the network watch loads again";
  EXPECT_EQ(callbacks.Take(), V({"available:true", "inter-ready"}));
}

TEST_F(AdsSdkTest, EachOutcomeOfARewardedVideoGivesItsCallbacks) {
  struct Case {
    const char* name;
    AdOutcome outcome;
    double closeAfter;  // seconds of the show before Close(); 0: let it end by itself
    std::vector<std::string> expected;
  };
  // The first three outcomes differ in whether the reward comes before the close, not at all, or
  // after it. A failure raises neither opened nor closed. The last two cases close at 1 s of a 3 s
  // countdown and lose the reward, even where the outcome would have given it after the close.
  const Case cases[] = {
      {"reward then close", AdOutcome::RewardThenClose(), 0, V({"rewarded-opened", "rewarded", "rewarded-closed"})},
      {"close only", AdOutcome::CloseOnly(), 0, V({"rewarded-opened", "rewarded-closed"})},
      {"reward after close", AdOutcome::RewardAfterClose(), 0, V({"rewarded-opened", "rewarded-closed", "rewarded"})},
      {"failure", AdOutcome::Fail(508, "Show failed"), 0, V({"rewarded-failed:508 Show failed"})},
      {"closed before the countdown ended", AdOutcome::RewardThenClose(), 1.0,
       V({"rewarded-opened", "rewarded-closed"})},
      {"closed early, reward after close", AdOutcome::RewardAfterClose(), 1.0,
       V({"rewarded-opened", "rewarded-closed"})},
  };
  AdsSdk& ads = Start();
  for (const auto& c : cases) {
    // The queued outcome applies to the show that follows, which lets one SDK run through all
    // cases in turn.
    ads.QueueOutcome(AdKind::RewardedVideo, c.outcome);
    ads.ShowRewardedVideo();
    EXPECT_TRUE(callbacks.seen.empty()) << c.name << ": never inside the call";
    if (c.closeAfter > 0) {
      Seconds(c.closeAfter);
      ads.Close();
    }
    // Longer than the whole 3 s countdown, so in the cases closed early a reward that arrived late
    // would be caught too.
    Seconds(3.5);
    EXPECT_EQ(callbacks.Take(), c.expected) << c.name;
    EXPECT_FALSE(ads.IsShowing()) << c.name;
  }
}

TEST_F(AdsSdkTest, AShowWithNothingReadyFailsAndOneDuringAShowIsIgnored) {
  AdsSdk& ads = Start(false);
  // Nothing was loaded, so the show fails, and the failure arrives with the next frame.
  ads.ShowInterstitial();
  Frames(1);
  EXPECT_EQ(callbacks.Take(), V({"inter-failed:509 No ads to show"}));

  ads.ShowRewardedVideo();
  // The second request is dropped without a failure callback; its one trace is the entry in
  // Calls() that is counted below.
  ads.ShowRewardedVideo();
  // Far beyond the 3 s countdown: without autoClose the show stays up and the remaining time stops
  // at 0 instead of going negative.
  Seconds(10);
  EXPECT_TRUE(ads.IsShowing()) << "the desktop waits for its close button";
  EXPECT_EQ(ads.RemainingSeconds(), 0.0);
  ads.Close();
  Frames(1);
  // The log is read once after the close, so this fixes the order of the three callbacks, not the
  // moment of the reward.
  EXPECT_EQ(callbacks.Take(), V({"rewarded-opened", "rewarded", "rewarded-closed"}));
  const std::vector<std::string> calls = ads.Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowIgnored(an ad is showing)"), 1);

  // Let the change be reported in its own frame first, so that the log shows it ahead of the
  // failure.
  ads.SetRewardedAvailable(false);
  Frames(1);
  ads.ShowRewardedVideo();
  Frames(1);
  EXPECT_EQ(callbacks.Take(), V({"available:false", "rewarded-failed:509 No ads to show"}));
}

TEST_F(AdsSdkTest, ThePanelTakesEveryTouchAndItsCloseButtonEndsTheVideoWithoutAReward) {
  RectTransform& canvas = MakeCanvas();
  int clicks = 0;
  // The button fills the 1080 x 1920 canvas, so a tap on it can miss only because something lies
  // above it.
  MakeButton("Under", canvas, {0, 0}, {1080, 1920}, clicks);
  AdsSdk& ads = Start(false);
  // Collects focus and pause changes of the application during the show; the list has to stay
  // empty, since the panel is drawn inside the game.
  std::vector<std::string> appEvents;
  auto& app = world.GetApplication();
  app.FocusChanged.Add([&](bool) { appEvents.push_back("focus"); });
  app.PauseChanged.Add([&](bool) { appEvents.push_back("pause"); });

  ads.ShowRewardedVideo();
  Frames(2);
  Automation ui(runtime);
  EXPECT_FALSE(ui.Tap("Canvas/Under").onTarget) << "the panel covers the game";
  EXPECT_EQ(clicks, 0);
  ASSERT_NE(Automation::Find("AdsSdkPanel/Card/Countdown"), nullptr);
  // Two frames into the 3 s countdown the label still shows the full 3.
  EXPECT_NE(Automation::DumpUi().find("Reward in 3 s"), std::string::npos);

  // Tapped long before the countdown ends, so the video closes without the "rewarded" callback.
  ASSERT_TRUE(ui.Tap("AdsSdkPanel/Close"));
  Frames(2);
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_EQ(callbacks.Take(), V({"rewarded-opened", "rewarded-closed"}));
  // The panel has to be gone from the scene, because anything left of it could go on catching
  // touches.
  EXPECT_EQ(Automation::Find("AdsSdkPanel"), nullptr);
  EXPECT_TRUE(appEvents.empty()) << "an ad raises no focus or pause";

  ASSERT_TRUE(ui.Tap("Canvas/Under"));
  // Exactly 1 also shows that the tap made under the panel was not delivered late.
  EXPECT_EQ(clicks, 1) << "the game takes touches again";
}

}  // namespace
