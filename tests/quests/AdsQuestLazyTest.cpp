// Advertisement quests: the weighted draw (single-precision sums, the closed range's ends), the offers
// available now, a lazy quest standing for its drawn quest, and a draw with nothing to draw from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/MinerBoostModel.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "quests/AdsQuest.h"
#include "quests/AdsQuestLazy.h"
#include "quests/AdsQuestsAvailableService.h"
#include "quests/QuestScene.h"

namespace {

using namespace game::quests;
using questtest::Quest;
using questtest::QuestScene;
using questtest::Source;
using Candidates = std::vector<AdsQuestLazy::Candidate>;

// The process's random source for one test, put back to a seeded one afterwards.
class RandomOverride {
 public:
  explicit RandomOverride(bool high) { platform::core::SetRandom(questtest::FixedRandom(high)); }
  ~RandomOverride() {
    platform::core::SetRandom(std::make_unique<platform::core::Random>(platform::core::Random::SystemSeed()));
  }
};

void SetWeights(QuestScene& s, const std::string& weights) {
  s.provider.values.insert_or_assign("ads_quests_weights", weights);
  s.remote.UpdateFields(true);
}

TEST(AdsQuestLazy, PicksTheFirstCandidateWhoseRunningSumExceedsTheDrawAndTheLastAtTheClosedEnd) {
  const Candidates four = {
      {Source::TimeTravel, 1}, {Source::FortuneWheel, 0}, {Source::ParachuteGift, 2}, {Source::X5, 1}};
  const struct {
    const char* what;
    Candidates candidates;
    float r;
    std::optional<Source> chosen;
  } cases[] = {
      {"r = 0", four, 0.0f, Source::TimeTravel},
      {"below the first boundary", four, 0.999f, Source::TimeTravel},
      {"on a boundary: the next, past a weight of 0", four, 1.0f, Source::ParachuteGift},
      {"on the last inner boundary", four, 3.0f, Source::X5},
      {"r = S", four, 4.0f, Source::X5},
      {"r = S with a weight of 0 last", {{Source::TimeTravel, 1}, {Source::X5, 0}}, 1.0f, Source::TimeTravel},
      {"single-precision sums: 2^24 + 1 is 2^24",
       {{Source::TimeTravel, 1 << 24}, {Source::ParachuteGift, 1}, {Source::X5, 1}},
       16777216.0f,
       Source::X5},
      {"all weights 0", {{Source::TimeTravel, 0}, {Source::X5, 0}}, 0.0f, std::nullopt},
      {"no candidates", {}, 0.0f, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AdsQuestLazy::Pick(c.candidates, c.r), c.chosen);
  }
}

// A lazy quest draws, at its first access, among the offers available then, by weight: with the draw at
// the low end (r = 0) the first candidate, at the high end (r = S) the last one.
TEST(AdsQuestLazy, DrawsAmongTheOffersAvailableNowByWeight) {
  QuestScene s;
  s.Open();
  auto& economy = s.Player().economyData;
  const auto cooldown = [](QuestScene& q) {
    q.Player().economyData.timeTravelStage = 3;
    q.Player().economyData.wheelAdsResetTime = platform::core::GetClock().Now().AddHours(1);
  };
  const struct {
    const char* what;
    std::string weights;
    std::function<void(QuestScene&)> state;
    Source low, high;
  } cases[] = {
      {"all four available", R"({"TimeTravel": 1, "FortuneWheel": 1, "ParachuteGift": 1, "X5": 1})", nullptr,
       Source::TimeTravel, Source::X5},
      {"time travel used up, the wheel on cooldown",
       R"({"TimeTravel": 1, "FortuneWheel": 1, "ParachuteGift": 1, "X5": 1})", cooldown, Source::ParachuteGift,
       Source::X5},
      {"only the parachute gift weighs", R"({"TimeTravel": 0, "FortuneWheel": 0, "ParachuteGift": 3, "X5": 0})",
       nullptr, Source::ParachuteGift, Source::ParachuteGift},
      {"document order", R"({"X5": 2, "TimeTravel": 1})", nullptr, Source::X5, Source::TimeTravel},
      {"an unknown offer is left out", R"({"Lottery": 50, "FortuneWheel": 1})", nullptr, Source::FortuneWheel,
       Source::FortuneWheel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    economy.timeTravelStage = 0;
    economy.wheelAdsResetTime = platform::core::GetClock().Now().AddSeconds(-1);
    if (c.state) c.state(s);
    SetWeights(s, c.weights);
    for (const bool high : {false, true}) {
      RandomOverride random(high);
      AdsQuestLazy lazy(10, 3);
      lazy.ResolveDependencies(s.Context());
      EXPECT_EQ(lazy.generatedQuest, nullptr) << "resolving draws nothing";
      EXPECT_EQ(lazy.TargetPoints(), 1);
      ASSERT_NE(lazy.generatedQuest, nullptr);
      EXPECT_EQ(lazy.generatedQuest->signalSource, high ? c.high : c.low);
      EXPECT_EQ(lazy.generatedQuest->QuestNumber, 3);
      EXPECT_EQ(lazy.generatedQuest->Reward, 10.0);
    }
  }
}

// The lazy quest stands for its drawn quest: texts and points are the drawn one's, completion handlers
// get the drawn quest, and its start reaches the lazy quest's own start handlers once, with the lazy
// quest.
TEST(AdsQuestLazy, StandsForItsDrawnQuestAndTellsItsOwnStartOnce) {
  QuestScene s({{"ads_quests_weights", std::string(R"({"ParachuteGift": 1})")}});
  s.Open();
  AdsQuestLazy lazy(10, 3);
  lazy.ResolveDependencies(s.Context());
  std::vector<Quest*> started;
  lazy.QuestStart.Add([&](Quest& q) { started.push_back(&q); });
  Quest* completedWith = nullptr;
  lazy.AddQuestComplete([&](Quest& q) { completedWith = &q; });
  lazy.StartQuest();
  EXPECT_EQ(started, std::vector<Quest*>{&lazy});
  EXPECT_EQ(lazy.Name(), "Special Delivery");
  EXPECT_EQ(lazy.Description(), "Catch a parachute gift");

  s.Claim(Source::X5);
  EXPECT_EQ(lazy.CurrentPoints(), 0);
  s.Claim(Source::ParachuteGift);
  EXPECT_EQ(lazy.CurrentPoints(), 1);
  EXPECT_TRUE(lazy.IsCompleted());
  EXPECT_EQ(completedWith, lazy.generatedQuest.get());
}

// No offer to draw from ("Something wrong"): contained where the analytics subscribes and where the
// chain starts the quest; the chain is installed and goes on; the quest draws again at its next access,
// and the chain tries again when the remote configuration changes.
TEST(AdsQuestLazy, WithNothingToDrawItStaysUndrawnAndTheChainTriesAgainLater) {
  QuestScene s({{"ads_quests_weights", std::string(R"({"TimeTravel": 5, "X5": 0})")}});
  s.Open();
  s.Player().economyData.timeTravelStage = 3;
  s.Start("M");
  platform::log::LogCapture log;
  s.Start("N");
  EXPECT_TRUE(log.Contains("Something wrong", platform::log::Level::Error));
  ASSERT_EQ(QuestScene::Numbers(s.Current()), (std::vector<int>{1, 2, 3, 4})) << "the chain is installed";
  auto* lazy = dynamic_cast<AdsQuestLazy*>(s.Current()[1].get());
  ASSERT_NE(lazy, nullptr);
  EXPECT_EQ(lazy->generatedQuest, nullptr);

  int told = 0;
  s.Core().QuestCompleted.Add([&] { ++told; });
  s.SetCoins(1e9);
  s.Buy("A", 10);
  log.Clear();
  s.Get<game::economy::MinerBoostModel>().MinerBoosted.Raise();
  EXPECT_EQ(told, 2) << "the miner quest's completion is told though the next quest cannot start";
  EXPECT_TRUE(log.Contains("cannot be started", platform::log::Level::Error));
  EXPECT_EQ(s.Core().CurrentQuest(), lazy);
  EXPECT_EQ(lazy->generatedQuest, nullptr);

  s.ClearReports();
  SetWeights(s, R"({"X5": 1})");
  ASSERT_NE(lazy->generatedQuest, nullptr);
  EXPECT_EQ(lazy->generatedQuest->signalSource, Source::X5);
  EXPECT_EQ(s.Reports(), std::vector<std::string>{"start 3"});
  s.Claim(Source::X5);
  EXPECT_EQ(told, 3);
  EXPECT_EQ(QuestScene::Numbers(s.Current()), (std::vector<int>{4}));
}

TEST(AdsQuestsAvailableService, TellsWhichOffersCanBeTakenNow) {
  QuestScene s;
  s.Open();
  auto& service = s.Get<AdsQuestsAvailableService>();
  auto& economy = s.Player().economyData;
  const auto now = platform::core::GetClock().Now();
  const struct {
    const char* what;
    Source source;
    int stage;
    platform::core::DateTime wheelAdsReset;
    bool available;
  } cases[] = {
      {"the parachute gift, always", Source::ParachuteGift, 3, now.AddHours(1), true},
      {"the five-fold profit, always", Source::X5, 3, now.AddHours(1), true},
      {"time travel below stage 3", Source::TimeTravel, 2, now, true},
      {"time travel at stage 3", Source::TimeTravel, 3, now, false},
      {"the wheel once its advertisement spin is back", Source::FortuneWheel, 0, now.AddSeconds(-1), true},
      {"the wheel on cooldown", Source::FortuneWheel, 0, now.AddSeconds(1), false},
      {"the wheel at the very moment", Source::FortuneWheel, 0, now, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    economy.timeTravelStage = c.stage;
    economy.wheelAdsResetTime = c.wheelAdsReset;
    EXPECT_EQ(service.IsAvailable(c.source), c.available);
  }
  try {
    service.IsAvailable(static_cast<Source>(9));
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown ads quest: 9");
  }
}

}  // namespace
