// The automatic interstitial: when a window hide asks the advertisement service for one, and what
// resets its play-time counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/DataController.h"
#include "platform/core/Clock.h"
#include "platform/engine/Application.h"
#include "services/ads/AdsTestWorld.h"
#include "services/ads/InterstitialActivator.h"

namespace {

using adstest::FakeAdsAdapter;
using game::services::AdsService;
using game::services::InterstitialActivator;
using platform::core::GetClock;

// The first interval ("inter_startdelay") is 20 s, every later one ("ad_inter_activationTime") 10 s;
// the service itself lets every interstitial through unless the adapter has none.
class InterstitialActivatorTest : public adstest::AdsWorld {
 public:
  FakeAdsAdapter adapter;
  std::unique_ptr<AdsService> service;
  std::unique_ptr<InterstitialActivator> activator;
  // The component belongs to its game object in the engine's world; the fixture only refers to it
  // and creates it once for all starts.
  game::frame::MonoEventsBroadcaster& broadcaster =
      platform::engine::GameObject::Create("Broadcaster").AddComponent<game::frame::MonoEventsBroadcaster>();
  platform::Event<> windowHidden;
  platform::Event<> firstLevelStart;

  InterstitialActivatorTest() {
    Remote({{"inter_startdelay", 20},
            {"ad_inter_activationTime", 10},
            {"inter_intervaldelay", 0},
            {"inter_afterrewarddelay", 0}});
  }
  // The activator was built on the service, so it has to go first.
  ~InterstitialActivatorTest() override {
    activator.reset();
    service.reset();
  }

  // Starts a new service and activator for one table row. The player's data is set before the
  // activator is built and initialised, and the old activator is dropped before the service it
  // refers to is replaced.
  void Start(bool firstStart, int levelupNumber) {
    auto& player = launch->Data().PlayerData();
    player.isFirstStart = firstStart;
    player.economyData.levelupNumber = levelupNumber;
    adapter.calls.clear();
    activator.reset();
    service = std::make_unique<AdsService>(adapter, *remote, launch->Game());
    service->Initialize();
    activator = std::make_unique<InterstitialActivator>(*remote, *service, broadcaster, launch->Data());
    activator->Initialize();
    activator->AttachFirstLevelStart(firstLevelStart);
    activator->AttachWindowHidden(windowHidden);
  }
  // Counts as one long frame: the frame time must be set first, because both ticks work from it.
  void Play(float seconds) {
    GetClock().BeginFrame(seconds);
    service->Tick();
    activator->Tick();
  }
  // The frames let the request run on to the adapter. They do not tick the activator, so a hide
  // adds no play time.
  void Hide() {
    windowHidden.Raise();
    env.Frames(0.1);
  }
  // Counts the shows that reached the adapter; a request that the service refuses leaves no trace
  // here.
  int Asks() const {
    return static_cast<int>(std::count(adapter.calls.begin(), adapter.calls.end(), "ShowInterstitial"));
  }
};

TEST_F(InterstitialActivatorTest, AWindowHideAsksOnlyAfterMoreThanTheIntervalOfPlay) {
  struct Case {
    const char* name;
    bool firstStart;
    int levelupNumber;
    std::function<void(InterstitialActivatorTest&)> play;
    int asks;
  };
  using T = InterstitialActivatorTest;
  const Case cases[] = {
      {"before the first level-up", false, 1,
       [](T& t) {
         t.Play(60);
         t.Hide();
       },
       0},
      {"counter at the interval", false, 2,
       [](T& t) {
         // Exactly 10 s is not enough, while the 10.1 s of the next row is: the counter must
         // exceed the interval.
         t.Play(10);
         t.Hide();
       },
       0},
      {"counter above the interval", false, 2,
       [](T& t) {
         t.Play(10);
         t.Play(0.1f);
         t.Hide();
       },
       1},
      {"first interval on a fresh install", true, 2,
       [](T& t) {
         // 15 s would pass the later interval of 10 s but not the first one of 20 s.
         t.Play(15);
         t.Hide();
       },
       0},
      {"first, then a later interval", true, 2,
       [](T& t) {
         // The first hide asks at 20.5 s and sets the counter back to 0, so the second needs only
         // its own 10.5 s.
         t.Play(20.5f);
         t.Hide();
         t.Play(10.5f);
         t.Hide();
       },
       2},
      {"a refused first request still starts the later interval", true, 2,
       [](T& t) {
         // The service refuses because the adapter has nothing ready, yet the request still ends
         // the first interval and resets the counter.
         t.adapter.interstitialReady = false;
         t.Play(20.5f);
         t.Hide();
         EXPECT_FALSE(t.activator->IsFirstLaunch());
         t.adapter.interstitialReady = true;
         t.Play(5);
         t.Hide();  // 5 s since the refused request: too early
         // 5 s and 6 s make 11 s, above the later interval but below the first one, so the single
         // ask proves which of them applies.
         t.Play(6);
         t.Hide();
       },
       1},
      {"several hides in a row ask once", false, 2,
       [](T& t) {
         // The first hide resets the counter, so the two after it find no play time to ask with.
         t.Play(11);
         t.Hide();
         t.Hide();
         t.Hide();
       },
       1},
      {"a first model start resets the counter", false, 2,
       [](T& t) {
         t.Play(11);
         t.firstLevelStart.Raise();
         t.Hide();
       },
       0},
      {"a reward resets the counter", false, 2,
       [](T& t) {
         t.Play(11);
         // Raised on the service directly: the activator needs only the event, not a real rewarded
         // show.
         t.service->RewardRewarded.Raise();
         t.Hide();
       },
       0},
  };
  for (const auto& c : cases) {
    adapter.interstitialReady = true;
    Start(c.firstStart, c.levelupNumber);
    c.play(*this);
    EXPECT_EQ(Asks(), c.asks) << c.name;
  }
}

TEST_F(InterstitialActivatorTest, AShownInterstitialResetsTheCounterASecondTime) {
  Start(false, 2);
  Play(11);
  Hide();
  ASSERT_EQ(Asks(), 1);
  // The request has already reset the counter, so these 3 s are what the next reset has to clear.
  Play(3);
  service->AdsStarted.Raise();  // the next advertisement of any kind
  EXPECT_EQ(activator->CurrentTime(), 0.0f);
}

TEST_F(InterstitialActivatorTest, ReturningAfterMoreThanFiveSecondsAwayResetsTheCounter) {
  struct Case {
    const char* name;
    bool loseFocus;
    double awaySeconds;
    bool reset;
  };
  const Case cases[] = {
      {"away 5 s", true, 5.0, false},
      {"away 5.5 s", true, 5.5, true},
      {"the first focus gain, no loss before", false, 0, true},
  };
  for (const auto& c : cases) {
    Start(false, 2);
    Play(8);
    if (c.loseFocus) activator->OnApplicationFocus(false);
    // Only the wall clock moves, so the counter keeps its 8 s unless the focus gain clears it. 5 s
    // away is not yet enough; 5.5 s is.
    GetClock().JumpWall(c.awaySeconds);
    activator->OnApplicationFocus(true);
    EXPECT_EQ(activator->CurrentTime() == 0.0f, c.reset) << c.name;
  }
}

TEST_F(InterstitialActivatorTest, FocusComesFromTheBroadcasterAndDisposeStopsEverything) {
  Start(false, 2);
  Play(8);
  auto& app = env.world.GetApplication();
  app.EnterBackground();
  GetClock().JumpWall(60);
  app.ReturnToForeground();
  EXPECT_EQ(activator->CurrentTime(), 0.0f) << "a minute away";

  activator->Dispose();
  // The tick still counts after Dispose, to 30 s. With its handlers left, the hide would have
  // asked for an interstitial and each of the two events would have set the counter to 0.
  Play(30);
  Hide();
  service->AdsStarted.Raise();
  firstLevelStart.Raise();
  EXPECT_EQ(Asks(), 0);
  EXPECT_EQ(activator->CurrentTime(), 30.0f) << "no handler left";
}

}  // namespace
