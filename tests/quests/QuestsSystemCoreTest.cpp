// The quest chain in the Game scene as bound (QuestScene.h): what a first start installs, how the chain
// moves on, what a second model does to it, the boards in turn, restarts, claims, and chains that cannot
// be made.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "economy/MinerBoostModel.h"
#include "platform/core/Log.h"
#include "quests/AdsQuest.h"
#include "quests/AdsQuestLazy.h"
#include "quests/BoostMinerQuest.h"
#include "quests/BuildDetailsQuest.h"
#include "quests/BuildModelQuest.h"
#include "quests/FinishModelQuest.h"
#include "quests/HoldButtonQuest.h"
#include "quests/PlaceNBlocksQuest.h"
#include "quests/QuestScene.h"
#include "quests/UpgradeLevelQuest.h"
#include "support/TestEnvironment.h"

namespace {

using namespace game::quests;
using questtest::Quest;
using questtest::QuestList;
using questtest::QuestScene;
using questtest::Source;
using Numbers = std::vector<int>;

// Chain lists keep the current quest at the back, so position 0 here is the list's last element:
// in a chain of six, fromFront 5 reads list[0]. The cast gives null for a quest of another kind.
// fromFront must be below the list's size, because the unsigned subtraction would otherwise wrap
// to a huge index; check the length before calling this.
template <class Kind>
Kind* As(const QuestList& list, std::size_t fromFront) {
  return dynamic_cast<Kind*>(list[list.size() - 1 - fromFront].get());
}

// Walks the list from the back, so the rewards come out in the order the quests are played and
// line up with the positions As() takes.
std::vector<double> Rewards(const QuestList& list) {
  std::vector<double> rewards;
  for (auto it = list.rbegin(); it != list.rend(); ++it) rewards.push_back((*it)->Reward);
  return rewards;
}

// Raises the model's event directly, without a miner or a purchase. One raise is enough to
// complete a BoostMinerQuest, even one that is not current yet.
void BoostMiner(QuestScene& s) { s.Get<game::economy::MinerBoostModel>().MinerBoosted.Raise(); }

TEST(QuestsSystemCore, TheFirstStartOfTheFirstModelInstallsItsSixQuests) {
  QuestScene s;
  s.Open();
  EXPECT_FALSE(s.Core().HasQuest()) << "no chain before the first start";
  s.Start("M");

  const QuestList& current = s.Current();
  // An ASSERT, because the As() calls below index into the list and need all six quests to be
  // there.
  ASSERT_EQ(QuestScene::Numbers(current), (Numbers{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Rewards(current), (std::vector<double>{2, 3, 3, 5, 5, 10})) << "the remote \"quests_reward_initial\"";
  EXPECT_NE(As<HoldButtonQuest>(current, 0), nullptr);
  auto* details = As<BuildDetailsQuest>(current, 1);
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->questData.DetailId, 3);
  EXPECT_EQ(details->TargetPoints(), 30);
  EXPECT_EQ(details->detailStringId, "D") << "the model's fourth block type";
  EXPECT_NE(As<BoostMinerQuest>(current, 2), nullptr);
  auto* ads = As<AdsQuest>(current, 3);
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->signalSource, Source::TimeTravel);
  auto* half = As<BuildModelQuest>(current, 4);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->modelId, "M");
  // The points of this quest are percent of the model, not details: in the next test 40 of 80
  // details complete it.
  EXPECT_EQ(half->TargetPoints(), 50);
  auto* finish = As<FinishModelQuest>(current, 5);
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->Name(), "Top It Off");

  // Compares addresses: the current quest is the very object at the back of the list, not a copy.
  EXPECT_EQ(s.Core().CurrentQuest(), current.back().get());
  EXPECT_EQ(s.Reports(), std::vector<std::string>{"start 1"}) << "the hold quest is current and started";
  EXPECT_TRUE(s.Completed().empty());
}

// The first chain played through: quests 2 and 3 reach their targets while quest 1 is current; the
// hold hint then moves all three to the claim queue in chain order, with one QuestCompleted; the rest
// follow one by one, and the last leaves no current quest.
TEST(QuestsSystemCore, TheChainMovesOnPassingOverQuestsCompleteAlreadyAndTellsOncePerMove) {
  QuestScene s;
  s.Open();
  s.Start("M");
  s.SetCoins(1e9);
  int told = 0;
  // Counts moves of the chain, not completed quests: the first move below passes three quests and
  // raises the event once.
  s.Core().QuestCompleted.Add([&] { ++told; });

  // Exactly the target of quest 2, which wants 30 of block type D. The coins set above keep the
  // purchase from failing for want of money.
  s.Buy("D", 30);
  BoostMiner(s);
  EXPECT_EQ(told, 0) << "quests behind the current one wait";
  EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{1, 2, 3, 4, 5, 6}));

  s.FinishHoldHint();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(QuestScene::Numbers(s.Completed()), (Numbers{1, 2, 3})) << "the oldest at the front";
  EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{4, 5, 6}));
  // Completion is reported when a quest reaches its target, so 2 and 3 come before 1. Starts are
  // reported when the chain gets to a quest, so 2 and 3 still get theirs as they are passed over,
  // before 4 becomes current.
  EXPECT_EQ(s.Reports(), (std::vector<std::string>{"start 1", "complete 2", "complete 3", "complete 1", "start 2",
                                                   "start 3", "start 4"}));

  // Quest 4 waits for a claim from this source, so one claim completes it and makes the half-model
  // quest current.
  s.Claim(Source::TimeTravel);
  EXPECT_EQ(told, 2);
  // The 30 details of D bought for quest 2 still count towards the model, hence 30 + 10.
  s.Buy("A", 10);  // 40 of 80 details: half the model
  EXPECT_EQ(told, 3);
  EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{6}));
  // Fills the model however its 80 details are split among the types. With 30 of D and 10 of A
  // placed, 40 are left in all, so no single type can need more than 40.
  for (const char* id : {"A", "B", "C", "D", "E"}) s.Buy(id, 40);
  EXPECT_EQ(told, 4);
  EXPECT_FALSE(s.Core().HasQuest());
  EXPECT_EQ(s.Core().CurrentQuest(), nullptr);
  EXPECT_EQ(QuestScene::Numbers(s.Completed()), (Numbers{1, 2, 3, 4, 5, 6}));
}

// A second model's first start: the first chain's unfinished quests go without reward (a complete one
// behind an unfinished one too), the claimable ones stay, and board 0 gives the new chain.
TEST(QuestsSystemCore, ASecondModelDropsTheUnfinishedQuestsAndKeepsTheClaimableOnes) {
  // With a single weight the draw has one possible outcome. That keeps the new chain's
  // advertisement quest off the time-travel source, whose claim at the end must change nothing.
  QuestScene s({{"ads_quests_weights", std::string(R"({"X5": 1})")}});
  s.Open();
  s.Start("M");
  s.FinishHoldHint();
  BoostMiner(s);  // quest 3, behind the unfinished quest 2
  // Added after the hold hint, so the move from quest 1 to quest 2 is not counted and any later
  // count comes from the second model's start.
  int told = 0;
  s.Core().QuestCompleted.Add([&] { ++told; });
  s.ClearReports();

  s.Start("N");
  EXPECT_EQ(s.Player().level, 2);
  EXPECT_EQ(QuestScene::Numbers(s.Completed()), (Numbers{1}));
  const QuestList& current = s.Current();
  // Numbers belong to a chain and begin at 1 again, so the new quest 1 and the claimable old quest
  // 1 exist side by side.
  ASSERT_EQ(QuestScene::Numbers(current), (Numbers{1, 2, 3, 4}));
  EXPECT_EQ(Rewards(current), (std::vector<double>{5, 5, 10, 20})) << "the remote \"quests_reward\"";
  EXPECT_NE(As<PlaceNBlocksQuest>(current, 0), nullptr);
  EXPECT_NE(As<BoostMinerQuest>(current, 1), nullptr);
  EXPECT_NE(As<AdsQuestLazy>(current, 2), nullptr);
  ASSERT_NE(As<FinishModelQuest>(current, 3), nullptr);
  EXPECT_EQ(As<FinishModelQuest>(current, 3)->modelId, "N");
  EXPECT_EQ(s.Reports(), std::vector<std::string>{"start 1"});
  EXPECT_EQ(told, 0) << "a new chain tells nothing";

  // The old chain is gone: its time-travel and half-model quests hear nothing any more.
  s.Claim(Source::TimeTravel);
  s.Game().UpdateLevelProgress.Raise(1.0f);
  EXPECT_EQ(s.Reports(), std::vector<std::string>{"start 1"});
  EXPECT_EQ(told, 0);
}

// The chains after the first take the boards in turn, whatever level a save holds; a board of another
// length numbers its templates from 1 and reads the rewards at their own index.
TEST(QuestsStorage, LaterChainsTakeTheBoardsInTurn) {
  {
    // A model has to be started first: CreateNewQuests needs a current model and makes no chain
    // without one.
    QuestScene s;
    s.Open();
    s.Start("M");
    // The board is (level - 2) modulo the three boards, brought into 0 to 2 for negative values.
    // Level 5 gives 3, so board 0; level 0 gives -2, so board 1; level -7 gives -9, so board 0.
    // INT_MIN is there because level - 2 no longer fits an int; its true remainder is 2.
    const struct {
      int level;
      const char* board;
    } cases[] = {{2, "board 0"}, {3, "board 1"},  {4, "board 2"},      {5, "board 0"},
                 {0, "board 1"}, {-7, "board 0"}, {INT_MIN, "board 2"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.level);
      QuestList chain = s.Storage().CreateNewQuests(c.level);
      ASSERT_EQ(QuestScene::Numbers(chain), (Numbers{1, 2, 3, 4}));
      // The first two quests tell the boards apart, as the last two are of the same kinds on each
      // of them. The "?" stays when no pair matches, so a failure shows that the chain fits no
      // board.
      std::string board = "?";
      if (As<PlaceNBlocksQuest>(chain, 0) && As<BoostMinerQuest>(chain, 1)) board = "board 0";
      if (As<BuildDetailsQuest>(chain, 0) && As<UpgradeLevelQuest>(chain, 1)) board = "board 1";
      if (As<BuildModelQuest>(chain, 0) && As<PlaceNBlocksQuest>(chain, 1)) board = "board 2";
      EXPECT_EQ(board, c.board);
      EXPECT_TRUE(As<AdsQuestLazy>(chain, 2) && As<FinishModelQuest>(chain, 3));
    }
  }
  QuestScene three;
  auto boards = std::make_shared<QuestsBoardsContainer>();
  boards->boards.push_back({{questtest::Template<BoostMinerQuestSO>(), questtest::Template<UpgradeLevelQuestSO>(),
                             questtest::Template<BoostMinerQuestSO>()}});
  three.UseBoards(boards);
  three.Open();
  three.Start("M");
  QuestList chain = three.Storage().CreateNewQuests(2);
  // The three templates take numbers 1 to 3 and the rewards at index 0 to 2, which are 5, 5 and
  // 10. The advertisement and finish quests that close a chain keep their own numbers 3 and 4 with
  // rewards 10 and 20, so number 3 and reward 10 appear twice.
  EXPECT_EQ(QuestScene::Numbers(chain), (Numbers{1, 2, 3, 3, 4}));
  EXPECT_EQ(Rewards(chain), (std::vector<double>{5, 5, 10, 10, 20}));
}

// Only a model's first start makes a chain. Going back to M and then to N must leave N's chain,
// the level and the reports untouched.
TEST(QuestsSystemCore, StartingAModelAgainChangesNothing) {
  QuestScene s;
  s.Open();
  s.Start("M");
  s.Start("N");
  // Keeps addresses rather than numbers: a chain built anew for N would also be numbered 1 to 4
  // and would pass a comparison by number.
  std::vector<const Quest*> before;
  for (const auto& q : s.Current()) before.push_back(q.get());
  s.ClearReports();
  s.Start("M");
  s.Start("N", true);
  std::vector<const Quest*> after;
  for (const auto& q : s.Current()) after.push_back(q.get());
  EXPECT_EQ(after, before);
  EXPECT_EQ(s.Player().level, 2);
  EXPECT_TRUE(s.Reports().empty());
}

// Both lists come back with every quest's points and the drawn offer; the current quest counts on.
TEST(QuestsSystemCore, ARestartRestoresBothListsWithTheirPointsAndTheCurrentQuestCountsOn) {
  // Outlives both scenes, so the second one reads the save the first one wrote. The block below
  // ends the first scene before the second opens.
  testsupport::TempDir root;
  Source drawn{};
  {
    QuestScene s({{"ads_quests_weights", std::string(R"({"ParachuteGift": 1})")}}, root.Path());
    s.Open();
    s.Start("M");
    s.FinishHoldHint();
    s.Start("N");
    s.SetCoins(1e9);
    s.Buy("A", 7);
    ASSERT_EQ(s.Current().back()->CurrentPoints(), 7);
    auto* lazy = As<AdsQuestLazy>(s.Current(), 2);
    ASSERT_TRUE(lazy && lazy->generatedQuest);
    drawn = lazy->generatedQuest->signalSource;
    // Writes the save while the chain is half played: quest 1 waits to be claimed, and the new
    // chain's first quest stands at 7 points.
    s.container.Save();
  }
  // A fresh draw with these weights could only give X5, so finding the earlier source again shows
  // that the offer came from the save.
  QuestScene s({{"ads_quests_weights", std::string(R"({"X5": 1})")}}, root.Path());
  s.Open();
  s.Start("N", true);
  ASSERT_EQ(QuestScene::Numbers(s.Current()), (Numbers{1, 2, 3, 4}));
  EXPECT_EQ(s.Current().back()->CurrentPoints(), 7);
  ASSERT_EQ(QuestScene::Numbers(s.Completed()), (Numbers{1}));
  EXPECT_NE(As<HoldButtonQuest>(s.Completed(), 0), nullptr);
  EXPECT_EQ(s.Completed().back()->CurrentPoints(), 1);
  auto* lazy = As<AdsQuestLazy>(s.Current(), 2);
  ASSERT_TRUE(lazy && lazy->generatedQuest);
  EXPECT_EQ(lazy->generatedQuest->signalSource, drawn) << "kept, though the weights changed";
  EXPECT_EQ(drawn, Source::ParachuteGift);

  // Both lists could look right while the restored quest hears no events. The purchases below show
  // that it is subscribed again and still moves the chain.
  int told = 0;
  s.Core().QuestCompleted.Add([&] { ++told; });
  s.SetCoins(1e9);
  // Blocks of type B add to the 7 of type A, as this quest counts blocks of different types
  // together: 7 + 2 = 9, and one more reaches the target of 10.
  s.Buy("B", 2);
  EXPECT_EQ(s.Current().back()->CurrentPoints(), 9);
  s.Buy("B");
  EXPECT_EQ(told, 1);
  EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{2, 3, 4}));
}

// Two quests complete in two separate moves and are then claimed one at a time. Each claim removes
// the front of the queue.
TEST(QuestsSystemCore, ClaimsTakeTheOldestCompletedQuestFirst) {
  QuestScene s;
  s.Open();
  s.Start("M");
  s.SetCoins(1e9);
  s.FinishHoldHint();
  s.Buy("D", 30);
  ASSERT_EQ(QuestScene::Numbers(s.Core().CompletedQuests()), (Numbers{1, 2}));
  s.Core().HandleCompletedQuest();
  EXPECT_EQ(QuestScene::Numbers(s.Core().CompletedQuests()), (Numbers{2}));
  s.Core().HandleCompletedQuest();
  EXPECT_TRUE(s.Core().CompletedQuests().empty());
  // Capturing starts only now, with the queue already empty, so the warning can come from no claim
  // but the third. Claiming with nothing to claim is allowed and only logs.
  platform::log::LogCapture log;
  s.Core().HandleCompletedQuest();
  EXPECT_TRUE(log.Contains("no completed quest", platform::log::Level::Warning));
  EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{3, 4, 5, 6})) << "claims leave the chain alone";
}

// A new chain that cannot be made is logged; the old chain stays as it was and keeps moving on.
TEST(QuestsSystemCore, AChainThatCannotBeMadeLeavesTheOldChainCurrentAndListenedTo) {
  // Puts the templates on a single board, so any level past the first chain has to use them.
  const auto boardOf = [](std::vector<std::shared_ptr<const QuestSO>> templates) {
    auto boards = std::make_shared<QuestsBoardsContainer>();
    boards->boards.push_back({std::move(templates)});
    return boards;
  };
  const auto miner = [] { return questtest::Template<BoostMinerQuestSO>(); };
  // Each row gives the boards, or takes the current model away, and names the error expected. In
  // the row with too many templates, five of them need the rewards at index 0 to 4, while
  // "quests_reward" ends at index 3.
  const struct {
    const char* what;
    std::shared_ptr<QuestsBoardsContainer> boards;
    bool noCurrentModel;
    const char* logged;
  } cases[] = {
      {"no boards", std::make_shared<QuestsBoardsContainer>(), false, "there are no quest boards"},
      {"a template of no known kind", boardOf({miner(), std::make_shared<QuestSO>("?")}), false, "Unknown Quest SO"},
      {"no template at all", boardOf({nullptr}), false, "Unknown Quest SO"},
      {"more templates than rewards", boardOf({miner(), miner(), miner(), miner(), miner()}), false,
       "\"quests_reward\" has 4 rewards, reward 4 is needed"},
      {"no current model", questtest::TestBoards(), true, "no current model"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QuestScene s;
    // Set before Open, yet the start of M succeeds in every case: the first chain does not come
    // from the boards, so even an empty container leaves an old chain to keep.
    s.UseBoards(c.boards);
    s.Open();
    s.Start("M");
    std::vector<const Quest*> before;
    for (const auto& q : s.Current()) before.push_back(q.get());
    platform::log::LogCapture log;
    if (c.noCurrentModel) {
      // The state is changed first, while there is still a current model to ask for. "Gone" then
      // names no model, and level 2 asks for a chain from the boards. The event is raised by hand,
      // since starting a model would make it current.
      s.Data().CurrentModelProgress().state = game::gameplay::ModelState::Unlocked;
      s.Player().lastLevelId = "Gone";
      s.Player().level = 2;
      s.Game().FirstLevelStart.Raise();
    } else {
      s.Start("N");
    }
    EXPECT_TRUE(log.Contains(c.logged, platform::log::Level::Error));
    std::vector<const Quest*> after;
    for (const auto& q : s.Current()) after.push_back(q.get());
    EXPECT_EQ(after, before);
    // An unchanged list is not enough: a failed start could still have cut the old quests off from
    // their events. Finishing the hold hint shows that quest 1 hears its event and the chain
    // moves.
    int told = 0;
    s.Core().QuestCompleted.Add([&] { ++told; });
    s.FinishHoldHint();
    EXPECT_EQ(told, 1) << "the old chain's current quest is still listened to";
    EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{2, 3, 4, 5, 6}));
  }
}

// Lists a file holds as null become empty lists; a chain restored while no model is current waits
// unresolved (its quests count nothing, its advertisement quest draws nothing) until a first start
// replaces it.
TEST(QuestsStorage, NullListsAndAChainWithoutACurrentModelDoNotStopTheStart) {
  {
    testsupport::TempDir root;
    ASSERT_TRUE(platform::core::WriteTextFile(root.Path() / "Saves" / "PlayerData.sav",
                                              R"({"questsData": {"currentQuests": null, "completedQuests": null}})"));
    QuestScene s({}, root.Path());
    s.Open();
    // The lists are held through pointers, and the null values in the file must not leave those
    // pointers null after loading.
    EXPECT_TRUE(s.Player().questsData.currentQuests && s.Player().questsData.completedQuests);
    s.Start("M");
    EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{1, 2, 3, 4, 5, 6}));
  }
  testsupport::TempDir root;
  const std::string k = "Game.Quests.QuestsImplementation.";
  const std::string list = "Std.Collections.List[[Game.Quests.QuestsImplementation.Quest, MorvellBuilder]], Std";
  // The saved list has quest 2 first and quest 1 last, as the current quest belongs at the back.
  // The save names no model, which leaves the restored chain without one.
  ASSERT_TRUE(platform::core::WriteTextFile(
      root.Path() / "Saves" / "PlayerData.sav",
      R"({"level": 1, "questsData": {"currentQuests": {"$type": ")" + list + R"(", "$values": [{"$type": ")" + k +
          R"(AdsQuests.AdsQuestLazy, MorvellBuilder", "QuestNumber": 2, "Reward": 5.0}, {"$type": ")" + k +
          R"(HoldButtonQuest, MorvellBuilder", "CurrentPoints": 0, "QuestNumber": 1, "Reward": 2.0}]}}})"));
  QuestScene s({}, root.Path());
  s.Open();
  ASSERT_EQ(s.Data().CurrentLevel(), nullptr);
  ASSERT_EQ(QuestScene::Numbers(s.Current()), (Numbers{1, 2}));
  s.FinishHoldHint();
  EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{1, 2})) << "unresolved, the hold quest counts nothing";
  auto* lazy = As<AdsQuestLazy>(s.Current(), 1);
  ASSERT_NE(lazy, nullptr);
  // The name comes from the drawn offer, so it stays empty as long as nothing has been drawn.
  EXPECT_EQ(lazy->Name(), "");
  EXPECT_EQ(lazy->generatedQuest, nullptr);
  // The save holds level 1 and this first start raises it to 2, so the new chain is one of four
  // quests from the boards, not the first chain of six.
  s.Start("N");
  EXPECT_EQ(QuestScene::Numbers(s.Current()), (Numbers{1, 2, 3, 4})) << "the first start's chain replaces it";
}

}  // namespace
