// The quest reports: their parameters, their order around a completion (which depends on who listened
// first), the lazy advertisement quest's report, and silence once a chain is replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/MinerBoostModel.h"
#include "quests/QuestScene.h"
#include "support/TestEnvironment.h"

namespace {

using questtest::QuestScene;
using questtest::Source;
using Reports = std::vector<std::string>;

struct Report {
  std::string name;
  int number = -1;
  std::string id;
  float percent = -1;
};

std::vector<Report> Sent(const QuestScene& s) {
  std::vector<Report> out;
  for (const auto& e : s.analyticsService.events) {
    if (e.name != "game_quest_start" && e.name != "game_quest_complete") continue;
    Report r;
    r.name = e.name;
    if (const auto* v = e.params.Find("quest_number")) r.number = std::get<std::int32_t>(*v);
    if (const auto* v = e.params.Find("quest_id")) r.id = std::get<std::string>(*v);
    if (const auto* v = e.params.Find("prc_model")) r.percent = std::get<float>(*v);
    out.push_back(r);
  }
  return out;
}

// A chain installed in this run: the analytics listened to every quest before the chain core did, so a
// completion is reported before the start of the next quest. Once the chain is replaced, its quests are
// never reported again.
TEST(QuestsAnalyticTracker, AChainInstalledThisRunReportsEachCompletionBeforeTheNextStart) {
  QuestScene s({{"ads_quests_weights", std::string(R"({"X5": 1})")}});
  s.Open();
  s.Start("M");
  s.SetCoins(1e9);
  s.Buy("A", 8);  // 10 % of the model
  s.FinishHoldHint();
  EXPECT_EQ(s.Reports(), (Reports{"start 1", "complete 1", "start 2"}));
  const std::vector<Report> sent = Sent(s);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].name, "game_quest_complete");
  EXPECT_EQ(sent[1].id, "Hold Button");
  EXPECT_FLOAT_EQ(sent[1].percent, 0.1f) << "the current model's built share";
  EXPECT_EQ(sent[2].id, "Something is missing, but what?");
  EXPECT_FLOAT_EQ(sent[0].percent, 0.0f);

  s.Start("N");
  s.ClearReports();
  s.Claim(Source::TimeTravel);               // the dropped chain's advertisement quest
  s.Game().UpdateLevelProgress.Raise(1.0f);  // and its half-model quest
  EXPECT_TRUE(s.Reports().empty());
}

// The quest current at launch: the chain core listened to it first (it initialises before the
// analytics), so the next quest's start is reported before this quest's completion; its own start was
// reported in the earlier run and is not reported again.
TEST(QuestsAnalyticTracker, TheQuestCurrentAtLaunchReportsTheNextStartBeforeItsCompletion) {
  testsupport::TempDir root;
  {
    QuestScene s({}, root.Path());
    s.Open();
    s.Start("M");
    EXPECT_EQ(s.Reports(), Reports{"start 1"});
    s.container.Save();
  }
  QuestScene s({}, root.Path());
  s.Open();
  s.Start("M", true);
  EXPECT_TRUE(s.Reports().empty());
  s.FinishHoldHint();
  EXPECT_EQ(s.Reports(), (Reports{"start 2", "complete 1"}));
  s.SetCoins(1e9);
  s.Buy("D", 30);
  EXPECT_EQ(s.Reports(), (Reports{"start 2", "complete 1", "complete 2", "start 3"})) << "later quests as usual";
}

// The lazy advertisement quest reports its own number with the name of the quest it stands for.
TEST(QuestsAnalyticTracker, TheLazyQuestReportsItsNumberWithTheDrawnQuestsName) {
  QuestScene s({{"ads_quests_weights", std::string(R"({"X5": 1})")}});
  s.Open();
  s.Start("M");
  s.Start("N");
  s.SetCoins(1e9);
  s.Buy("A", 10);
  s.ClearReports();
  s.Get<game::economy::MinerBoostModel>().MinerBoosted.Raise();
  s.Claim(Source::X5);
  EXPECT_EQ(s.Reports(), (Reports{"complete 2", "start 3", "complete 3", "start 4"}));
  const std::vector<Report> sent = Sent(s);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[1].id, "Big Profit");
  EXPECT_EQ(sent[2].id, "Big Profit");
  EXPECT_EQ(sent[3].id, "Barn Raiser");
}

}  // namespace
