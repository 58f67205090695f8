// The coin-flight reward in a scene of its own: a popup anchor, the HUD's two counters and a button on
// the game's canvas, the icon layer and the input lock as the Ui scene builds them, the game's audio
// over a playback log, the haptics stand-in and a wallet over temporary save files.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "gameplay/CollectMoneyAnimationSettings.h"
#include "gameplay/CollectMoneyCommand.h"
#include "gameplay/FlightRig.h"
#include "gameplay/FlyMoney.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "services/AudioScene.h"

namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
using game::common::BaseUserProfileModel;
using game::gameplay::CollectMoneyAnimationSettings;
using game::gameplay::CollectMoneyCommand;
using game::gameplay::FlyMoney;
using game::gameplay::FlyMoneyMemoryPool;
using CollectType = CollectMoneyCommand::CollectType;
using platform::tasks::Task;

// One accepted wallet change: which currency moved and by how much.
struct Credit {
  std::string currency;
  double amount;
};

class CollectMoneyCommandTest : public audiotest::AudioScene {
 protected:
  void SetUp() override {
    AudioScene::SetUp();
    world.GetResources().Add<engine::AudioClip>(audiotest::SoundIds::Ruby,
                                                std::make_shared<engine::AudioClip>(audiotest::SoundIds::Ruby, 1.4f));
    world.GetInput().SetScreenSize(540, 960);
    platform::tween::Install(runtime);
    rig.profile.OnWalletUpdated.Add([this] { NoteCredit(); });
    Open([this] { Build(); }, [this](platform::di::Container& c) { rig.Bind(c); });
    auto& container = world.Scenes().ContextOf(*scene)->GetContainer();
    command = &container.Resolve<CollectMoneyCommand>();
    pool = &container.Resolve<FlyMoneyMemoryPool>();
    group = rig.group;
    lock = rig.lock;
    runtime.RunFor(0.5);  // past the haptics' first interval
  }
  void TearDown() override {
    runtime.Shutdown();
    AudioScene::TearDown();
  }

  // The game's canvas with a popup's anchor in the middle, the HUD counters at the top and a button
  // below the popup; the icon layer and the lock above it.
  void Build() {
    widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
    canvas.GetGameObject().AddComponent<widgets::Canvas>();
    canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
    popup = &Place("Popup", canvas, {0.5f, 0.5f}, {0.0f, 0.0f});
    coinCounter = &Place("Coins", canvas, {0.0f, 1.0f}, {160.0f, -90.0f});
    rubyCounter = &Place("Rubies", canvas, {1.0f, 1.0f}, {-160.0f, -90.0f});
    widgets::RectTransform& button = Place("Button", canvas, {0.5f, 0.15f}, {0.0f, 0.0f});
    button.GetGameObject().AddComponent<widgets::Image>();
    button.GetGameObject().AddComponent<widgets::Button>().onClick.Add([this] { ++clicks; });
    rig.BuildLayers();
  }
  static widgets::RectTransform& Place(const char* name, widgets::RectTransform& parent, glm::vec2 anchor,
                                       glm::vec2 offset) {
    widgets::RectTransform& rt = widgets::CreateUiObject(name, &parent);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta({240.0f, 160.0f});
    rt.SetAnchoredPosition(offset);
    return rt;
  }

  Task<> Fly(double amount, CollectType type) {
    return command->ExecuteWithManyCoins(*popup, type == CollectType::Coin ? *coinCounter : *rubyCounter, amount, type);
  }
  // Frames until the task is done (at most `limit` seconds); the lock is checked on the way.
  void RunUntilDone(const Task<>& task, double limit = 10.0, float dt = 1.0f / 60.0f) {
    const double end = Now() + limit;
    while (!task.IsCompleted() && Now() < end) {
      EXPECT_TRUE(Locked()) << "touches are blocked while the flight runs (t " << Now() << ")";
      runtime.RunFrame(dt);
    }
    EXPECT_TRUE(task.IsCompleted());
  }
  static double Now() { return platform::core::GetClock().TimeSinceStart(); }
  bool Locked() const { return lock->GetGameObject().ActiveInHierarchy(); }
  double Coins() const { return profile.GetCurrencyCount("coins"); }
  double Rubies() const { return profile.GetCurrencyCount("ruby"); }
  // The icons out of the pool now.
  std::vector<FlyMoney*> ActiveIcons() const {
    std::vector<FlyMoney*> icons;
    for (FlyMoney* icon : group->GetGameObject().GetComponentsInChildren<FlyMoney>(false)) icons.push_back(icon);
    return icons;
  }
  static glm::vec2 Screen(const engine::Transform& t) { return glm::vec2(t.Position()); }
  std::size_t LightPulses() const {
    std::size_t n = 0;
    for (const auto& p : haptics.Pulses()) n += p.kind == platform::sdk::HapticTypes::LightImpact ? 1 : 0;
    return n;
  }

  void NoteCredit() {
    const double coins = Coins();
    const double rubies = Rubies();
    if (coins != lastCoins) credits.push_back({"coins", coins - lastCoins});
    if (rubies != lastRubies) credits.push_back({"ruby", rubies - lastRubies});
    if (coins == lastCoins && rubies == lastRubies) credits.push_back({"none", 0.0});
    lastCoins = coins;
    lastRubies = rubies;
  }

  platform::tween::ScopedTweenManager tweens;
  widgets::EventSystem events{&runtime};
  flighttest::FlightRig rig{player};
  BaseUserProfileModel& profile = rig.profile;
  CollectMoneyAnimationSettings& settings = rig.settings;
  platform::sdk::Haptics& haptics = rig.haptics;

  engine::Transform* popup = nullptr;
  engine::Transform* coinCounter = nullptr;
  engine::Transform* rubyCounter = nullptr;
  engine::Transform* group = nullptr;
  widgets::Canvas* lock = nullptr;
  CollectMoneyCommand* command = nullptr;
  FlyMoneyMemoryPool* pool = nullptr;
  int clicks = 0;
  std::vector<Credit> credits;
  double lastCoins = 0.0;
  double lastRubies = 0.0;
};

// ---- the flight ------------------------------------------------------------------------------------

// 15 coin or 5 ruby icons; each landing credits its share with a light tick, the last one completes
// the whole amount and the task; the icons go back to the pool and the lock goes off.
TEST_F(CollectMoneyCommandTest, EachLandingCreditsItsShareAndTheLastOneCompletesTheAmount) {
  struct Case {
    const char* name;
    CollectType type;
    double amount;
    const char* currency;
    int icons;
    double share;
    const char* clip;
    float gain;
  };
  const Case cases[] = {
      {"1500 coins", CollectType::Coin, 1500, "coins", 15, 100, "coins", 1.0f},
      {"10 rubies", CollectType::Ruby, 10, "ruby", 5, 2, "ruby", 0.2f},
      {"a reward of 0", CollectType::Coin, 0, "none", 15, 0, "coins", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    credits.clear();
    sound.Clear();
    haptics.ClearPulses();
    const double coinsBefore = Coins();
    const double rubiesBefore = Rubies();

    Task<> flight = Fly(c.amount, c.type);
    EXPECT_TRUE(Locked()) << "from the first frame of the burst";
    runtime.RunFrame();
    EXPECT_EQ(ActiveIcons().size(), static_cast<std::size_t>(c.icons));
    // Until the last landing the task waits.
    while (credits.size() + 1 < static_cast<std::size_t>(c.icons) && !flight.IsCompleted()) runtime.RunFrame();
    EXPECT_FALSE(flight.IsCompleted());
    EXPECT_TRUE(Locked());
    RunUntilDone(flight);

    ASSERT_EQ(credits.size(), static_cast<std::size_t>(c.icons));
    for (const Credit& credit : credits) {
      EXPECT_EQ(credit.currency, c.currency);
      EXPECT_DOUBLE_EQ(credit.amount, c.share);
    }
    const bool ruby = c.type == CollectType::Ruby;
    EXPECT_DOUBLE_EQ(Rubies() - rubiesBefore, ruby ? c.amount : 0.0);
    EXPECT_DOUBLE_EQ(Coins() - coinsBefore, ruby ? 0.0 : c.amount);
    EXPECT_EQ(LightPulses(), static_cast<std::size_t>(c.icons)) << "a light tick per landing";
    EXPECT_FALSE(Locked());
    EXPECT_EQ(pool->NumActive(), 0u);
    EXPECT_TRUE(ActiveIcons().empty());
    const auto played = sound.PlaybacksOf(c.clip);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].startGain, c.gain);
    EXPECT_EQ(sound.Playbacks().size(), 1u) << "one sound per flight";
  }
}

// The sound starts SecondStepAnimationDuration x 0.85 after the burst's pause, cut to whole
// milliseconds: 0.35 s gives 297 ms (297.5 in single precision).
TEST_F(CollectMoneyCommandTest, TheSoundLeadsTheFirstLandingByWholeMilliseconds) {
  settings.DelayBetweenAnimations = 0.0f;
  settings.SecondStepAnimationDuration = 0.35f;
  sound.Clear();
  const double start = Now();
  Task<> flight = Fly(10, CollectType::Ruby);
  RunUntilDone(flight, 10.0, 0.001f);
  const auto played = sound.PlaybacksOf("ruby");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_NEAR(played[0].startTime - start, 0.297, 0.0006);
}

// The burst scatters each icon by whole units in [-X, X) and [-Y, Y) around the anchor; an interval
// of 0 scatters nothing along its axis.
TEST_F(CollectMoneyCommandTest, TheBurstScattersAroundTheAnchorWithinTheIntervals) {
  struct Case {
    int x;
    int y;
  };
  for (const Case c : {Case{0, 80}, Case{80, 0}, Case{40, 40}}) {
    SCOPED_TRACE(testing::Message() << "X " << c.x << ", Y " << c.y);
    settings.XRandomInterval = c.x;
    settings.YRandomInterval = c.y;
    Task<> flight = Fly(1500, CollectType::Coin);
    runtime.RunFor(settings.FirstStepAnimationDuration + 0.05);  // the burst is over, no icon left yet
    const glm::vec2 anchor = Screen(*popup);
    const std::vector<FlyMoney*> icons = ActiveIcons();
    ASSERT_EQ(icons.size(), 15u);
    float spreadX = 0.0f;
    float spreadY = 0.0f;
    for (FlyMoney* icon : icons) {
      const glm::vec2 d = Screen(icon->GetTransform()) - anchor;
      EXPECT_GE(d.x, -c.x);
      EXPECT_LT(d.x, c.x > 0 ? c.x : 1);
      EXPECT_GE(d.y, -c.y);
      EXPECT_LT(d.y, c.y > 0 ? c.y : 1);
      EXPECT_EQ(d.x, std::round(d.x));
      spreadX = std::max(spreadX, std::abs(d.x));
      spreadY = std::max(spreadY, std::abs(d.y));
      EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.0f);
    }
    EXPECT_EQ(spreadX > 0.0f, c.x > 0);
    EXPECT_EQ(spreadY > 0.0f, c.y > 0);
    RunUntilDone(flight);
  }
}

// Each icon flies to where the counter is at its launch: one that moves is followed, one that goes
// away leaves the rest flying to where it was last.
TEST_F(CollectMoneyCommandTest, IconsFlyToTheCounterWhereverItIsAtTheirLaunch) {
  Task<> flight = Fly(1500, CollectType::Coin);
  runtime.RunFor(settings.DelayBetweenAnimations + 0.05);  // the first icon left, the second not yet
  const glm::vec2 first = Screen(*coinCounter);
  coinCounter->SetPosition(coinCounter->Position() + glm::vec3(0.0f, -200.0f, 0.0f));
  const glm::vec2 moved = Screen(*coinCounter);
  runtime.RunFor(0.5);
  engine::Destroy(&coinCounter->GetGameObject());
  RunUntilDone(flight);
  EXPECT_DOUBLE_EQ(Coins(), 1500.0);

  // Where the 15 icons came to rest (the pool's other items never left it).
  int atFirst = 0;
  int atMoved = 0;
  for (FlyMoney* icon : group->GetGameObject().GetComponentsInChildren<FlyMoney>(true)) {
    const glm::vec2 p = Screen(icon->GetTransform());
    atFirst += glm::length(p - first) < 0.01f ? 1 : 0;
    atMoved += glm::length(p - moved) < 0.01f ? 1 : 0;
  }
  EXPECT_EQ(atFirst, 1);
  EXPECT_EQ(atMoved, 14);
}

// ---- flights cut short, overlapping or refused ------------------------------------------------------

// An icon whose flight ends without completing still credits its share (in the next frame; one gone
// before its launch at its launch); the flight then completes with the whole amount and the lock off.
TEST_F(CollectMoneyCommandTest, AnIconCutShortStillCreditsItsShare) {
  using Icons = std::vector<FlyMoney*>;
  struct Case {
    const char* name;
    double after;   // seconds after the call
    double within;  // the first cut icon has landed this long after the cut
    std::function<void(Icons& flying, Icons& waiting)> cut;
  };
  const Case cases[] = {
      {"an icon destroyed mid-flight", 0.55, 0.04,
       [](Icons& flying, Icons&) { engine::Destroy(&flying.front()->GetGameObject()); }},
      {"every tween killed", 0.9, 0.04, [this](Icons&, Icons&) { tweens.Get().KillAll(); }},
      {"an icon's tweens killed by target", 0.55, 0.04,
       [](Icons& flying, Icons&) { platform::tween::KillTarget(flying.front()->GetTransform()); }},
      {"icons destroyed before their launch", 0.55, 0.12,
       [](Icons&, Icons& waiting) {
         for (FlyMoney* icon : waiting) engine::Destroy(&icon->GetGameObject());
       }},
      {"the whole icon layer destroyed", 0.9, 0.04,
       [this](Icons&, Icons&) { engine::Destroy(&group->GetGameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    credits.clear();
    const double before = Coins();
    Task<> flight = Fly(1500, CollectType::Coin);
    runtime.RunFor(c.after);
    // Launched icons shrink towards the counter; the others still stand at full size.
    Icons flying;
    Icons waiting;
    for (FlyMoney* icon : ActiveIcons())
      (icon->GetTransform().LocalScale().x < 0.999f ? flying : waiting).push_back(icon);
    ASSERT_FALSE(flying.empty());
    ASSERT_FALSE(waiting.empty());
    const std::size_t landedBefore = credits.size();
    c.cut(flying, waiting);
    runtime.RunFor(c.within);
    EXPECT_GT(credits.size(), landedBefore) << "the cut icons land at once";
    RunUntilDone(flight);
    EXPECT_EQ(credits.size(), 15u);
    EXPECT_DOUBLE_EQ(Coins() - before, 1500.0);
    EXPECT_FALSE(Locked());
  }
}

TEST_F(CollectMoneyCommandTest, TouchesAreIgnoredFromTheBurstToTheLastLanding) {
  widgets::Automation ui(runtime);
  Task<> flight = Fly(1500, CollectType::Coin);
  for (int i = 0; i < 4; ++i) {
    if (i > 0) runtime.RunFor(0.5);
    const widgets::AutomationResult tap = ui.Tap("Canvas/Button");
    ASSERT_TRUE(tap.ok) << tap.error;
    EXPECT_FALSE(tap.onTarget) << "the press lands on " << tap.hitPath;
    EXPECT_EQ(tap.hitPath, "UIRaycastLock/Blocker");
  }
  EXPECT_EQ(clicks, 0);
  RunUntilDone(flight);
  ASSERT_TRUE(ui.Tap("Canvas/Button").onTarget);
  EXPECT_EQ(clicks, 1);
}

// Two flights at once: each credits its own shares, the pool grows for the second, and the lock stays
// on until the later one has landed.
TEST_F(CollectMoneyCommandTest, OverlappingFlightsKeepTheirOwnCountsAndTheLock) {
  Task<> big = Fly(1500, CollectType::Coin);
  runtime.RunFor(0.2);
  Task<> small = Fly(300, CollectType::Coin);
  runtime.RunFor(0.3);
  EXPECT_EQ(ActiveIcons().size(), 30u);
  EXPECT_GE(pool->NumTotal(), 30u) << "the pool grows on demand";
  RunUntilDone(big);
  EXPECT_FALSE(small.IsCompleted());
  EXPECT_TRUE(Locked()) << "the second flight still runs";
  RunUntilDone(small);
  EXPECT_FALSE(Locked());
  int hundreds = 0;
  int twenties = 0;
  for (const Credit& c : credits) {
    hundreds += c.amount == 100.0 ? 1 : 0;
    twenties += c.amount == 20.0 ? 1 : 0;
  }
  EXPECT_EQ(hundreds, 15);
  EXPECT_EQ(twenties, 15);
  EXPECT_DOUBLE_EQ(Coins(), 1800.0);
}

TEST_F(CollectMoneyCommandTest, AnAmountThatIsNotANumberIsRefusedBeforeAnythingFlies) {
  platform::log::LogCapture log;
  for (double amount : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()}) {
    Task<> flight = Fly(amount, CollectType::Coin);
    EXPECT_TRUE(flight.IsCompletedSuccessfully()) << amount;
    EXPECT_FALSE(Locked());
    runtime.RunFor(0.2);
    EXPECT_TRUE(ActiveIcons().empty());
  }
  EXPECT_TRUE(credits.empty());
  EXPECT_TRUE(log.Contains("nothing flies", platform::log::Level::Error));
}

// Negative designer times and intervals count as 0: the flight still runs its course, at once.
TEST_F(CollectMoneyCommandTest, NegativeDesignerValuesCountAsZero) {
  settings.XRandomInterval = -5;
  settings.YRandomInterval = std::numeric_limits<int>::min();
  settings.FirstStepAnimationDuration = -1.0f;
  settings.SecondStepAnimationDuration = -1.0f;
  settings.DelayBetweenAnimations = -1.0f;
  settings.DelayBetweenMoving = -100;
  Task<> flight = Fly(10, CollectType::Ruby);
  for (int frame = 0; frame < 20 && !flight.IsCompleted(); ++frame) runtime.RunFrame();
  EXPECT_TRUE(flight.IsCompleted());
  EXPECT_DOUBLE_EQ(Rubies(), 10.0);
  EXPECT_FALSE(Locked());
}

// The Ui scene's end disposes the command mid-flight: the lock goes off, the task ends canceled for
// its awaiter, and nothing more is credited.
TEST_F(CollectMoneyCommandTest, TheEndOfTheSceneEndsTheFlightAndFreesTheTouches) {
  Task<> flight = Fly(1500, CollectType::Coin);
  runtime.RunFor(1.0);
  const std::size_t landed = credits.size();
  command->Dispose();
  EXPECT_FALSE(Locked());
  runtime.RunFor(3.0);
  EXPECT_EQ(credits.size(), landed);
  EXPECT_EQ(flight.Status(), platform::tasks::TaskStatus::Canceled);
  Task<> after = Fly(1500, CollectType::Coin);
  EXPECT_TRUE(after.IsCompleted());
  EXPECT_FALSE(Locked());
}

}  // namespace
