// The three claims: what they pay into the wallet and what they record, once.
#include <gtest/gtest.h>

#include <limits>

#include "QuestTestSupport.h"
#include "common_modules/quests/AchievementDataProvider.h"
#include "common_modules/quests/ClaimCommands.h"
#include "common_modules/quests/CurrencyMappers.h"
#include "common_modules/quests/DailyQuestsDataProvider.h"
#include "common_modules/quests/QuestSaveData.h"
#include "platform/core/Log.h"

namespace queststest {
namespace {

// Runs the three claim commands against a real save container and wallet, with settings built in
// the constructor. Each test writes the saved records straight into the container, executes a
// command, then reads both the wallet and the records. A command takes the reward or task it is
// given, checks it against the saved state through a data provider, and pays through the content
// mapper, which picks a currency mapper by the reward type. Both sides are checked because a claim
// has to leave them in step, and a repeated claim must find the record of the first one.
class ClaimCommandsTest : public ::testing::Test {
 protected:
  ClaimCommandsTest() {
    // The constructor body runs after all member initializers, so the providers and commands are
    // built while the container has no records and the settings are empty. The tests rely on them
    // looking both up when a claim runs.
    saves.container.RegisterSaveable(std::make_unique<AchievementsData>())
        .RegisterSaveable(std::make_unique<DailyQuestData>());
    daily.Categories = {
        Category(1, {{1, Task(11, EventType::TestType, {3})}, {1, Task(12, EventType::TestType, {3})}})};
    // Valid steps are 0 to 2. Coins appear twice, so the step and not the reward type tells the
    // first offer from the third.
    daily.ExtraReward = {{"coins", 100}, {"keys", 2}, {"coins", 300}};
  }

  double Coins() { return saves.profile.GetCurrencyCount("coins"); }
  double Keys() { return saves.profile.GetCurrencyCount("keys"); }
  AchievementsData::Map& Achievements() { return saves.container.GetData<AchievementsData>().Achievements; }
  DailyQuestData& Daily() { return saves.container.GetData<DailyQuestData>(); }

  // Members are built in this order: the wallet and settings come first because the mappers,
  // providers and commands below are constructed from them.
  Saves saves;
  DailyQuestsConfig daily;
  GoldCurrencyMapper gold{saves.profile};
  KeysCurrencyMapper keys{saves.profile};
  CurrencyMappersContainer mappers{keys, gold};
  CurrencyContentMapper content{mappers};
  AchievementDataProvider achievementData{saves.container};
  DailyQuestsDataProvider dailyData{saves.container, daily};
  ClaimAchievementRewardCommand claimAchievement{achievementData, content};
  ClaimDailyQuestRewardCommand claimDaily{dailyData, content};
  ClaimExtraRewardCommand claimExtra{dailyData, content};
};

TEST_F(ClaimCommandsTest, AnAchievementStagePaysItsRewardAndStartsTheNextFromZero) {
  // Targets and rewards are matched by stage index: stage 0 needs 10 and pays 50 coins, stage 1
  // needs 20 and pays 3 keys.
  const TaskData task = Task(1, EventType::TestType, {10, 20}, {{"coins", 50}, {"keys", 3}});
  // The first number is Value and the last is Stage. 13 is 3 above the target, so a claim that
  // carried the rest over would leave 3 instead of 0.
  Achievements()[1] = AchievementData{13, 0, 0};
  claimAchievement.Execute(task, nullptr, nullptr);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Achievements()[1].Value, 0) << "progress beyond the target is not carried over";
  EXPECT_EQ(Achievements()[1].Stage, 1);
  Achievements()[1].Value = 20;
  claimAchievement.Execute(task, nullptr, nullptr);
  EXPECT_EQ(Keys(), 3);
  EXPECT_EQ(Achievements()[1].Stage, 2);
}

// Claims that cannot pay: nothing is recorded and the wallet is untouched.
TEST_F(ClaimCommandsTest, AnAchievementClaimThatCannotPayRecordsNothing) {
  // The "every stage claimed" case has three rewards for two targets, so a reward does exist at
  // index 2 and the claim must be refused for want of a target.
  const struct {
    const char* name;
    std::vector<RewardData> rewards;
    int stage;
    const char* error;  // thrown; null: logged only
  } cases[] = {
      {"unknown reward type", {{"gems", 5}, {"coins", 5}}, 0, "not found mapper from : gems"},
      {"stage past the rewards", {{"coins", 5}}, 1, nullptr},
      {"every stage claimed", {{"coins", 5}, {"coins", 6}, {"coins", 7}}, 2, nullptr},
      {"negative stage from a file", {{"coins", 5}, {"coins", 6}}, -1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TaskData task = Task(1, EventType::TestType, {10, 20}, c.rewards);
    // 25 is above both targets, so no case is refused for lack of progress.
    Achievements()[1] = AchievementData{25, 0, c.stage};
    platform::log::LogCapture log;
    if (c.error) {
      try {
        claimAchievement.Execute(task, nullptr, nullptr);
        // A non-fatal failure, so the record and wallet checks after the branch still run for this
        // case.
        ADD_FAILURE() << "should throw";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), c.error);
      }
    } else {
      claimAchievement.Execute(task, nullptr, nullptr);
      EXPECT_TRUE(log.Contains("nothing to claim", platform::log::Level::Error));
    }
    // Holds for the throwing case too, so the reward type has to be resolved before the stage
    // moves.
    EXPECT_EQ(Achievements()[1].Stage, c.stage);
    EXPECT_EQ(Achievements()[1].Value, 25);
    EXPECT_EQ(Coins(), 0);
  }
  try {
    claimAchievement.Execute(Task(7, EventType::TestType, {1}), nullptr, nullptr);
    FAIL() << "no saved record";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Not found saved data from achievement 7");
  }
}

TEST_F(ClaimCommandsTest, ADailyRewardIsPaidOncePerActiveQuest) {
  // Progress 3 meets the target of task 11, and false means its reward has not been taken yet.
  Daily().ActiveQuests = {{11, QuestData{3, false}}};
  const TaskData& active = daily.GetTaskById(11);
  claimDaily.Execute(active, nullptr, nullptr);
  // The first claim set GettingReward, so this one adds nothing: 10 coins, not 20.
  claimDaily.Execute(active, nullptr, nullptr);
  EXPECT_EQ(Coins(), 10);
  EXPECT_TRUE(Daily().ActiveQuests[0].second.GettingReward);

  // A row of a period that has ended: its quest is no longer active.
  claimDaily.Execute(daily.GetTaskById(12), nullptr, nullptr);
  EXPECT_EQ(Coins(), 10);

  // An unknown type fails before the quest is marked.
  TaskData gems = daily.GetTaskById(12);
  // Changes a copy, so the settings keep their reward; the id is still 12 and matches the quest
  // made active below.
  gems.RewardData[0].Type = "gems";
  Daily().ActiveQuests.emplace_back(12, QuestData{3, false});
  EXPECT_THROW(claimDaily.Execute(gems, nullptr, nullptr), std::runtime_error);
  EXPECT_FALSE(Daily().ActiveQuests[1].second.GettingReward);
}

// The extra reward: once per period; the offer moves on at the claim and wraps after the last.
TEST_F(ClaimCommandsTest, TheExtraRewardIsPaidOncePerPeriodInTurn) {
  // The step after each claim, starting from 0 with three offers: 1, 2, then back to 0, then 1.
  const std::vector<int> steps = {1, 2, 0, 1};
  for (int period = 0; period < 4; ++period) {
    SCOPED_TRACE("period " + std::to_string(period));
    Daily().GettingExtraReward = false;  // what a refresh does
    // Copied before the claim, because the claim moves ExtraRewardStep and the same lookup would
    // then give the next offer.
    const RewardData offer = daily.ExtraReward[Daily().ExtraRewardStep];
    const double coins = Coins();
    const double keysHeld = Keys();
    claimExtra.Execute(offer, nullptr, nullptr);
    claimExtra.Execute(offer, nullptr, nullptr);
    // Adding both currencies works because an offer pays in just one. In period 1 the coins stay
    // and the keys rise by 2; paying twice would give 4.
    EXPECT_EQ(Coins() + Keys() - coins - keysHeld, offer.Amount) << "paid once";
    EXPECT_TRUE(Daily().GettingExtraReward);
    EXPECT_EQ(Daily().ExtraRewardStep, steps[period]);
  }
}

TEST_F(ClaimCommandsTest, ASavedExtraRewardStepOutsideTheSettingsPaysNothing) {
  // 3 is the first index past the three offers, and the largest int is a step that cannot be
  // incremented without overflow.
  for (int step : {3, -1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(step);
    Daily().GettingExtraReward = false;
    Daily().ExtraRewardStep = step;
    // A new capture for each step, so an error logged for an earlier step cannot satisfy the check
    // below.
    platform::log::LogCapture log;
    claimExtra.Execute({"coins", 100}, nullptr, nullptr);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Daily().GettingExtraReward);
    EXPECT_EQ(Daily().ExtraRewardStep, step);
    EXPECT_TRUE(log.Contains("extra reward step", platform::log::Level::Error));
  }
}

// A change the wallet refuses is only logged; the claim stays recorded.
TEST_F(ClaimCommandsTest, ARefusedWalletChangeIsLogged) {
  Daily().ActiveQuests = {{11, QuestData{3, false}}};
  TaskData negative = daily.GetTaskById(11);
  // Only the amount and type differ from the configured task; the id still finds the active quest,
  // so the claim gets as far as the wallet.
  negative.RewardData[0] = {"keys", -5};
  platform::log::LogCapture log;
  claimDaily.Execute(negative, nullptr, nullptr);
  EXPECT_TRUE(log.Contains("Can't added keys", platform::log::Level::Error));
  EXPECT_TRUE(Daily().ActiveQuests[0].second.GettingReward);
  // Called without a command to reach the coin mapper alone. Its refusal is logged at Info, while
  // the one for keys is an Error.
  gold.Apply({"coins", -1});
  EXPECT_TRUE(log.Contains("Can't added coins", platform::log::Level::Info));
  EXPECT_EQ(Keys(), 0);
}

}  // namespace
}  // namespace queststest
