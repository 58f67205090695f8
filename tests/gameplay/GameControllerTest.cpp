// The level flow on small fixture models in the Game scene as the game binds it (LevelScene.h).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/MinerLevelModel.h"
#include "economy/balance/BalanceProvider.h"
#include "foundation/DoubleExtension.h"
#include "gameplay/DetailView.h"
#include "gameplay/LevelScene.h"
#include "gameplay/camera/CameraView.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/view/GameView.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"

namespace {

using game::gameplay::BlockIndexes;
using game::gameplay::ModelState;
using leveltest::LevelScene;
using modeltest::BlockSpec;
using Events = std::vector<std::string>;

template <class T>
T Param(const platform::core::ParamMap& params, std::string_view key) {
  const platform::core::ParamValue* value = params.Find(key);
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T{};
}

// Buying the last detail runs the whole road in its order and finishes the model.
TEST(GameController, ACompletingPurchaseRunsTheRoadInOrderAndFinishesTheModel) {
  LevelScene s({{"M", {BlockSpec("A", 2), BlockSpec("B", 1)}}});
  s.Open();
  s.Start("M");
  s.SetCoins(1000);
  auto& game = s.Game();
  Events events;
  game.BlockPlaced().Add([&](std::string id, BlockIndexes b) {
    events.push_back("BlockPlaced " + id + " " + std::to_string(b.currentBlockIndex) + "/" +
                     std::to_string(b.allBlockCount));
  });
  game.UpdateLevelProgress.Add([&](float f) { events.push_back("UpdateLevelProgress " + std::to_string(f)); });
  s.Data().LevelFinished.Add([&] {
    events.push_back("LevelFinished, complete reported " +
                     std::to_string(s.analyticsService.Named("game_complete_level").size()));
  });
  game.ModelFinished.Add([&] { events.push_back("ModelFinished"); });
  const double threshold = s.Get<game::economy::MinerLevelModel>().RequiredIdleProfit();

  s.Buy("A", 2);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3], "UpdateLevelProgress " + std::to_string(2.0f / 3.0f));
  s.Run(0.2);  // haptic ticks come at most ten a second
  const double incomeBefore = s.Player().economyData.totalIdleIncome;
  const double coinsBefore = s.Coins();
  const std::size_t pulsesBefore = s.haptics.Pulses().size();
  events.clear();

  s.Buy("B");
  const Events expected = {"BlockPlaced B 1/1", "UpdateLevelProgress " + std::to_string(1.0f),
                           "LevelFinished, complete reported 1", "ModelFinished"};
  EXPECT_EQ(events, expected);
  EXPECT_LT(s.Coins(), coinsBefore) << "paid";
  EXPECT_GT(s.Player().economyData.totalIdleIncome, incomeBefore) << "the income was recomputed";
  EXPECT_EQ(s.Data().CurrentModelProgress().state, ModelState::Finished);
  EXPECT_DOUBLE_EQ(s.Get<game::economy::MinerLevelModel>().RequiredIdleProfit(), threshold * 1.5)
      << "the miner was told";
  auto& view = s.Get<game::gameplay::GameView>();
  EXPECT_TRUE(view.confetti->IsPlaying());
  EXPECT_TRUE(view.uiConfetti->IsPlaying());
  EXPECT_EQ(s.ShownDetails("B"), 1);
  EXPECT_TRUE(s.Get<game::gameplay::CameraView>().IsFocusing()) << "the camera moves to the detail";
  EXPECT_EQ(s.haptics.Pulses().size(), pulsesBefore + 1) << "a light tick";

  // The confetti and its sounds end 10 s later; the model stays shown.
  s.Run(9.8);
  EXPECT_TRUE(view.confetti->IsPlaying());
  s.Run(0.3);
  EXPECT_FALSE(view.confetti->IsPlaying());
  EXPECT_EQ(s.sound.PlaybacksOf("confetti_3").size(), 1u);
  EXPECT_TRUE(s.Shown() != nullptr);
}

// A finished model started again shows all its details and reports its fraction, but does not finish
// a second time; the first start of a model is reported once, 100 ms after FinishLoading.
TEST(GameController, StartsReportTheFirstStartOnceAndDoNotFinishAFinishedModelAgain) {
  LevelScene s({{"M", {BlockSpec("A", 3)}}, {"N", {BlockSpec("C", 2)}}});
  s.Open();
  auto& game = s.Game();
  Events events;
  game.StartLoading.Add([&] { events.push_back("StartLoading"); });
  game.FinishLoading.Add([&] { events.push_back("FinishLoading"); });
  game.FirstLevelStart.Add([&] { events.push_back("FirstLevelStart level " + std::to_string(s.Player().level)); });
  game.UpdateLevelProgress.Add([&](float f) { events.push_back("UpdateLevelProgress " + std::to_string(f)); });
  game.ModelFinished.Add([&] { events.push_back("ModelFinished"); });

  auto task = game.StartLevel("M", false);
  EXPECT_EQ(events, Events{"StartLoading"}) << "FinishLoading never comes within the call";
  double finishedAt = -1;
  game.FinishLoading.Add([&] { finishedAt = platform::core::GetClock().TimeSinceStart(); });
  double firstAt = -1;
  game.FirstLevelStart.Add([&] { firstAt = platform::core::GetClock().TimeSinceStart(); });
  s.RunUntilDone(task);
  EXPECT_EQ(events,
            (Events{"StartLoading", "UpdateLevelProgress 0.000000", "FinishLoading", "FirstLevelStart level 1"}));
  EXPECT_NEAR(firstAt - finishedAt, 0.1, 1.0 / 60.0 + 1e-6);
  EXPECT_EQ(s.analyticsService.Named("game_start_level").size(), 1u);
  EXPECT_EQ(*s.Player().lastLevelId, "M");

  s.SetCoins(1000);
  s.Buy("A", 3);
  EXPECT_EQ(events.back(), "ModelFinished");

  // Another model, then the finished one again: shown whole, its fraction reported 200 ms after the
  // launch start, no second finish, no second first-start report.
  s.Start("N");
  EXPECT_EQ(s.ShownDetails("C"), 0);
  EXPECT_EQ(s.ShownDetails("A"), -1) << "M's instance is gone";
  events.clear();
  auto again = game.StartLevel("M", true);
  s.RunUntilDone(again);
  EXPECT_EQ(events, (Events{"StartLoading", "FinishLoading"}));
  s.Run(0.25);
  EXPECT_EQ(events, (Events{"StartLoading", "FinishLoading", "UpdateLevelProgress 1.000000"}));
  EXPECT_EQ(s.ShownDetails("A"), 3);
  EXPECT_EQ(s.analyticsService.Named("game_start_level").size(), 2u) << "M and N once each";
  EXPECT_EQ(s.analyticsService.Named("game_complete_level").size(), 1u);
  EXPECT_EQ(s.Player().level, 2);
}

// Details owned at start are shown at their places without fly-in, flagged static, complete ranges
// merged at once, and the camera ends on the last one shown.
TEST(GameController, SavedDetailsAreShownAtStartWithCompleteRangesMerged) {
  LevelScene s({{"M", {BlockSpec("A", 12, "#FF0000", {{0, 4}, {5, 9}}), BlockSpec("B", 4)}}});
  s.Open();
  s.Start("M");
  s.SetCoins(1e6);
  s.Buy("A", 7);
  s.Buy("B", 3);
  s.Run(1.0);  // the camera ends its focus on the last one bought
  s.Start("M");
  game::gameplay::ModelView* view = s.Shown();
  ASSERT_NE(view, nullptr);
  auto* a = view->FindBlock("A");
  const auto& ranges = *a->OptimizationDataList();
  EXPECT_TRUE(ranges[0].IsOptimized());
  EXPECT_TRUE(ranges[0].OptimizedObject()->ActiveSelf());
  EXPECT_FALSE(ranges[1].IsOptimized());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(a->Details()[i]->GetGameObject().ActiveSelf()) << i;
  for (int i = 5; i < 7; ++i) {
    EXPECT_TRUE(a->Details()[i]->GetGameObject().ActiveSelf()) << i;
    EXPECT_TRUE(a->Details()[i]->GetGameObject().IsStatic()) << i;
  }
  EXPECT_EQ(s.ShownDetails("B"), 3);
  EXPECT_EQ(s.Data().CurrentModelProgress().currentLevelBlocksCount, 10) << "recounted on every start";
  // Block type 1 lays its details in row 1: the last shown, B's third, sits there.
  auto& camera = s.Get<game::gameplay::CameraView>();
  const glm::vec3 last = view->FindBlock("B")->Details()[2]->GetTransform().Position();
  EXPECT_FALSE(camera.IsFocusing()) << "a focus at load takes place at once";
  EXPECT_NEAR(camera.mainCameraParent->Position().y, std::clamp(last.y + camera.heightOffset, camera.minH, camera.maxH),
              1e-4f);
}

// A purchase is refused, and nothing is taken, unless a model is shown, the type is in it, it has a
// detail left and the coins are strictly above the cost.
TEST(GameController, RefusedPurchasesTakeNothing) {
  LevelScene s({{"M", {BlockSpec("A", 2), BlockSpec("B", 1)}}});
  s.Open();
  platform::log::LogCapture log;
  int placed = 0;
  s.Game().BlockPlaced().Add([&](std::string, BlockIndexes) { ++placed; });

  s.SetCoins(1000);
  s.Buy("A");
  EXPECT_EQ(s.Coins(), 1000.0) << "no model is shown yet";
  s.Start("M");
  const double cost = s.Get<game::economy::EconomyController>().GetCost("A");
  struct Case {
    const char* name;
    std::string id;
    double coins;
    const char* logged;
  };
  s.SetCoins(1000);
  s.Buy("B");  // B is complete from here on
  const double afterB = s.Coins();
  const Case cases[] = {
      {"coins equal to the cost", "A", cost, "NotEnoughMoney!"},
      {"coins below the cost", "A", cost - 1, "NotEnoughMoney!"},
      {"a type the model does not have", "Z", 1000, "no block type Z"},
      {"a complete type", "B", afterB, "Out Of Range Block Index: B. Index: 1"},
  };
  for (const Case& c : cases) {
    s.SetCoins(c.coins);
    log.Clear();
    const int before = placed;
    s.Buy(c.id);
    EXPECT_EQ(s.Coins(), c.coins) << c.name;
    EXPECT_EQ(placed, before) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
  EXPECT_EQ(s.Indexes("A").currentBlockIndex, 0);
  EXPECT_EQ(s.Indexes("B").currentBlockIndex, 1);

  s.SetCoins(cost + 1);
  s.Buy("A");
  EXPECT_EQ(s.Coins(), 1.0) << "one coin more buys it and leaves one";
  EXPECT_EQ(s.Indexes("A").currentBlockIndex, 1);
}

// "game_upgrade_item" on the 30th detail of a type and on its last, with the summed cost of up to
// five indexes counted down from the new count, stopping after a multiple of 5.
TEST(GameController, UpgradeReportsComeOnTheThirtiethAndTheLastDetail) {
  LevelScene s({{"M", {BlockSpec("B", 47)}}});
  s.Open();
  s.Start("M");
  s.SetCoins(1e12);
  auto& balance = s.Get<game::economy::BalanceProvider>();
  auto cost = [&](std::vector<int> indexes) {
    double sum = 0;
    for (int i : indexes) sum += balance.CalculateCost("M", "B", i, 47, s.Player().economyData.finishedIncome);
    return game::foundation::DoubleExtension::AbbreviateNumber(sum);
  };
  const std::string at30 = cost({30, 29, 28, 27, 26});
  const std::string at47 = cost({47, 46});
  s.Buy("B", 31);
  auto reports = s.analyticsService.Named("game_upgrade_item");
  ASSERT_EQ(reports.size(), 1u) << "the 31st reports nothing";
  EXPECT_EQ(reports[0].params,
            (platform::core::ParamMap{{"coins_minus", at30}, {"upgrade_level", 30}, {"upgrade_name", "B"}}));
  s.Buy("B", 16);
  reports = s.analyticsService.Named("game_upgrade_item");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].params,
            (platform::core::ParamMap{{"coins_minus", at47}, {"upgrade_level", 47}, {"upgrade_name", "B"}}));
}

// "game_fps_track": a mark each time the build fraction has grown by 10 points, one mark a purchase,
// in single precision (the seventh of ten details makes 70 points, not 69).
TEST(GameController, FrameRateReportsFollowTheBuildFractionByTenths) {
  {
    LevelScene s({{"M", {BlockSpec("A", 100)}}});
    s.Open();
    s.Start("M");
    s.SetCoins(1e12);
    s.Buy("A", 5);
    s.Data().CurrentModelProgress().currentLevelBlocksCount = 26;  // 0.05 jumps to 0.27 with the next one
    s.Buy("A");
    auto reports = s.analyticsService.Named("game_fps_track");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Param<float>(reports[0].params, "prc_model"), 0.1f);
    EXPECT_EQ(Param<std::int32_t>(reports[0].params, "steps_all"), 1);
    EXPECT_EQ(Param<std::int32_t>(reports[0].params, "steps_done"), 0);
    EXPECT_GT(Param<std::int32_t>(reports[0].params, "fps"), 0);
    s.Buy("A");
    reports = s.analyticsService.Named("game_fps_track");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(Param<float>(reports[1].params, "prc_model"), 0.2f);
    s.Buy("A");  // 0.29
    EXPECT_EQ(s.analyticsService.Named("game_fps_track").size(), 2u);
    s.Buy("A");  // 0.30
    EXPECT_EQ(s.analyticsService.Named("game_fps_track").size(), 3u);
  }
  LevelScene s({{"M", {BlockSpec("A", 10)}}});
  s.Open();
  s.Start("M");
  s.SetCoins(1e12);
  s.Buy("A", 10);
  const auto reports = s.analyticsService.Named("game_fps_track");
  ASSERT_EQ(reports.size(), 10u) << "every tenth of the model is a report";
  for (int i = 0; i < 10; ++i)
    EXPECT_FLOAT_EQ(Param<float>(reports[i].params, "prc_model"), static_cast<float>(i + 1) / 10.0f) << i;
}

// A merge pass runs on the first frame 5 s after the previous one at which a detail was bought since;
// a range whose last detail is at position 9 merges once 10 are placed.
TEST(GameController, CompleteRangesMergeAtMostEveryFiveSeconds) {
  LevelScene s({{"M", {BlockSpec("A", 20, "#FF0000", {{0, 9}, {10, 19}})}}});
  s.Open();
  s.Start("M");
  s.SetCoins(1e9);
  const auto& ranges = *s.Shown()->FindBlock("A")->OptimizationDataList();

  s.Run(6.0);  // nothing bought: no pass, the time keeps growing
  s.Buy("A", 9);
  s.Frame();
  EXPECT_FALSE(ranges[0].IsOptimized()) << "position 9 is not placed yet";
  s.Buy("A");  // the 10th, just after a pass
  s.Run(4.8);
  EXPECT_FALSE(ranges[0].IsOptimized());
  s.Run(0.3);
  EXPECT_TRUE(ranges[0].IsOptimized()) << "merged 5 s after the previous pass";
  EXPECT_FALSE(s.Shown()->FindBlock("A")->Details()[9]->GetGameObject().ActiveSelf());

  s.Run(60.0);
  s.Buy("A", 10);
  s.Frame();
  EXPECT_TRUE(ranges[1].IsOptimized()) << "after a minute without purchases the next one merges on the next frame";
}

TEST(LevelController, BothOperationsAreNotBuiltYet) {
  LevelScene s({{"M", {BlockSpec("A", 1)}}});
  s.Open();
  platform::log::LogCapture log;
  auto& level = s.Get<game::gameplay::LevelController>();
  level.ContinueLevel();
  level.RestartLevel();
  EXPECT_EQ(log.Count(platform::log::Level::Error), 2);
  EXPECT_TRUE(log.Contains("Please implement it!", platform::log::Level::Error));
}

}  // namespace
