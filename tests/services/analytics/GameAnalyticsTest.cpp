/*
 * Drives the analytics tracking calls through simulated SDKs and checks what reaches each network:
 * event names, parameter order, delays and the files left behind. A test starts a launch on a
 * shared environment, calls a tracking operation or raises a data event, lets simulated time pass
 * with env.Frames, and then reads the recorder of the product network or of its siblings. The
 * environment outlives the launches made on it, so a test that saves and starts again sees the
 * state of the earlier run. The install tests depend on this: the first event is due 3 s after the
 * request and the referrer's answer follows later. The last test works on the referrer bridge
 * directly, without starting analytics.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsTestWorld.h"
#include "services/analytics/GameAnalyticsTypes.h"
#include "services/analytics/InstallReffererBridge.h"

using game::services::AcceptType;
using game::services::DecreaseCurrencyItemNames;
using game::services::GameAnalytics;
using game::services::IncreaseCurrencyNames;
using game::services::RateUsAnswerTypes;
using game::services::SettingsTypes;
using game::services::TutorialNames;
using platform::core::EnumValue;
using platform::core::ParamMap;
using platform::core::ParamValue;
using Mode = platform::sdk::InstallReferrerSettings::Mode;

namespace {

// Compared as a vector, so the order counts too: these five keys must follow an event's own
// parameters exactly as listed.
const std::vector<std::string> kCommonKeysWithoutModel = {"event_timestamp", "coins", "gems", "level_id",
                                                          "level_number"};

// Wraps a literal so that an expected ParamValue is built from a std::string and not from a char
// pointer.
std::string S(const char* text) { return text; }

// One environment per test, with launches made on it by Start. A test that needs a new
// installation for several cases cannot use this fixture, because env is made once per test.
class GameAnalyticsTest : public ::testing::Test {
 protected:
  // Must outlive the launches, which are constructed on it. It carries the saved state from one
  // launch to the next and advances the simulated time.
  analyticstest::AnalyticsEnv env;

  // The bridge lives as a component on a game object with a fixed name, and has to exist before a
  // test asks for the install referrer.
  void SetUp() override {
    platform::engine::GameObject::Create(game::services::InstallReffererBridge::kObjectName)
        .AddComponent<game::services::InstallReffererBridge>();
  }

  // A launch with analytics started and the player's answer given.
  std::unique_ptr<analyticstest::Launch> Start(analyticstest::LaunchOptions options = {}, bool consent = true) {
    auto launch = std::make_unique<analyticstest::Launch>(env, std::move(options));
    // Init comes before the consent answer, and both come before any event is tracked. The tests
    // build on this order when they expect a tracked event to be sent at once.
    launch->Game().Init();
    launch->Service().ShareData(consent);
    env.Frames(0.1);  // the social SDK starts
    return launch;
  }

  // The half-second delay separates the two install events in time. With the first due at 3.0 s,
  // the one carrying the referrer's answer is due at about 3.5 s, so a check at 3.1 s sees one
  // event and a check at 3.7 s sees both.
  static analyticstest::LaunchOptions Referrer(Mode mode, std::string answer = "utm_source=store") {
    analyticstest::LaunchOptions options;
    options.referrer.mode = mode;
    options.referrer.answer = std::move(answer);
    options.referrer.delayMs = 500;
    return options;
  }

  // Covers the product network only. Tests about the other networks read their recorders or their
  // files.
  static std::vector<std::string> Sent(const analyticstest::Launch& launch) {
    return launch.sdks.product.Recorder().SentNames();
  }
  // The first event of that name the product network sent.
  static std::optional<platform::sdk::SentEvent> Find(const analyticstest::Launch& launch, std::string_view name) {
    // Returns a copy, so the event stays usable after the recorder is cleared. When a name was
    // sent more than once, the earliest one is returned.
    for (auto& e : launch.sdks.product.Recorder().Sent()) {
      if (e.name == name) return e;
    }
    return std::nullopt;
  }
};

// Table of operations against expected events. An event's parameters are split by position: the
// first own.Size() entries must equal the expected ones and the remainder must be the common keys,
// so a common key placed too early fails the test.
TEST_F(GameAnalyticsTest, EveryOperationSendsItsEventWithItsOwnParametersFirst) {
  struct Case {
    std::function<void(GameAnalytics&)> track;
    const char* event;
    // Also sets the split point. If an operation dropped a parameter, a common key would slide
    // into the first part and both comparisons would fail.
    ParamMap own;
  };
  // Declared ahead of the table because one case captures it by reference and passes its address.
  // It has to live until the loop has run.
  const ParamMap failReason{{"fail_reason", S("no fill")}};
  const Case cases[] = {
      {[](GameAnalytics& g) { g.TrackShowPopup("time_travel"); },
       "offer_show_popup",
       {{"popup_name", S("time_travel")}}},
      {[](GameAnalytics& g) { g.TrackAcceptPopup("profit_boost", AcceptType::gems); },
       "offer_accept_popup",
       {{"popup_name", S("profit_boost")}, {"accept_type", S("gems")}}},
      {[](GameAnalytics& g) { g.TrackAcceptPopup("spin", AcceptType::rewarded); },
       "offer_accept_popup",
       {{"popup_name", S("spin")}, {"accept_type", S("rewarded")}}},
      {[](GameAnalytics& g) { g.TrackStartLevel(); }, "game_start_level", {}},
      {[](GameAnalytics& g) { g.TrackCompleteLevel(); }, "game_complete_level", {}},
      {[](GameAnalytics& g) { g.TrackStepComplete("roof", 3); },
       "game_complete_step",
       {{"step_name", S("roof")}, {"step_number", std::int32_t{3}}}},
      {[](GameAnalytics& g) { g.TrackUpgradeItem("1.5K", 30, "wall"); },
       "game_upgrade_item",
       {{"coins_minus", S("1.5K")}, {"upgrade_level", std::int32_t{30}}, {"upgrade_name", S("wall")}}},
      {[](GameAnalytics& g) { g.TrackUpgradeMiner(true, "200"); },
       "game_upgrade_miner",
       {{"coins_minus", S("200")}, {"is_rewarded", true}}},
      {[](GameAnalytics& g) { g.TrackUnlockFloor(2, "150"); },
       "game_unlock_floor",
       {{"floor_number", std::int32_t{2}}, {"gems_minus", S("150")}}},
      {[](GameAnalytics& g) { g.TrackUnlockItem("door"); }, "game_unlock_item", {{"step_name", S("door")}}},
      {[](GameAnalytics& g) { g.TrackIncreaseCurrency(IncreaseCurrencyNames::ModelIncome, "12.5K"); },
       "game_increase_currency",
       {{"item_name", S("model_income")}, {"coins_plus", S("12.5K")}}},
      {[](GameAnalytics& g) { g.TrackIncreaseCurrency(IncreaseCurrencyNames::Reward, "3M"); },
       "game_increase_currency",
       {{"item_name", S("rewarded_ad")}, {"coins_plus", S("3M")}}},
      {[](GameAnalytics& g) { g.TrackTutorialComplete(6, TutorialNames::HoldAction); },
       "tutorial_complete_step",
       {{"step_number", std::int32_t{6}}, {"step_name", S("hold_action")}}},
      {[](GameAnalytics& g) { g.TrackLoadingScreen(); }, "game_loading_screen", {}},
      {[](GameAnalytics& g) { g.TrackFps(58, 300, 30, 10.0f); },
       "game_fps_track",
       {{"fps", std::int32_t{58}},
        {"steps_all", std::int32_t{300}},
        {"steps_done", std::int32_t{30}},
        {"prc_model", 10.0f}}},
      {[](GameAnalytics& g) { g.TrackAbSegment("group_b"); }, "ab_segment", {{"segment_name", S("group_b")}}},
      {[](GameAnalytics& g) { g.TrackGameLevelUp(4); }, "game_level_up", {{"levelup_number", std::int32_t{4}}}},
      {[](GameAnalytics& g) { g.TrackRateUs(RateUsAnswerTypes::stars, 5); },
       "rate_us",
       {{"answer", S("stars")}, {"stars", std::int32_t{5}}}},
      {[](GameAnalytics& g) { g.TrackRateUs(RateUsAnswerTypes::later, 5); },
       "rate_us",
       {{"answer", S("later")}, {"stars", S("")}}},
      {[](GameAnalytics& g) { g.TrackRateUsShow(); }, "rate_us_show", {}},
      {[](GameAnalytics& g) { g.TrackGameDecreaseCurrency(DecreaseCurrencyItemNames::profit_x5, "50"); },
       "game_decrease_currency",
       {{"item_name", S("profit_x5")}, {"gems_minus", S("50")}}},
      {[](GameAnalytics& g) { g.TrackGameDecreaseCurrency(DecreaseCurrencyItemNames::floor_unlock, "150"); },
       "game_decrease_currency",
       {{"item_name", S("floor_unlock")}, {"gems_minus", S("150")}}},
      {[](GameAnalytics& g) { g.TrackSettingsOpen(); }, "game_settings_open", {}},
      {[](GameAnalytics& g) { g.TrackSettingsSaved(SettingsTypes::feedback, false); },
       "game_settings_saved",
       {{"setting_type", EnumValue{2, "feedback"}}, {"status", S("off")}}},
      {[](GameAnalytics& g) { g.TrackSettingsSaved(SettingsTypes::music, true); },
       "game_settings_saved",
       {{"setting_type", EnumValue{0, "music"}}, {"status", S("on")}}},
      {[](GameAnalytics& g) { g.TrackShopOpen(); }, "shop_open", {}},
      {[](GameAnalytics& g) { g.TrackShopClose(); }, "shop_close", {}},
      {[](GameAnalytics& g) { g.TrackQuestStart(2, "q_build", 0.25f); },
       "game_quest_start",
       {{"quest_number", std::int32_t{2}}, {"quest_id", S("q_build")}, {"prc_model", 0.25f}}},
      {[](GameAnalytics& g) { g.TrackCompleteQuest(2, "q_build", 0.5f); },
       "game_quest_complete",
       {{"quest_number", std::int32_t{2}}, {"quest_id", S("q_build")}, {"prc_model", 0.5f}}},
      {[](GameAnalytics& g) { g.TrackAdAnalytics("game_free_offer_complete", "spin", nullptr); },
       "game_free_offer_complete",
       {{"placement", S("spin")}}},
      {[&failReason](GameAnalytics& g) { g.TrackAdAnalytics("ad_rewarded_fail", "time_travel_1", &failReason); },
       "ad_rewarded_fail",
       {{"placement", S("time_travel_1")}, {"fail_reason", S("no fill")}}},
  };
  // A single launch serves the whole table, which is why the recorder is emptied before each case.
  auto launch = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    launch->sdks.product.Recorder().Clear();
    c.track(launch->Game());
    const auto sent = launch->sdks.product.Recorder().Sent();
    // An assertion rather than an expectation, since sent[0] is read next and an empty list would
    // make that access invalid.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, c.event);
    ParamMap own;
    std::vector<std::string> rest;
    std::size_t i = 0;
    for (const auto& entry : sent[0].params) {
      // For TrackUpgradeItem the expected map holds three entries, so positions 0 to 2 go to own
      // and the following five keys go to rest. For an event without parameters of its own, all of
      // them go to rest.
      if (i++ < c.own.Size()) {
        own.Set(entry.key, entry.value);
      } else {
        rest.push_back(entry.key);
      }
    }
    EXPECT_EQ(own, c.own);
    EXPECT_EQ(rest, kCommonKeysWithoutModel);
  }

  // Without this the event of the table's last case would still be recorded and the emptiness
  // check would fail.
  launch->sdks.product.Recorder().Clear();
  launch->Game().TrackRateUs(static_cast<RateUsAnswerTypes>(7), 5);
  EXPECT_TRUE(launch->sdks.product.Recorder().Sent().empty()) << "an answer outside the enumeration sends nothing";
}

// The placement argument and the extra map both supply "placement". The argument wins, the clash
// is logged as an error, and the extra key that does not clash is still added.
TEST_F(GameAnalyticsTest, AnExtraParameterThatIsAlreadyThereIsLoggedAndLeftOut) {
  auto launch = Start();
  // Opened after the launch has started, so an error logged during start-up cannot satisfy the
  // check at the end.
  platform::log::LogCapture capture;
  const ParamMap extra{{"placement", S("other")}, {"fail_reason", S("timeout")}};
  launch->Game().TrackAdAnalytics("ad_interstitial_fail", "inter_1", &extra);
  const auto event = Find(*launch, "ad_interstitial_fail");
  ASSERT_TRUE(event);
  EXPECT_EQ(*event->params.Find("placement"), ParamValue(S("inter_1")));
  EXPECT_EQ(*event->params.Find("fail_reason"), ParamValue(S("timeout")));
  EXPECT_TRUE(capture.Contains("placement", platform::log::Level::Error));
}

// Timeline of the first launch, counted from TrackInstall: nothing at 2.9 s, bi_install by 3.1 s,
// bi_install_aso by 3.7 s. The later launches must stay silent because the first one saved its
// progress.
TEST_F(GameAnalyticsTest, InstallEventsGoOutOnceForTheInstallation) {
  std::string deviceId;
  {
    auto launch = Start(Referrer(Mode::Answer));
    launch->Game().TrackInstall();
    env.Frames(2.9);
    EXPECT_TRUE(Sent(*launch).empty()) << "3 s after the consent check, not before";
    env.Frames(0.2);
    EXPECT_EQ(Sent(*launch), std::vector<std::string>{"bi_install"});
    // Kept outside the block so the later launches can be checked for the same id. The install
    // event has to carry this id as attribution_id.
    deviceId = launch->sdks.attribution.GetDeviceId();
    EXPECT_EQ(*Find(*launch, "bi_install")->params.Find("attribution_id"), ParamValue(deviceId));
    // Brings the total to 3.7 s, past the 3 s wait plus the referrer's 500 ms.
    env.Frames(0.6);
    EXPECT_EQ(Sent(*launch), (std::vector<std::string>{"bi_install", "bi_install_aso"}));
    EXPECT_EQ(*Find(*launch, "bi_install_aso")->params.Find("store_ad_json"), ParamValue(S("utm_source=store")));
    // Still false in the launch that sends the install events, and true in the launches after it.
    // The loop below checks the other half.
    EXPECT_FALSE(launch->Data().PlayerData().economyData.isProfitShown);
    // Hands the state to the next launch. The end of the block then destroys this launch before
    // another one starts on the same environment.
    launch->Save();
  }
  // Two further launches rather than one, so a state that held for a single restart and was then
  // lost would be noticed.
  for (int run = 2; run <= 3; ++run) {
    SCOPED_TRACE(run);
    auto launch = Start(Referrer(Mode::Answer));
    launch->Game().TrackInstall();
    env.Frames(5);
    EXPECT_TRUE(Sent(*launch).empty());
    EXPECT_TRUE(launch->Data().PlayerData().economyData.isProfitShown);
    EXPECT_TRUE(platform::sdk::GetInstallReferrer().RecordedCalls().empty()) << "the referrer is not asked again";
    EXPECT_EQ(launch->sdks.attribution.GetDeviceId(), deviceId);
    launch->Save();
  }
}

// The two install steps are remembered separately. When the referrer fails, bi_install still goes
// out and is marked as done, while the referrer step stays open, so the next launch sends only
// bi_install_aso. Written without the fixture because each case needs an environment of its own,
// and the bridge object is therefore created by hand.
TEST(GameAnalyticsInstall, TheReferrerStepIsRetriedOnTheNextLaunchUntilItIsAnswered) {
  struct Case {
    const char* what;
    Mode firstLaunch;
  };
  const Case cases[] = {{"no answer", Mode::NeverAnswer}, {"a throwing bridge", Mode::Throw}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    analyticstest::AnalyticsEnv env;  // a new installation
    platform::engine::GameObject::Create(game::services::InstallReffererBridge::kObjectName)
        .AddComponent<game::services::InstallReffererBridge>();
    const auto options = [](Mode mode, const char* answer) {
      analyticstest::LaunchOptions o;
      o.referrer.mode = mode;
      o.referrer.answer = answer;
      return o;
    };
    {
      analyticstest::Launch launch(env, options(c.firstLaunch, "first try"));
      launch.Game().Init();
      launch.Service().ShareData(true);
      // Opened before TrackInstall because the error is logged while the delayed install step
      // runs, inside the frames below.
      platform::log::LogCapture capture;
      launch.Game().TrackInstall();
      env.Frames(5);
      EXPECT_EQ(launch.sdks.product.Recorder().SentNames(), std::vector<std::string>{"bi_install"});
      EXPECT_TRUE(launch.Data().AnalyticsData().IsInstallTracked());
      // This flag staying false is what makes the second launch ask the referrer again.
      EXPECT_FALSE(launch.Data().AnalyticsData().IsInstallAsoTracked());
      // The log is checked for the throwing bridge only. For a referrer that stays silent the test
      // makes no claim about the log.
      if (c.firstLaunch == Mode::Throw) {
        EXPECT_TRUE(capture.Contains("GetAttributionDetails", platform::log::Level::Error));
      }
      launch.Save();
    }
    analyticstest::Launch launch(env, options(Mode::Answer, "second try"));
    launch.Game().Init();
    launch.Service().ShareData(true);
    launch.Game().TrackInstall();
    env.Frames(5);
    const auto sent = launch.sdks.product.Recorder().Sent();
    // Exactly one event proves two things: bi_install is not repeated, and the open step is taken
    // up again. The text must come from the second launch's referrer, not from the first.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "bi_install_aso");
    EXPECT_EQ(*sent[0].params.Find("store_ad_json"), ParamValue(S("second try")));
    EXPECT_TRUE(launch.Data().AnalyticsData().IsInstallAsoTracked());
  }
}

// The flags record that a step was carried out, not that an SDK sent something. After a refusal
// both become true although the four recorders stay empty.
TEST_F(GameAnalyticsTest, ARefusedConsentStillMarksTheInstallAsHandedOver) {
  auto launch = Start(Referrer(Mode::Answer), false);
  launch->Game().TrackInstall();
  env.Frames(5);
  // Pointers let one loop run over the recorders of four different SDK objects without copying
  // them.
  for (const auto* recorder : {&launch->sdks.product.Recorder(), &launch->sdks.backend.Recorder(),
                               &launch->sdks.social.Recorder(), &launch->sdks.metrics.Recorder()}) {
    EXPECT_TRUE(recorder->Sent().empty());
  }
  EXPECT_TRUE(launch->Data().AnalyticsData().IsInstallTracked());
  EXPECT_TRUE(launch->Data().AnalyticsData().IsInstallAsoTracked());
}

// Both raises lead to a report, whatever their flag, and a second raise does not restart the wait
// of the first. With raises at 0 s and 1.0 s, the reports are due at 4.0 s and 5.0 s; the checks
// fall at 3.9 s, 4.1 s and 5.1 s.
TEST_F(GameAnalyticsTest, EachRemoteUpdateReportsTheSegment4SecondsLater) {
  auto launch = Start();
  auto& remote = launch->Remote();
  remote.abTestSegmentName = "group_b";
  remote.OnUpdated.Raise(false);
  env.Frames(1.0);
  remote.OnUpdated.Raise(true);
  env.Frames(2.9);
  EXPECT_TRUE(Sent(*launch).empty());
  env.Frames(0.2);
  EXPECT_EQ(Sent(*launch), std::vector<std::string>{"ab_segment"});
  env.Frames(1.0);
  EXPECT_EQ(Sent(*launch), (std::vector<std::string>{"ab_segment", "ab_segment"}));
  EXPECT_EQ(*Find(*launch, "ab_segment")->params.Find("segment_name"), ParamValue(S("group_b")));

  remote.abTestSegmentName.clear();
  remote.OnUpdated.Raise(true);
  // Longer than the 4 s wait, so a report for the empty name would have shown up by now. The count
  // of 2 is that of the earlier reports, as the recorder is not cleared.
  env.Frames(5.0);
  EXPECT_EQ(Sent(*launch).size(), 2u) << "an empty segment name sends nothing";
}

TEST_F(GameAnalyticsTest, EveryModelAFloorOpeningUnlocksIsReported) {
  auto launch = Start();
  // The argument counts floors from zero and the event from one: floor 2 is reported as
  // floor_number 3. The price arrives as the number 150 and is sent as the text "150".
  launch->Data().UnlockFloor(2, 150);
  const auto sent = launch->sdks.product.Recorder().Sent();
  ASSERT_EQ(sent.size(), 2u);  // Tower and Boat
  for (const auto& event : sent) {
    EXPECT_EQ(event.name, "game_unlock_floor");
    EXPECT_EQ(*event.params.Find("floor_number"), ParamValue(std::int32_t{3}));
    EXPECT_EQ(*event.params.Find("gems_minus"), ParamValue(S("150")));
  }
}

// Product, metrics and social write all four events, the backend writes only the two install
// events, and the attribution SDK leaves no file.
TEST_F(GameAnalyticsTest, ASessionLeavesReadableJsonLinesPerNetwork) {
  analyticstest::LaunchOptions options = Referrer(Mode::Answer);
  options.backend.readinessDelay = std::chrono::milliseconds(1);
  auto launch = Start(options);
  // The backend becomes ready after a delay of its own, so the test waits for it before tracking
  // anything. Otherwise its file could not be compared reliably.
  ASSERT_TRUE(launch->WaitForBackend());
  launch->Game().TrackLoadingScreen();
  launch->Game().TrackInstall();
  launch->Game().TrackShopOpen();
  // Covers the 3 s install wait and the referrer's 500 ms, with some margin.
  env.Frames(4);

  // Reads the event names of one file in the order written. A malformed line or one without a name
  // throws and fails the test.
  const auto names = [](const std::filesystem::path& file) {
    std::vector<std::string> out;
    const auto text = platform::core::ReadTextFile(file);
    // A file that cannot be read gives an empty list, which shows up as a failed comparison
    // instead of a crash.
    if (!text) return out;
    std::size_t start = 0;
    // Only text ended by a newline counts as a line. For "a\nb\n" the pairs of start and end are
    // 0,1 and 2,3; the search from 4 finds nothing and the loop ends. A last line lacking its
    // newline would be left out.
    for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
      out.push_back(nlohmann::json::parse(text->substr(start, end - start)).at("name"));
    }
    return out;
  };
  // shop_open stands before the install events although it was tracked after TrackInstall, because
  // those wait for their delay.
  const std::vector<std::string> all = {"game_loading_screen", "shop_open", "bi_install", "bi_install_aso"};
  for (const char* network : {"product", "metrics", "social"}) {
    EXPECT_EQ(names(env.AnalyticsFolder() / (std::string(network) + ".jsonl")), all) << network;
  }
  EXPECT_EQ(names(env.AnalyticsFolder() / "backend.jsonl"), (std::vector<std::string>{"bi_install", "bi_install_aso"}));
  EXPECT_FALSE(std::filesystem::exists(env.AnalyticsFolder() / "attribution.jsonl"));
}

TEST_F(GameAnalyticsTest, TheBridgeAnswersOnlyItsNewestRequest) {
  using game::services::InstallReffererBridge;
  // The simulated referrer stays silent, so the callbacks made by hand below are the only source
  // of answers. Init and consent are not needed for calls made straight to the bridge.
  analyticstest::Launch launch(env, Referrer(Mode::NeverAnswer));
  // An answer without a request must be dropped and not kept for the next one. The result checked
  // further down would otherwise be this text.
  InstallReffererBridge::AndroidCallback("nobody asked");
  EXPECT_FALSE(InstallReffererBridge::IsPending());

  auto older = InstallReffererBridge::GetAttributionDetails();
  // Takes the place of the first request, which from here on can no longer complete.
  auto newer = InstallReffererBridge::GetAttributionDetails();
  InstallReffererBridge::AndroidCallback("answer");
  // The request is already answered, so this second callback changes nothing, even though it comes
  // through the other platform's entry point.
  InstallReffererBridge::IosCallback("late");
  // Frames run before the checks, so a completion that needed a frame to arrive would be visible
  // on either request.
  env.Frames(0.1);
  EXPECT_FALSE(older.IsCompleted()) << "a replaced request is never answered";
  ASSERT_TRUE(newer.IsCompleted());
  EXPECT_EQ(newer.Result(), "answer");
  // The replaced request still reached the SDK. Both requests set the context first and then ask
  // for the details.
  EXPECT_EQ(platform::sdk::GetInstallReferrer().RecordedCalls(),
            (std::vector<std::string>{"SetContext(com.morvell.builder.MainActivity)", "GetAttributionDetails",
                                      "SetContext(com.morvell.builder.MainActivity)", "GetAttributionDetails"}));
}

}  // namespace
