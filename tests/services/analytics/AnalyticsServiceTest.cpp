/*
 * Drives an analytics service that passes events on to a list of networks once the player has
 * answered about sharing data. The fixture launches a simulated game, takes the common parameter
 * provider from its container and puts two recording networks behind a service built by hand. Both
 * recorders write into one shared call log, so tests can check the order across networks as well
 * as what each one received. Events tracked before the first ShareData call are held, and that
 * call either replays or drops them. Other tests cover common parameters, networks that throw and
 * what the launch's installers bind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/DoubleExtension.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsTestWorld.h"
#include "services/analytics/AttributionAnalyticsNetwork.h"
#include "services/analytics/BackendAnalyticsNetwork.h"
#include "services/analytics/CommonParametersProvider.h"
#include "services/analytics/MetricsAnalyticsNetwork.h"
#include "services/analytics/ProductAnalyticsNetwork.h"
#include "services/analytics/RecordingNetwork.h"
#include "services/analytics/SocialAnalyticsNetwork.h"

using analyticstest::RecordingNetwork;
using game::services::AnalyticsService;
using game::services::CommonParametersProvider;
using platform::core::ParamMap;
using platform::core::ParamValue;

namespace {

// Timestamps are compared for equality, with no tolerance, so nothing may advance the clock
// between the checked call and this read.
std::int64_t NowMs() { return platform::core::GetClock().UtcNow().ToUnixMilliseconds(); }

// Keeps the map's iteration order, so comparing the result checks the position of each entry too.
std::vector<std::string> Keys(const ParamMap& map) {
  std::vector<std::string> keys;
  for (const auto& e : map) keys.push_back(e.key);
  return keys;
}

// This is the order for a player whose last level is in the catalogue; without a last level there
// is no "floor" entry.
const std::vector<std::string> kCommonKeys = {"event_timestamp", "coins", "gems", "level_id", "floor", "level_number"};

// Member order matters: the launch needs the environment, the recorders need the call log, and the
// service needs the recorders and the provider. Destruction runs in reverse, so the service goes
// before everything it was given.
class AnalyticsServiceTest : public ::testing::Test {
 protected:
  analyticstest::AnalyticsEnv env;
  analyticstest::Launch launch{env};
  std::vector<std::string> calls;
  RecordingNetwork first{&calls, "first"};
  RecordingNetwork second{&calls, "second"};
  CommonParametersProvider& provider = launch.Container().Resolve<CommonParametersProvider>();
  // Separate from the service in the launch's container, so only the two recorders hear its events
  // and each test starts with the sharing question unanswered.
  AnalyticsService service{{&first, &second}, provider};

  game::gameplay::PlayerData& Player() { return launch.Data().PlayerData(); }
  // Resets both currencies before updating them, so nothing is left from an earlier case: after
  // 1234567 coins, the next case still expects exactly 999. The "ruby" amount is what the events
  // report as "gems".
  void SetWallet(double coins, double ruby) {
    auto& wallet = launch.Wallet();
    wallet.ResetWallet("coins");
    wallet.ResetWallet("ruby");
    wallet.TryUpdateWallet("coins", coins);
    wallet.TryUpdateWallet("ruby", ruby);
  }
};

TEST_F(AnalyticsServiceTest, CommonParametersDescribeThePlayerAtThatMoment) {
  using game::foundation::DoubleExtension;
  // Computes the expected text for the largest amount; the check after the loop pins that text to
  // "1.23M", so a change of format can't slip through.
  const auto abbreviated = [](double v) {
    return DoubleExtension::AbbreviateNumber(v, DoubleExtension::RoundExtensionType::None, 2);
  };
  struct Case {
    const char* what;
    double coins;
    double ruby;
    std::optional<std::string> lastLevelId;
    int level;
    ParamMap expected;  // without the timestamp
  };
  // With no last level, "level_id" and "level_number" are present as empty strings and "floor" is
  // left out. With one, "level_number" is an integer and "floor" is the position of the level's
  // group in the catalogue, counted from 1: Tower is in the third group, Barn in the first.
  const Case cases[] = {
      {"a new player", 0, 0, std::nullopt, 0,
       ParamMap{{"coins", std::string("0")},
                {"gems", std::string("0")},
                {"level_id", std::string("")},
                {"level_number", std::string("")}}},
      {"a model on the third floor", 1234567, 2500, "Tower", 1,
       ParamMap{{"coins", abbreviated(1234567)},
                {"gems", std::string("2.5K")},
                {"level_id", std::string("Tower")},
                {"floor", std::int32_t{3}},
                {"level_number", std::int32_t{1}}}},
      {"a model on the first floor", 999, 0, "Barn", 7,
       ParamMap{{"coins", std::string("999")},
                {"gems", std::string("0")},
                {"level_id", std::string("Barn")},
                {"floor", std::int32_t{1}},
                {"level_number", std::int32_t{7}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetWallet(c.coins, c.ruby);
    Player().lastLevelId = c.lastLevelId;
    Player().level = c.level;
    // Moves time on by 1500 ms per case, so a timestamp kept from the previous case would fail.
    platform::core::GetClock().Advance(1.5);
    ParamMap common = provider.GetCommonParameters("any");
    ASSERT_FALSE(common.Empty());
    EXPECT_EQ(common.begin()->key, "event_timestamp");
    EXPECT_EQ(*common.Find("event_timestamp"), ParamValue(NowMs()));
    // The timestamp differs in every case, so it is checked alone and removed before the rest is
    // compared as a whole.
    common.Erase("event_timestamp");
    EXPECT_EQ(common, c.expected);
  }
  EXPECT_EQ(abbreviated(1234567), "1.23M");
  // Mill is in the second group, and 0 means that no group has the id.
  EXPECT_EQ(provider.CalculateModelFloor("Mill"), 2);
  EXPECT_EQ(provider.CalculateModelFloor("Nowhere"), 0);
  EXPECT_EQ(provider.CalculateModelFloor("house"), 0) << "ids match exactly";
}

TEST_F(AnalyticsServiceTest, ThePassingEventCarriesTheCommonParametersInTheCallersOwnMap) {
  // Opens the gate first, since an event tracked before the answer would be held and would leave
  // the caller's map unchanged.
  service.ShareData(true);
  SetWallet(1500, 0);
  ParamMap callers{{"coins", std::string("mine")}, {"popup_name", std::string("gift")}};
  service.Track("offer_show_popup", &callers);

  // "coins" keeps its first place although its value changes from "mine" to "1.5K". "floor" is
  // missing because this player has no last level.
  std::vector<std::string> expectedKeys = {"coins", "popup_name", "event_timestamp",
                                           "gems",  "level_id",   "level_number"};
  EXPECT_EQ(Keys(callers), expectedKeys) << "a common entry replaces the caller's in place; the others follow";
  EXPECT_EQ(*callers.Find("coins"), ParamValue(std::string("1.5K")));
  EXPECT_EQ(*callers.Find("popup_name"), ParamValue(std::string("gift")));
  for (const RecordingNetwork* network : {&first, &second}) {
    ASSERT_EQ(network->events.size(), 1u);
    // Compares addresses, so handing each network its own equal copy would fail.
    EXPECT_EQ(network->events[0].object, &callers) << "every network gets the same map";
    EXPECT_EQ(network->events[0].params, callers);
  }

  // House is in the catalogue, which brings in "floor" and completes the six common keys.
  Player().lastLevelId = "House";
  service.Track("game_start_level", nullptr);
  EXPECT_EQ(Keys(first.events[1].params), kCommonKeys) << "no parameters: exactly the common ones";
}

TEST_F(AnalyticsServiceTest, EventsBeforeTheAnswerWaitForItAndFollowIt) {
  for (const bool consent : {true, false}) {
    SCOPED_TRACE(consent);
    // The first answer ends the holding for good, so each pass needs a new service. The recorders
    // are shared by both passes and are cleared instead.
    AnalyticsService fresh({&first, &second}, provider);
    first.events.clear();
    first.shared.clear();
    calls.clear();

    const std::int64_t trackedAt = NowMs();
    ParamMap callers{{"popup_name", std::string("gift")}};
    fresh.Track("game_loading_screen", nullptr);
    fresh.Track("offer_show_popup", &callers);
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(callers, (ParamMap{{"popup_name", std::string("gift")}})) << "a held event leaves the map alone";
    EXPECT_EQ(fresh.PendingCount(), 2u);

    // The five seconds separate the time of tracking from the time of replay, so the timestamp
    // check below can tell them apart.
    platform::core::GetClock().Advance(5.0);
    fresh.ShareData(consent);
    EXPECT_EQ(first.shared, std::vector<bool>{consent});
    EXPECT_EQ(fresh.PendingCount(), 0u);
    if (consent) {
      // Every network hears the answer before any held event goes out, and each event reaches both
      // networks before the next one starts.
      EXPECT_EQ(calls, (std::vector<std::string>{"first:ShareData true", "second:ShareData true",
                                                 "first:Track game_loading_screen", "second:Track game_loading_screen",
                                                 "first:Track offer_show_popup", "second:Track offer_show_popup"}));
      ASSERT_EQ(first.events.size(), 2u);
      EXPECT_EQ(*first.events[0].params.Find("event_timestamp"), ParamValue(trackedAt))
          << "held events keep the moment they were tracked";
      EXPECT_EQ(*first.events[1].params.Find("popup_name"), ParamValue(std::string("gift")));
    } else {
      EXPECT_TRUE(first.events.empty());
    }

    // From now on the gate decides alone: closed drops, and an answer later sends nothing old again.
    fresh.ShareData(false);
    fresh.Track("while_closed", nullptr);
    fresh.ShareData(true);
    fresh.Track("while_open", nullptr);
    const std::vector<std::string> names = first.Names();
    EXPECT_EQ(names.back(), "while_open");
    // An event tracked after a refusal is dropped, not held, so the later consent doesn't bring it
    // back.
    EXPECT_EQ(std::count(names.begin(), names.end(), "while_closed"), 0);
    EXPECT_EQ(first.shared, (std::vector<bool>{consent, false, true}));
  }
}

TEST_F(AnalyticsServiceTest, HeldEventsAreBounded) {
  platform::log::LogCapture capture;
  const std::size_t overflow = 5;
  // Numbers the events from 0 and goes five past the limit; those last five are the ones refused.
  for (std::size_t i = 0; i < AnalyticsService::kMaxPendingEvents + overflow; ++i) {
    ParamMap p{{"n", std::int32_t(i)}};
    service.Track("e", &p);
  }
  EXPECT_EQ(service.PendingCount(), AnalyticsService::kMaxPendingEvents);
  // One warning covers all five refused events, so a long wait for the answer doesn't flood the
  // log.
  EXPECT_EQ(capture.Count(platform::log::Level::Warning), 1);
  service.ShareData(true);
  ASSERT_EQ(first.events.size(), AnalyticsService::kMaxPendingEvents);
  EXPECT_EQ(*first.events.front().params.Find("n"), ParamValue(std::int32_t{0})) << "the earliest are kept";
}

TEST_F(AnalyticsServiceTest, AFailingNetworkIsLoggedAndTheOthersStillGetTheCall) {
  struct Case {
    const char* what;
    std::function<void(RecordingNetwork&)> breakIt;
    std::function<void(AnalyticsService&)> call;
    std::string secondHears;
  };
  const Case cases[] = {
      {"Init", [](RecordingNetwork& n) { n.throwOnInit = true; }, [](AnalyticsService& s) { s.Init(); }, "second:Init"},
      {"ShareData", [](RecordingNetwork& n) { n.throwOnShare = true; }, [](AnalyticsService& s) { s.ShareData(true); },
       "second:ShareData true"},
      {"Track", [](RecordingNetwork& n) { n.throwOnTrack = true; },
       [](AnalyticsService& s) {
         // Without consent the event would be held and the broken network's Track would never run.
         s.ShareData(true);
         s.Track("shop_open", nullptr);
       },
       "second:Track shop_open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingNetwork broken(&calls, "broken");
    // Labelled "second" to match the expected log entries. It comes after the broken network in
    // the list, so it is reached only if the service carries on past the exception.
    RecordingNetwork healthy(&calls, "second");
    AnalyticsService fresh({&broken, &healthy}, provider);
    c.breakIt(broken);
    calls.clear();
    platform::log::LogCapture capture;
    EXPECT_NO_THROW(c.call(fresh));
    EXPECT_NE(std::find(calls.begin(), calls.end(), c.secondHears), calls.end());
    EXPECT_TRUE(capture.Contains("RecordingNetwork", platform::log::Level::Error));
    EXPECT_TRUE(capture.Contains("broke", platform::log::Level::Error));
  }
}

TEST_F(AnalyticsServiceTest, InitAndShareDataSayWhatTheyDo) {
  platform::log::LogCapture capture;
  service.Init();
  service.ShareData(false);
  // Init reaches the networks before any answer is given, and a refusal is passed on to them just
  // as consent is.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"first:Init", "second:Init", "first:ShareData false", "second:ShareData false"}));
  EXPECT_TRUE(capture.Contains("Initialize AnalyticsService."));
  EXPECT_TRUE(capture.Contains("Initialize Analytics Network: RecordingNetwork"));
  EXPECT_TRUE(capture.Contains("Analytics share data with status False"));
}

TEST_F(AnalyticsServiceTest, TheInstallerBindsTheFiveNetworksInOrderAndTheRecord) {
  // The order of the result is part of the check, as each index below expects one particular type.
  const auto networks = launch.Container().ResolveAll<game::services::IAnalyticsNetwork>();
  ASSERT_EQ(networks.size(), 5u);
  EXPECT_TRUE(dynamic_cast<game::services::ProductAnalyticsNetwork*>(networks[0]));
  EXPECT_TRUE(dynamic_cast<game::services::MetricsAnalyticsNetwork*>(networks[1]));
  EXPECT_TRUE(dynamic_cast<game::services::AttributionAnalyticsNetwork*>(networks[2]));
  auto* social = dynamic_cast<game::services::SocialAnalyticsNetwork*>(networks[3]);
  auto* backend = dynamic_cast<game::services::BackendAnalyticsNetwork*>(networks[4]);
  // Stops the test here if either cast failed, because both pointers are dereferenced next.
  ASSERT_TRUE(social && backend);
  EXPECT_NE(static_cast<const void*>(&social->Buffer()), static_cast<const void*>(&backend->Buffer()))
      << "every network has its own buffer";
  EXPECT_NO_THROW(launch.Data().AnalyticsData());
  // The key is the default from LaunchOptions, and the launch alone must have activated the SDK
  // with it, as this test never calls Init.
  EXPECT_TRUE(launch.sdks.metrics.ActivatedWith("metrics-key"));
}

}  // namespace
