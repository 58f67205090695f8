// The tutorial's chain on the game clock, with the tests playing the hint owners: they fire Finish as
// the location screen, the play screen and the time-travel views do. Each test builds its own
// TutorialController over the Game scene's services (the scene's own one is silenced by a finished
// tutorial in the save before the scene starts), with a model shown unless it says otherwise.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyController.h"
#include "economy/MinerBoostModel.h"
#include "gameplay/LevelScene.h"
#include "gameplay/blockplacing/HoldButtonListener.h"
#include "gameplay/tutorial/TutorialController.h"

namespace {

using game::foundation::TutorialStateEnum;
using game::gameplay::TutorialController;
using game::gameplay::TutorialData;

// The eight values fill TutorialData by position, so a flag added to the struct keeps its default
// here until the list grows with it.
TutorialData AllDone() { return TutorialData{true, true, true, true, true, true, true, true}; }

// One hint signal as it was received. Start and Finish are both kept, including those a test fires
// itself, so readers of the list have to filter by state.
struct Heard {
  std::string signal;
  TutorialStateEnum state;
  double at;  // game seconds
  // Sampled inside the handler; asking after the run would only tell whether a model is shown by
  // then, not whether one was there when the hint came.
  bool modelShown;
};

// The Game scene, the controller under test and a log of the five hint signals. A test builds the
// world, changes remote settings or player data if it needs to, calls Make(), then runs the clock
// and reads the log, the flags and the reports.
class TutorialWorld {
 public:
  explicit TutorialWorld(TutorialData flags = {}, bool modelShown = true) : scene({{"M", {{"A", 10}}}}) {
    scene.container.GetData<game::gameplay::PlayerData>().tutorialData = AllDone();
    scene.Open();
    if (modelShown) scene.Start("M");
    // Written only after the scene has opened with the finished save, so these flags are meant for
    // the controller that Make() builds, not for the scene's own.
    Flags() = flags;
    // Subscribed last, so nothing fired while the scene opens or the model starts gets into the
    // log.
    Listen<game::foundation::OnChooseModelTutorial>("choose");
    Listen<game::foundation::OnTapButtonTutorial>("tapButton");
    Listen<game::foundation::OnTapScreenTutorial>("tapScreen");
    Listen<game::foundation::OnHoldButtonTutorial>("holdButton");
    Listen<game::foundation::OnOpenTimeTravelTutorial>("openTimeTravel");
    Listen<game::foundation::OnClaimTimeTravelTutorial>("claimTimeTravel");
  }

  // A controller of the test's own, initialised now.
  TutorialController& Make() {
    // Kept out of the constructor so that a test can still set flags, remote values or economy
    // data before Initialize() runs.
    tutorial = std::make_unique<TutorialController>(scene.Data(), scene.Bus(),
                                                    scene.Get<game::services::GameAnalytics>(), scene.Game(), Boost(),
                                                    scene.remote, scene.Get<game::gameplay::HoldButtonListener>());
    tutorial->Initialize();
    return *tutorial;
  }

  TutorialData& Flags() { return scene.Player().tutorialData; }
  game::economy::MinerBoostModel& Boost() { return scene.Get<game::economy::MinerBoostModel>(); }
  double Now() const { return platform::core::GetClock().TimeSinceStart(); }
  // Steps of 0.01 s are why the timing checks allow 0.011: a wait can end up to one step late, and
  // the rest absorbs rounding.
  void Run(double seconds) { scene.Run(seconds, 0.01f); }

  template <class S>
  void Finish() {
    // Each hint has its own signal type, hence the template. The tests read flags straight after
    // this call without running a frame, so they rely on the controller reacting inside Fire.
    S signal;
    signal.TutorialState = TutorialStateEnum::Finish;
    scene.Bus().Fire(signal);
  }

  // Names of the Start signals in the order heard, whoever fired them; a Start fired by the test
  // counts as well.
  std::vector<std::string> Starts() const {
    std::vector<std::string> names;
    for (const Heard& h : heard)
      if (h.state == TutorialStateEnum::Start) names.push_back(h.signal);
    return names;
  }
  // "1 model_tap", ... in the order reported.
  std::vector<std::string> Reports() const {
    // Joining number and name into one text lets a single comparison check the content, the order
    // and the count of the reports.
    std::vector<std::string> out;
    for (const auto& e : scene.analyticsService.Named("tutorial_complete_step"))
      out.push_back(platform::core::ParamMap::TextOf(*e.params.Find("step_number")) + " " +
                    platform::core::ParamMap::TextOf(*e.params.Find("step_name")));
    return out;
  }
  // The game time of the last Start of `signal`, or -1.
  double StartedAt(const std::string& signal) const {
    // Each match overwrites the last, so the latest Start wins. When there is none, -1 lies before
    // any time the tests measure from, and the EXPECT_NEAR on the difference fails instead of
    // passing by chance.
    double at = -1.0;
    for (const Heard& h : heard)
      if (h.signal == signal && h.state == TutorialStateEnum::Start) at = h.at;
    return at;
  }

  // Declared before the controller and therefore destroyed after it, since the controller is
  // handed services that belong to the scene.
  leveltest::LevelScene scene;
  std::unique_ptr<TutorialController> tutorial;
  std::vector<Heard> heard;

 private:
  template <class S>
  void Listen(const char* name) {
    // The handler keeps `this` and the bare name pointer, so the world must stay where it was
    // built and names must be string literals or live as long.
    scene.Bus().Subscribe<S>([this, name](const S& s) {
      heard.push_back({name, s.TutorialState, Now(), scene.Game().IsModelShown()});
    });
  }
};

TEST(TutorialController, WithEveryStepDoneNothingIsFiredAndNothingIsHeard) {
  TutorialWorld w(AllDone());
  auto& game = w.scene.Game();
  auto& hold = w.scene.Get<game::gameplay::HoldButtonListener>();
  // Counted before Make() because the scene has handlers of its own; only the difference says what
  // the new controller added.
  const std::size_t progressHandlers = game.UpdateLevelProgress.Count();
  const std::size_t holdHandlers = hold.HoldAction.Count();
  TutorialController& tutorial = w.Make();
  EXPECT_EQ(game.UpdateLevelProgress.Count(), progressHandlers);
  EXPECT_EQ(hold.HoldAction.Count(), holdHandlers);
  tutorial.TryStartChooseModelTutorial();
  tutorial.TryStartClaimTimeTravelTutorial();
  // The actions are raised by hand as well, so a reaction by some route the counts don't show
  // would still appear as a signal or a report.
  game.UpdateLevelProgress.Raise(1.0f);
  hold.HoldAction.Raise();
  w.Run(10.0);
  EXPECT_TRUE(w.heard.empty());
  EXPECT_TRUE(w.Reports().empty());
}

TEST(TutorialController, ANewPlayerIsLedThroughTheFourFirstStepsInTurn) {
  TutorialWorld w;
  TutorialController& tutorial = w.Make();
  const double t0 = w.Now();
  tutorial.TryStartChooseModelTutorial();
  // 0.09 s and then 0.11 s in total lie on either side of the 0.1 s wait, so a hint that comes
  // early fails here and a late one fails at the next check.
  w.Run(0.09);
  EXPECT_TRUE(w.Starts().empty()) << "the choose-model hint waits 100 ms";
  w.Run(0.02);
  ASSERT_EQ(w.Starts(), std::vector<std::string>{"choose"});
  EXPECT_NEAR(w.StartedAt("choose") - t0, 0.1, 0.011);

  // A row of the chain: how to finish the current step, which hint must follow and how long after
  // the finish. The member pointer picks one Finish instantiation, which lets a loop go over
  // different signal types.
  struct Step {
    void (TutorialWorld::*finish)();
    const char* next;
    double wait;
  };
  const Step steps[] = {
      {&TutorialWorld::Finish<game::foundation::OnChooseModelTutorial>, "tapButton", 0.2},
      {&TutorialWorld::Finish<game::foundation::OnTapButtonTutorial>, "tapScreen", 0.1},
      {&TutorialWorld::Finish<game::foundation::OnTapScreenTutorial>, "holdButton", 0.1},
  };
  for (const Step& step : steps) {
    const double finishedAt = w.Now();
    (w.*step.finish)();
    // The margin of 0.05 s lets the next hint arrive: after the choose-model finish the run lasts
    // 0.25 s and tapButton is due at 0.2 s. The loop's next Finish needs that step to be running
    // already, or it would not count.
    w.Run(step.wait + 0.05);
    EXPECT_NEAR(w.StartedAt(step.next) - finishedAt, step.wait, 0.011) << step.next;
  }
  w.Finish<game::foundation::OnHoldButtonTutorial>();
  // Five more seconds show that the chain stops after its fourth step: the exact lists below would
  // reveal any further hint or report.
  w.Run(5.0);
  EXPECT_EQ(w.Starts(), (std::vector<std::string>{"choose", "tapButton", "tapScreen", "holdButton"}));
  EXPECT_EQ(w.Reports(), (std::vector<std::string>{"1 model_tap", "2 detail_tap", "3 coins_tap", "4 detail_hold"}));
  const TutorialData& f = w.Flags();
  EXPECT_TRUE(f.IsChooseModelTutorialDone && f.IsTapButtonTutorialDone && f.IsTapScreenTutorialDone &&
              f.IsHoldButtonTutorialDone);
  EXPECT_FALSE(f.IsMinerTutorialDone || f.IsOpenTimeTravelDone || f.IsClaimTimeTravelDone);
}

// The flags stand in for a loaded save. The entry point is the same as for a new player, and the
// wait is that of the resumed step alone, with nothing added for the steps skipped.
TEST(TutorialController, ARestartResumesAtTheFirstStepNotDone) {
  struct Case {
    int done;  // the first `done` of the four chain steps are done
    const char* first;
    double wait;
  };
  for (const Case c :
       {Case{1, "tapButton", 0.2}, Case{2, "tapScreen", 0.1}, Case{3, "holdButton", 0.1}, Case{4, nullptr, 0.0}}) {
    TutorialData flags;
    // Turns the count into flags: done = 2 sets choose-model and tap-button and leaves the other
    // two open, so tapScreen is expected first.
    flags.IsChooseModelTutorialDone = c.done >= 1;
    flags.IsTapButtonTutorialDone = c.done >= 2;
    flags.IsTapScreenTutorialDone = c.done >= 3;
    flags.IsHoldButtonTutorialDone = c.done >= 4;
    TutorialWorld w(flags);
    const double t0 = w.Now();
    w.Make().TryStartChooseModelTutorial();
    w.Run(1.0);
    // A null name marks the row where the whole chain is done and a full second must pass without
    // a hint.
    if (!c.first) {
      EXPECT_TRUE(w.Starts().empty()) << c.done;
      continue;
    }
    ASSERT_EQ(w.Starts(), std::vector<std::string>{c.first}) << c.done;
    EXPECT_NEAR(w.StartedAt(c.first) - t0, c.wait, 0.011) << c.done;
  }
}

TEST(TutorialController, TheBuildButtonHintsWaitForAModelToBeShown) {
  struct Case {
    int done;  // chain steps done
    const char* hint;
  };
  for (const Case c : {Case{1, "tapButton"}, Case{3, "holdButton"}}) {
    TutorialData flags;
    flags.IsChooseModelTutorialDone = true;
    // With done = 1 both flags stay false and tapButton is the first open step; with done = 3 both
    // are true and it is holdButton.
    flags.IsTapButtonTutorialDone = flags.IsTapScreenTutorialDone = c.done >= 3;
    // The second argument leaves the world without a shown model, which is the condition under
    // test.
    TutorialWorld w(flags, false);
    w.Make().TryStartChooseModelTutorial();
    w.Run(2.0);
    EXPECT_TRUE(w.Starts().empty()) << c.hint << ": no buttons to put it on yet";
    // The test runs no frames of its own between this call and the check, so the hint has to be
    // out by the time Start returns. The 2 s before it were far longer than either step's own
    // wait.
    w.scene.Start("M");
    ASSERT_EQ(w.Starts(), std::vector<std::string>{c.hint});
    EXPECT_TRUE(w.heard.back().modelShown) << c.hint;
  }
}

TEST(TutorialController, OnlyAFinishOfTheStepUnderWayCounts) {
  TutorialWorld w;
  TutorialController& tutorial = w.Make();
  // Before anything started, and during the choose-model wait: heard by nobody.
  w.Finish<game::foundation::OnTapButtonTutorial>();
  tutorial.TryStartChooseModelTutorial();
  w.Finish<game::foundation::OnChooseModelTutorial>();
  // Half of the 0.1 s wait, so the Finish that follows still arrives before the step has started.
  // The later 0.1 s brings the total to 0.15 s and lets the hint out.
  w.Run(0.05);
  w.Finish<game::foundation::OnChooseModelTutorial>();
  EXPECT_FALSE(w.Flags().IsChooseModelTutorialDone);
  EXPECT_FALSE(w.Flags().IsTapButtonTutorialDone);
  w.Run(0.1);
  ASSERT_EQ(w.Starts(), std::vector<std::string>{"choose"});
  // A Start from elsewhere is no Finish; a second try-start while the step runs adds nothing.
  w.scene.Bus().Fire(game::foundation::OnChooseModelTutorial{TutorialStateEnum::Start});
  tutorial.TryStartChooseModelTutorial();
  w.Run(0.5);
  EXPECT_FALSE(w.Flags().IsChooseModelTutorialDone);
  EXPECT_EQ(w.Starts().size(), 2u) << "the controller's Start and the test's own";
  w.Finish<game::foundation::OnChooseModelTutorial>();
  // This one arrives when choose-model is over and the next step is still in its wait, so it must
  // neither report the step again nor count for the next one.
  w.Finish<game::foundation::OnChooseModelTutorial>();
  EXPECT_TRUE(w.Flags().IsChooseModelTutorialDone);
  EXPECT_EQ(w.Reports(), std::vector<std::string>{"1 model_tap"}) << "reported once";
}

TEST(TutorialController, AFinishFiredWhileStartIsHandledEndsTheStep) {
  // The location screen ends the choose-model step from inside its Start handler when the first model
  // was started already; the chain must go on.
  TutorialWorld w;
  // The Finish reaches the controller while it is still inside its own Fire of Start. A controller
  // that began to listen only after firing would miss it and leave the flag false. The nested
  // signal comes through this handler too, but its state is Finish, so there is no endless
  // recursion.
  w.scene.Bus().Subscribe<game::foundation::OnChooseModelTutorial>([&w](const auto& s) {
    if (s.TutorialState == TutorialStateEnum::Start) w.Finish<game::foundation::OnChooseModelTutorial>();
  });
  w.Make().TryStartChooseModelTutorial();
  // Longer than the two waits in a row, 0.1 s for choose-model and 0.2 s for tapButton.
  w.Run(0.5);
  EXPECT_TRUE(w.Flags().IsChooseModelTutorialDone);
  EXPECT_EQ(w.Starts(), (std::vector<std::string>{"choose", "tapButton"}));
}

TEST(TutorialController, TheMinerStepStartsAtTheRemoteFractionOnceTheFourFirstStepsAreDone) {
  TutorialData chainDone;
  chainDone.IsChooseModelTutorialDone = chainDone.IsTapButtonTutorialDone = chainDone.IsTapScreenTutorialDone =
      chainDone.IsHoldButtonTutorialDone = true;
  // Only the third step is open, and even a progress of 1.0 must not start the miner step then.
  TutorialData oneMissing = chainDone;
  oneMissing.IsTapScreenTutorialDone = false;
  // `reports` are the progress values raised one after another, and `starts` is the state expected
  // after the last of them.
  struct Case {
    const char* name;
    TutorialData flags;
    std::vector<float> reports;
    bool starts;
  };
  // Every ordered comparison with NaN is false, so a test for "at least the fraction" rejects it,
  // whereas a negated "below the fraction" would let it through.
  const float nan = std::nanf("");
  const Case cases[] = {
      {"below the fraction", chainDone, {0.0f, 0.2f, 0.299f}, false},
      {"at the fraction", chainDone, {0.1f, 0.3f}, true},
      {"above it", chainDone, {0.9f}, true},
      {"a step of the chain missing", oneMissing, {0.5f, 1.0f}, false},
      {"not a number", chainDone, {nan}, false},
  };
  for (const Case& c : cases) {
    TutorialWorld w(c.flags);
    // The same float literal as in the table, so the row "at the fraction" compares exactly equal,
    // while 0.299f stays below.
    w.scene.remote.modelPercentForMinerTutorial = 0.3f;
    TutorialController& tutorial = w.Make();
    for (float p : c.reports) w.scene.Game().UpdateLevelProgress.Raise(p);
    // The started state, the free boost and the boost model's tutorial flag have to agree in every
    // row; the done flag stays false because no upgrade is made.
    EXPECT_EQ(tutorial.MinerTutorialStarted(), c.starts) << c.name;
    EXPECT_EQ(w.Boost().HasFreeBoost(), c.starts) << c.name;
    EXPECT_EQ(w.Boost().IsTutorialActive.Value(), c.starts) << c.name;
    EXPECT_FALSE(w.Flags().IsMinerTutorialDone) << c.name;
  }
}

TEST(TutorialController, TheFreeMinerUpgradeEndsTheMinerStepAndLeadsToTheTimeTravelHint) {
  TutorialData flags;
  flags.IsChooseModelTutorialDone = flags.IsTapButtonTutorialDone = flags.IsTapScreenTutorialDone =
      flags.IsHoldButtonTutorialDone = true;
  TutorialWorld w(flags);
  w.scene.remote.modelPercentForMinerTutorial = 0.3f;
  w.scene.remote.timeTravelTutorialDelay = 5;
  TutorialController& tutorial = w.Make();
  // Twice the remote delay of 5 s passes first, which shows that the delay is not counted from
  // Initialize().
  w.Run(10.0);
  EXPECT_TRUE(w.Starts().empty()) << "no time-travel hint before the miner step";
  w.scene.Game().UpdateLevelProgress.Raise(0.4f);
  ASSERT_TRUE(tutorial.MinerTutorialStarted());
  w.scene.Get<game::economy::EconomyController>().BoostTapIncome();  // the free upgrade, as the play screen
  // Read without a frame in between, so the 5 s are measured from the very moment of the upgrade.
  const double upgradedAt = w.Now();
  EXPECT_TRUE(w.Flags().IsMinerTutorialDone);
  EXPECT_FALSE(w.Boost().IsTutorialActive.Value());
  EXPECT_EQ(w.Reports(), std::vector<std::string>{"5 miner_upgrade"});
  // 4.9 s and then 5.1 s in total lie on either side of the delay.
  w.Run(4.9);
  EXPECT_TRUE(w.Starts().empty());
  w.Run(0.2);
  ASSERT_EQ(w.Starts(), std::vector<std::string>{"openTimeTravel"});
  EXPECT_NEAR(w.StartedAt("openTimeTravel") - upgradedAt, 5.0, 0.011);
  w.Finish<game::foundation::OnOpenTimeTravelTutorial>();
  EXPECT_TRUE(w.Flags().IsOpenTimeTravelDone);
  EXPECT_EQ(w.Reports().size(), 1u) << "the time-travel steps are not reported";
}

TEST(TutorialController, APlayerPastTheFirstMinerUpgradeGetsTheMinerFlagWithoutReport) {
  TutorialWorld w;
  // Marks the first miner upgrade as already made. It is set before Make(), and a small progress
  // report follows, so the test does not tell which of the two sets the flag.
  w.scene.Player().economyData.isFirstMinerBoost = false;
  TutorialController& tutorial = w.Make();
  w.scene.Game().UpdateLevelProgress.Raise(0.01f);
  EXPECT_TRUE(w.Flags().IsMinerTutorialDone);
  EXPECT_FALSE(tutorial.MinerTutorialStarted());
  EXPECT_TRUE(w.Reports().empty());
}

TEST(TutorialController, TheTimeTravelHintIsDecidedBeforeItsWait) {
  TutorialData minerDone;
  minerDone.IsMinerTutorialDone = true;
  {
    TutorialWorld w(minerDone);
    w.scene.Player().economyData.hasUsedFreeStage = true;
    // Make() is enough here: the time-travel hint has no try-start call of its own, and
    // Initialize() takes it up when the miner step is already done.
    w.Make();
    w.Run(10.0);
    EXPECT_TRUE(w.Starts().empty()) << "the free stage is used: no hint";
  }
  {
    TutorialWorld w(minerDone);
    w.scene.remote.timeTravelTutorialDelay = 2;
    w.Make();
    // The flag changes 1 s into a wait of 2 s, and the run goes on to 2.5 s. The hint still comes,
    // so the free stage is not checked again when the wait ends.
    w.Run(1.0);
    w.scene.Player().economyData.hasUsedFreeStage = true;  // during the wait
    w.Run(1.5);
    EXPECT_EQ(w.Starts(), std::vector<std::string>{"openTimeTravel"}) << "used during the wait: still shown";
  }
  {
    TutorialData notMiner;
    TutorialWorld w(notMiner);
    // With no delay a hint would appear almost at once, so the silence comes from the open miner
    // step and not from a wait still running.
    w.scene.remote.timeTravelTutorialDelay = 0;
    w.Make();
    w.Run(1.0);
    EXPECT_TRUE(w.Starts().empty()) << "the miner step is not done";
  }
}

TEST(TutorialController, TheTimeTravelWaitIsTheRemoteSecondsInSixtyFourBitsAndNeverBelowZero) {
  struct Case {
    int seconds;
    std::int64_t ms;
  };
  // INT_MAX seconds are 2147483647000 ms, which cut to 32 bits would be -1000 and look like no
  // wait at all; hence the 64-bit expectation. Negative settings are held at 0.
  for (const Case c :
       {Case{5, 5000}, Case{0, 0}, Case{-3, 0}, Case{INT_MAX, std::int64_t{INT_MAX} * 1000}, Case{INT_MIN, 0}}) {
    TutorialData minerDone;
    minerDone.IsMinerTutorialDone = true;
    TutorialWorld w(minerDone);
    w.scene.remote.timeTravelTutorialDelay = c.seconds;
    TutorialController& tutorial = w.Make();
    EXPECT_EQ(tutorial.OpenTimeTravelDelayMs(), c.ms) << c.seconds;
    // Long enough for a wait of 0 to end, yet far below the 5000 ms row, so the number of hints
    // separates the two kinds of row.
    w.Run(0.05);
    EXPECT_EQ(w.Starts().size(), c.ms == 0 ? 1u : 0u) << c.seconds << ": a wait of 0 starts the hint at once";
  }
}

TEST(TutorialController, ClaimingTheTimeTravelRewardSetsBothTimeTravelFlags) {
  TutorialData minerDone;
  minerDone.IsMinerTutorialDone = true;
  TutorialWorld w(minerDone);
  // Keeps the open-time-travel hint out of the part that tests the claim step, which runs for only
  // 0.61 s.
  w.scene.remote.timeTravelTutorialDelay = 60;
  TutorialController& tutorial = w.Make();
  tutorial.TryStartClaimTimeTravelTutorial();
  tutorial.TryStartClaimTimeTravelTutorial();  // shown again while the step waits
  w.Run(0.11);
  tutorial.TryStartClaimTimeTravelTutorial();  // and while it runs
  w.Run(0.5);
  ASSERT_EQ(w.Starts(), std::vector<std::string>{"claimTimeTravel"});
  w.Finish<game::foundation::OnClaimTimeTravelTutorial>();
  EXPECT_TRUE(w.Flags().IsClaimTimeTravelDone);
  // Claiming covers the opening step too, so a player who got there unaided is not shown that hint
  // later.
  EXPECT_TRUE(w.Flags().IsOpenTimeTravelDone);
  // After a restart neither time-travel hint shows again.
  TutorialController second(w.scene.Data(), w.scene.Bus(), w.scene.Get<game::services::GameAnalytics>(), w.scene.Game(),
                            w.Boost(), w.scene.remote, w.scene.Get<game::gameplay::HoldButtonListener>());
  // The first controller is disposed before the second is initialised, so any further hint could
  // only be the second one's. The 120 s run is twice the open hint's delay, enough for it to show
  // if its flag were ignored.
  tutorial.Dispose();
  second.Initialize();
  second.TryStartClaimTimeTravelTutorial();
  w.Run(120.0);
  EXPECT_EQ(w.Starts(), std::vector<std::string>{"claimTimeTravel"});
}

TEST(TutorialController, AnEarlyTwoSecondHoldCompletesTheHoldActionAtOnce) {
  TutorialWorld w;
  TutorialController& tutorial = w.Make();
  auto& bus = w.scene.Bus();
  bus.Fire(game::foundation::BuildButtonHoldSignal{game::foundation::ButtonHoldState::StartHold});
  // Just over the two seconds; the chain has not been started at this point.
  w.Run(2.1);
  bus.Fire(game::foundation::BuildButtonHoldSignal{game::foundation::ButtonHoldState::StopHold});
  EXPECT_TRUE(w.Flags().IsHoldActionComplete);
  EXPECT_EQ(w.Reports(), std::vector<std::string>{"6 hold_action"});
  // Stands in for another long hold: the report must not be sent a second time.
  w.scene.Get<game::gameplay::HoldButtonListener>().HoldAction.Raise();
  EXPECT_EQ(w.Reports().size(), 1u) << "once";
  // The hold-button step still comes in its turn.
  w.Flags().IsChooseModelTutorialDone = w.Flags().IsTapButtonTutorialDone = w.Flags().IsTapScreenTutorialDone = true;
  tutorial.TryStartChooseModelTutorial();
  w.Run(0.2);
  EXPECT_EQ(w.Starts(), std::vector<std::string>{"holdButton"});
  EXPECT_FALSE(w.Flags().IsHoldButtonTutorialDone);
}

TEST(TutorialController, NothingIsLeftAfterDispose) {
  TutorialWorld w;
  auto& game = w.scene.Game();
  auto& hold = w.scene.Get<game::gameplay::HoldButtonListener>();
  const std::size_t progressHandlers = game.UpdateLevelProgress.Count();
  const std::size_t holdHandlers = hold.HoldAction.Count();
  w.Flags().IsMinerTutorialDone = false;
  TutorialController& tutorial = w.Make();
  // Exactly one handler more on each action proves there is something to remove; without this the
  // equal counts after Dispose would prove nothing.
  EXPECT_EQ(game.UpdateLevelProgress.Count(), progressHandlers + 1);
  EXPECT_EQ(hold.HoldAction.Count(), holdHandlers + 1);
  tutorial.TryStartChooseModelTutorial();
  w.Run(0.15);                                 // the choose-model step is started
  tutorial.TryStartClaimTimeTravelTutorial();  // and the claim step waits
  // No frame runs between the claim call and this one, so Dispose meets one started step and one
  // still waiting.
  tutorial.Dispose();
  EXPECT_EQ(game.UpdateLevelProgress.Count(), progressHandlers);
  EXPECT_EQ(hold.HoldAction.Count(), holdHandlers);
  // Both Finish signals and the hold action are sent to the disposed controller, and the 2 s run
  // outlasts the pending claim wait. Flags and reports must stay as they were.
  w.Finish<game::foundation::OnChooseModelTutorial>();
  w.Finish<game::foundation::OnClaimTimeTravelTutorial>();
  hold.HoldAction.Raise();
  w.Run(2.0);
  EXPECT_EQ(w.Starts(), std::vector<std::string>{"choose"}) << "the pending claim wait never resumed";
  EXPECT_FALSE(w.Flags().IsChooseModelTutorialDone);
  EXPECT_FALSE(w.Flags().IsClaimTimeTravelDone);
  EXPECT_FALSE(w.Flags().IsHoldActionComplete);
  EXPECT_TRUE(w.Reports().empty());
  w.tutorial.reset();  // the destructor after Dispose touches nothing
}

}  // namespace
