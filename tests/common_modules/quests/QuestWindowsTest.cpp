// The windows, rows, extra-reward panel, banner and demo driver of the demo scene: what each state
// shows, the scroll to the first claimable row, the countdown, the back sequence, and claims through
// the buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "QuestTestSupport.h"
#include "common_modules/quests/AchievementItem.h"
#include "common_modules/quests/AchievementsWindow.h"
#include "common_modules/quests/DailyQuestItem.h"
#include "common_modules/quests/DailyQuestWindow.h"
#include "common_modules/quests/EventsLogger.h"
#include "common_modules/quests/ExtraRewardContainer.h"
#include "common_modules/quests/QuestSaveData.h"
#include "common_modules/quests/QuestServices.h"
#include "common_modules/utils/EngineExtensions.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

namespace queststest {
namespace {

using platform::engine::Component;
using platform::engine::Transform;
using platform::widgets::AsRect;
using platform::widgets::Image;

// Adds readers for the parts of a row or panel, found by their path below its transform, and
// access to the two saved records of the running scene. The records come from the current
// container, so a reference to them must not be kept across a Restart, which builds a new one.
class QuestWindowsTest : public QuestsDemo {
 protected:
  // The parts of a row or panel that are shown, by name, among `names`.
  static std::vector<std::string> ShownParts(const Component& owner, std::vector<std::string> names) {
    // The result follows the order of `names`, so expected lists have to be written in that same
    // order.
    std::vector<std::string> shown;
    for (const std::string& name : names) {
      const Transform* part = owner.GetTransform().Find(name);
      // A missing part is a failure of its own; otherwise a misspelled name would pass as a hidden
      // part. ADD_FAILURE is used because the ASSERT macros can't return from a function with a
      // result.
      if (!part) ADD_FAILURE() << "no part " << name;
      // Reads the part's own switch, not that of its parents, so a row can be checked while its
      // window is closed.
      if (part && part->GetGameObject().ActiveSelf()) shown.push_back(name);
    }
    return shown;
  }
  static std::string Text(const Component& owner, const std::string& path) {
    const Transform* part = owner.GetTransform().Find(path);
    const auto* text = part ? part->GetGameObject().GetComponent<platform::widgets::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
  }
  // How full a bar is drawn: the filler's width over the frame's.
  static float Fill(const Component& owner, const std::string& bar) {
    // The bar and its Fill child must exist; neither is checked. The result may exceed 1, as for a
    // value of 7 with the target 5, which gives 1.4.
    const Transform* frame = owner.GetTransform().Find(bar);
    const Transform* fill = owner.GetTransform().Find(bar + "/Fill");
    return AsRect(*fill)->Size().x / AsRect(*frame)->Size().x;
  }
  // The part must exist and carry an Image.
  static std::string Sprite(const Component& owner, const std::string& path) {
    return owner.GetTransform().Find(path)->GetGameObject().GetComponent<Image>()->Sprite();
  }

  // Keyed by the achievement's id. Indexing an id that has no record adds one, so tests that check
  // for emptiness use empty() instead.
  AchievementsData::Map& Achievements() { return Container().GetData<AchievementsData>().Achievements; }
  DailyQuestData& Daily() { return Container().GetData<DailyQuestData>(); }
};

// Also sets the order in which the `shown` lists of the cases below are written.
const std::vector<std::string> kAchievementParts = {
    "Claim",    "ClaimDisabled", "Coin", "Progress", "DisabledCoin", "DisabledBackground", "DisabledProgress",
    "Completed"};

TEST_F(QuestWindowsTest, AnAchievementRowShowsItsState) {
  // Three stages with three rewards, the last in another currency, so a completed row can be told
  // apart by its icon and amount.
  const TaskData ladder =
      Task(1, EventType::TestType, {3, 10, 25}, {{"coins", 50}, {"coins", 150}, {"keys", 3}}, "Tap {0} times");
  const TaskData five = Task(2, EventType::TestType, {5}, {{"coins", 9}}, "Tap {0} times");
  // A target of 0 would make value / target a division by zero; the row is expected to draw a full
  // bar and to be claimable.
  const TaskData zero = Task(3, EventType::TestType, {0}, {{"coins", 1}}, "Tap {0} times");
  const struct {
    const char* name;
    const TaskData* task;
    // The first number is the Value counted so far, the last one the Stage, meaning how many
    // stages are claimed.
    AchievementData record;
    std::string description, label, reward, icon;
    // Value over target, 2 / 10 = 0.2. The label stops at the target while the bar does not: 7 of
    // 5 reads "5/5" with a fill of 1.4. A completed row has a full bar whatever its value, as with
    // the 4 of 25 here.
    float fill;
    std::vector<std::string> shown;
  } cases[] = {
      {"in progress",
       &ladder,
       {2, 0, 1},
       "Tap 10 times",
       "2/10",
       "150",
       "coin",
       0.2f,
       {"ClaimDisabled", "Coin", "Progress"}},
      {"claimable", &ladder, {10, 0, 1}, "Tap 10 times", "10/10", "150", "coin", 1.0f, {"Claim", "Coin", "Progress"}},
      {"above the target", &five, {7, 0, 0}, "Tap 5 times", "5/5", "9", "coin", 1.4f, {"Claim", "Coin", "Progress"}},
      {"completed",
       &ladder,
       {4, 0, 3},
       "Completed",
       "25/25",
       "3",
       "key",
       1.0f,
       {"DisabledCoin", "DisabledBackground", "DisabledProgress", "Completed"}},
      {"stage past the ladder",
       &ladder,
       {0, 0, 40},
       "Completed",
       "25/25",
       "3",
       "key",
       1.0f,
       {"DisabledCoin", "DisabledBackground", "DisabledProgress", "Completed"}},
      {"target 0", &zero, {0, 0, 0}, "Tap 0 times", "0/0", "1", "coin", 1.0f, {"Claim", "Coin", "Progress"}},
  };
  auto& pool = Get<AchievementItemMemoryPool>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy for this case; it lives until after the row has been despawned.
    AchievementData record = c.record;
    AchievementItem& row = pool.Spawn(record, *c.task);
    EXPECT_EQ(Text(row, "Description"), c.description);
    // A Stage equal to the number of stages means that all are claimed, and a larger one, such as
    // 40 of 3, counts the same. Such a row uses the Disabled parts for its bar and icon.
    const bool completed = c.record.Stage >= c.task->StageCount();
    const std::string bar = completed ? "DisabledProgress" : "Progress";
    EXPECT_EQ(Text(row, bar + "/Label"), c.label);
    EXPECT_FLOAT_EQ(Fill(row, bar), c.fill);
    EXPECT_EQ(Text(row, "Reward"), c.reward);
    EXPECT_EQ(Sprite(row, completed ? "DisabledCoin" : "Coin"), c.icon);
    EXPECT_EQ(ShownParts(row, kAchievementParts), c.shown);
    // Given back before the next case, so that no row of an earlier state stays active.
    pool.Despawn(row);
  }
}

TEST_F(QuestWindowsTest, ADailyRowAndTheExtraRewardPanelShowTheirStates) {
  const std::vector<std::string> rowParts = {"Claim", "ClaimDisabled",      "Coin",         "Progress",
                                             "Check", "DisabledBackground", "DisabledCoin", "DisabledProgress"};
  // Progress past the target is capped in the label, 9 of 5 reading "5/5", and `claimed` decides
  // between the Claim button and the Check mark.
  const struct {
    const char* name;
    int progress, target;
    bool claimed;
    std::string label;
    std::vector<std::string> shown;
  } rows[] = {
      {"in progress", 2, 5, false, "2/5", {"ClaimDisabled", "Coin", "Progress"}},
      {"claimable", 9, 5, false, "5/5", {"Claim", "Coin", "Progress"}},
      {"claimed", 9, 5, true, "5/5", {"Check", "DisabledBackground", "DisabledCoin", "DisabledProgress"}},
  };
  auto& pool = Get<DailyQuestItemMemoryPool>();
  for (const auto& c : rows) {
    SCOPED_TRACE(c.name);
    // The last value is the QuestId, by which a claim finds its quest in the saves.
    QuestItemData item{"Name", "Tap 5 times", {"keys", 4}, c.progress, c.target, c.claimed, 101};
    DailyQuestItem& row = pool.Spawn(item);
    EXPECT_EQ(Text(row, "Description"), "Tap 5 times");
    EXPECT_EQ(Text(row, "Reward"), "4");
    // The part is named Coin whatever the currency; the sprite changes with the reward type.
    EXPECT_EQ(Sprite(row, "Coin"), "key");
    EXPECT_EQ(Text(row, "Progress/Label"), c.label);
    EXPECT_EQ(ShownParts(row, rowParts), c.shown);
    pool.Despawn(row);
  }

  const std::vector<std::string> panelParts = {"Claim",       "ClaimDisabled",    "Coin",        "Header",
                                               "Progress",    "Reward",           "Check",       "DisabledCoin",
                                               "HeaderTaken", "DisabledProgress", "RewardTaken", "DisabledBackground"};
  const std::vector<std::string> open = {"Coin", "Header", "Progress", "Reward"};
  const std::vector<std::string> taken = {"Check",       "DisabledCoin",      "HeaderTaken", "DisabledProgress",
                                          "RewardTaken", "DisabledBackground"};
  // Takes the list by value, so `open` stays unchanged for the next case. The button goes to the
  // front because both buttons come first in panelParts.
  const auto with = [](std::string first, std::vector<std::string> rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
  };
  // The panel compares progress with target only, so 0 of 0 counts as finished and offers the
  // claim.
  const struct {
    const char* name;
    int progress, target;
    bool taken;
    std::string label;
    std::vector<std::string> shown;
  } panels[] = {
      {"not finished", 1, 3, false, "1/3", with("ClaimDisabled", open)},
      {"every quest at its target", 3, 3, false, "3/3", with("Claim", open)},
      {"a period without quests", 0, 0, false, "0/0", with("Claim", open)},
      {"taken", 3, 3, true, "3/3", taken},
  };
  // One panel is redrawn through all the states, so a part that a state fails to switch off would
  // show up in the next one.
  auto& panel = *Get<DailyQuestWindow>()._extraRewardContainer;
  for (const auto& c : panels) {
    SCOPED_TRACE(c.name);
    panel.DrawContainer({"coins", 200}, c.progress, c.target, c.taken);
    EXPECT_EQ(Text(panel, "Progress/Label"), c.label);
    EXPECT_EQ(Text(panel, "Reward"), "200");
    EXPECT_EQ(ShownParts(panel, panelParts), c.shown);
  }
}

// Claimable rows at 4 and 9: the list opens on row 4, and 9 is left for later; none: the top.
TEST_F(QuestWindowsTest, TheAchievementsWindowOpensOnTheFirstClaimableRow) {
  std::vector<TaskData> tasks;
  // Row i has the id 100 + i and a single stage with the target 1, so a record decides alone
  // whether its row is claimable.
  for (int i = 0; i < 10; ++i) tasks.push_back(Task(100 + i, EventType::TestType, {1}));
  Achievements()[104] = AchievementData{1, 0, 0};
  Achievements()[109] = AchievementData{3, 0, 0};
  Achievements()[105] = AchievementData{5, 0, 1};  // its only stage claimed: not claimable
  auto& window = Get<AchievementsWindow>();
  window.ShowWithData(tasks);
  // Fatal on failure, because rows are indexed below.
  ASSERT_EQ(window.Rows().size(), 10u);
  // Holds row indexes, not ids. Row 4 was used up by the opening scroll, which leaves 9.
  EXPECT_EQ(window.ReadyToGetRewardItems(), std::vector<int>{9});
  auto* content = window._achievementsRect->Content();
  // The same helper computes the expected position, so the check after it compares with plain
  // numbers as well: 16 + 4 * 270 = 1096.
  const glm::vec2 expected = game::common_modules::utils::EngineExtensions::FitIntoView(
      *window._achievementsRect, *AsRect(window.Rows()[4]->GetTransform()));
  EXPECT_EQ(content->AnchoredPosition(), expected);
  EXPECT_NEAR(expected.y, 16.0f + 4 * (250.0f + 20.0f), 0.5f) << "row 4's top at the top of the list";
  // The rows keep the order of the tasks.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(window.Rows()[i]->DrawnTask()->Id, 100 + i);
  // Rows() could be in order while the objects are not, and the sibling order is what the list's
  // content holds, so it is checked on its own.
  for (int i = 1; i < 10; ++i)
    EXPECT_LT(window.Rows()[i - 1]->GetTransform().GetSiblingIndex(),
              window.Rows()[i]->GetTransform().GetSiblingIndex());

  // Without records no row is claimable, so the second call has to move the list back from row 4
  // to the top.
  Achievements().clear();
  window.ShowWithData(tasks);  // open already: the rows on screen go back first
  EXPECT_EQ(Get<AchievementItemMemoryPool>().NumActive(), 10u);
  EXPECT_TRUE(window.ReadyToGetRewardItems().empty());
  EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0.0f, 0.0f));
  EXPECT_TRUE(Achievements().empty()) << "rows of tasks without progress add nothing to the saves";
}

TEST_F(QuestWindowsTest, ClaimsThroughTheRowsPayAndRedraw) {
  // Exactly the first target, 3, so one claim is possible. After it the value 3 is below the next
  // target, 10, and the button has to go.
  Achievements()[1] = AchievementData{3, 0, 0};
  Achievements()[2] = AchievementData{15, 0, 1};  // the last stage of the second achievement is reached
  Tap(std::string(kDriver) + "Achievements");
  // Gives the window time to open; Tap fails when something else covers its target.
  Seconds(0.5);
  auto& window = Get<AchievementsWindow>();
  // A name without an index means the first of several equal siblings; the second row is addressed
  // with [1] below.
  const std::string row0 = std::string(kAchievements) + "Scroll/Viewport/Content/AchievementItem/";
  Tap(row0 + "Claim");
  EXPECT_EQ(Profile().GetCurrencyCount("coins"), 50);
  EXPECT_EQ(Achievements()[1].Stage, 1);
  EXPECT_EQ(Text(*window.Rows()[0], "Description"), "Tap the first plus 10 times");
  EXPECT_FALSE(Shown(row0 + "Claim"));

  // Claiming a last stage reports a completed achievement.
  Tap(std::string(kAchievements) + "Scroll/Viewport/Content/AchievementItem[1]/Claim");
  EXPECT_EQ(Profile().GetCurrencyCount("keys"), 5);
  // The claim on the first row left stages open, so only the second row's claim may be counted
  // here.
  EXPECT_EQ(Achievements()[3].Value, 1) << "counted for the achievement of completed achievements";
  EXPECT_EQ(TextOf("Canvas/QuestNotification/Header"), "ACHIEVEMENT UNLOCKED");
  EXPECT_EQ(Text(*window.Rows()[1], "Description"), "Completed");

  // A daily row.
  Tap(std::string(kAchievements) + "Back");
  Seconds(0.5);
  // Sets the progress directly, without events, and before the window opens, so that the rows are
  // drawn as claimable.
  for (auto& [id, quest] : Daily().ActiveQuests) quest.Progress = 100;
  Tap(std::string(kDriver) + "Daily Quests");
  Seconds(0.5);
  auto& daily = Get<DailyQuestWindow>();
  // A copy, because the claim redraws the row and the quest's id and reward are needed afterwards.
  const QuestItemData first = daily.Rows()[0]->DrawnItem();
  // The claims above already paid 50 coins and 5 keys, so only the difference shows what this
  // claim pays.
  const double held = Profile().GetCurrencyCount(first.Reward.Type);
  Tap(std::string(kDaily) + "Scroll/Viewport/Content/DailyItem/Claim");
  EXPECT_EQ(Profile().GetCurrencyCount(first.Reward.Type) - held, first.Reward.Amount);
  EXPECT_TRUE(DailyQuestData::Find(Daily().ActiveQuests, first.QuestId)->GettingReward);
  EXPECT_TRUE(Shown(std::string(kDaily) + "Scroll/Viewport/Content/DailyItem/Check"));
  // The extra reward once every quest is at its target, claimed or not.
  Tap(std::string(kDaily) + "ExtraReward/Claim");
  EXPECT_TRUE(Daily().GettingExtraReward);
  // The flag marks this period's extra reward as taken, while the step moves on from 0 to 1.
  EXPECT_EQ(Daily().ExtraRewardStep, 1);
  EXPECT_TRUE(Shown(std::string(kDaily) + "ExtraReward/Check"));
}

TEST_F(QuestWindowsTest, TheDailyWindowCountsDownAndClosesInSteps) {
  auto& window = Get<DailyQuestWindow>();
  DailyQuestWindowData data;
  // Keeps the next few frames within one second of the wall clock; near the end of a second the
  // timer could already read one less.
  AlignWallClock();
  // 3661 = 3600 + 60 + 1, so hours, minutes and seconds are each 1 and a mixed-up or unpadded
  // field would show.
  data.RefreshTime = DailyQuestService::Now() + 3661;
  data.QuestItems = {{"A", "a", {"coins", 1}, 0, 1, false, 101}, {"B", "b", {"coins", 1}, 0, 1, false, 102}};
  window.ShowWithData(data);
  window.ShowWithData(data);
  EXPECT_EQ(Get<DailyQuestItemMemoryPool>().NumActive(), 2u) << "a second call never stacks rows";
  const std::string timer = std::string(kDaily) + "Timer/Time";
  Frames(1);
  EXPECT_EQ(TextOf(timer), "01:01:01");
  EXPECT_TRUE(window.IsOpened());

  Tap(std::string(kDaily) + "Back");
  // Closing has two steps: IsOpened turns false with the tap, while the root stays active until
  // the fade ends. The rows are back in the pool by then.
  EXPECT_FALSE(window.IsOpened()) << "closed at once";
  EXPECT_TRUE(window.Root->GetGameObject().ActiveSelf()) << "while it fades out";
  Seconds(0.5);
  EXPECT_FALSE(window.Root->GetGameObject().ActiveSelf());
  EXPECT_EQ(Get<DailyQuestItemMemoryPool>().NumActive(), 0u);
  const std::string last = TextOf(timer);
  // A running countdown would have lost two seconds by now, so an equal text means that it
  // stopped.
  Seconds(2.0);
  EXPECT_EQ(TextOf(timer), last) << "the countdown stopped";

  // Opened again while it fades out: it stays open with its rows.
  window.ShowWithData(data);
  Seconds(0.5);
  Tap(std::string(kDaily) + "Back");
  // Two frames are about 0.03 s, so the fade has begun but is far from its end.
  Frames(2);
  window.ShowWithData(data);
  // Longer than the half second in which a close finishes above. If opening again did not cancel
  // the running close, its end would hide the root and take the rows away within this time.
  Seconds(1.0);
  EXPECT_TRUE(window.Root->GetGameObject().ActiveSelf());
  EXPECT_EQ(window.Rows().size(), 2u);
  EXPECT_EQ(Get<DailyQuestItemMemoryPool>().NumActive(), 2u);
  // More than three seconds have passed since `last` was read, so a countdown that runs again has
  // to show another text.
  EXPECT_NE(TextOf(timer), last);
}

TEST_F(QuestWindowsTest, TheDriverLogsItsKindsAndFollowsTheWallet) {
  // Three taps reach the first achievement's target of 3, which brings up the banner checked
  // below.
  for (int i = 0; i < 3; ++i) Tap(std::string(kDriver) + "+ TestType");
  Tap(std::string(kDriver) + "+ TestType1");
  EXPECT_EQ(Achievements()[1].Value, 3);
  EXPECT_EQ(Achievements()[2].Value, 1);
  EXPECT_EQ(TextOf("Canvas/QuestNotification/Header"), "ACHIEVEMENT UNLOCKED");
  EXPECT_EQ(TextOf("Canvas/QuestNotification/Description"), "Tap the first plus 3 times");
  Seconds(3.0);
  EXPECT_EQ(Get<QuestNotificationView>()._animator->CurrentStateName(), "Empty") << "the banner has played";

  EXPECT_EQ(TextOf(std::string(kDriver) + "Coins"), "Coins : 0");
  // The fraction is cut off, not rounded: 12.9 shows as 12. The label follows the wallet on the
  // next frame.
  Profile().TryUpdateWallet("coins", 12.9);
  Frames(1);
  EXPECT_EQ(TextOf(std::string(kDriver) + "Coins"), "Coins : 12");
  // Far beyond the range of int, where a plain conversion from double is undefined; the label
  // stops at the largest int.
  Profile().TryUpdateWallet("coins", 1e300);
  Frames(1);
  EXPECT_EQ(TextOf(std::string(kDriver) + "Coins"), "Coins : 2147483647");

  // Settings without an achievement of the kind: the button's event is refused and logged, and the
  // daily tasks of the kind are not counted.
  auto& tasks = Get<AchievementsConfig>().TasksData;
  // Edits the settings of the running scene in place, so the next event of this kind finds no
  // achievement.
  tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                             [](const TaskData& t) { return t.IsTriggeredBy(EventType::TestType1); }),
              tasks.end());
  // A copy taken before the tap; a reference would follow the very changes it is meant to reveal.
  const DailyQuestData::QuestMap before = Daily().ActiveQuests;
  // Has to exist before the tap, so that the tap's message is captured.
  platform::log::LogCapture log;
  Tap(std::string(kDriver) + "+ TestType1");
  EXPECT_TRUE(log.Contains("Not found achievement data from trigger : TestType1", platform::log::Level::Error));
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(Daily().ActiveQuests[i].second.Progress, before[i].second.Progress);
}

// Both records survive a restart; files the game cannot read are kept aside and start afresh.
TEST_F(QuestWindowsTest, ProgressIsSavedAndDamagedFilesStartAfresh) {
  Achievements()[1] = AchievementData{2, 0, 1};
  Daily().ExtraRewardStep = 2;
  Daily().GettingExtraReward = true;
  Daily().ActiveQuests[0].second.Progress = 4;
  // Copied, because Restart destroys the container that holds the original.
  const DailyQuestData::QuestMap active = Daily().ActiveQuests;
  const std::int64_t refresh = Daily().RefreshTime;
  // Stop saves and Start loads from the same folder, so the checks below read what went through
  // the files.
  Restart();
  EXPECT_EQ(Achievements()[1].Value, 2);
  EXPECT_EQ(Achievements()[1].Stage, 1);
  EXPECT_EQ(Daily().ExtraRewardStep, 2);
  EXPECT_TRUE(Daily().GettingExtraReward);
  // The same refresh time and the same quests show that the running period was loaded and not
  // drawn anew.
  EXPECT_EQ(Daily().RefreshTime, refresh);
  ASSERT_EQ(Daily().ActiveQuests.size(), active.size());
  for (std::size_t i = 0; i < active.size(); ++i) {
    EXPECT_EQ(Daily().ActiveQuests[i].first, active[i].first) << "the order of the draw";
    EXPECT_EQ(Daily().ActiveQuests[i].second.Progress, active[i].second.Progress);
  }

  // Leaves a single quest with the id 101, so that the key which the second damage looks for is in
  // the file.
  Daily().ActiveQuests = {{101, QuestData{}}};
  const struct {
    const char* name;
    const char* file;
    std::string from, to;
  } damages[] = {
      {"an unknown type", "AchievementsData.sav", "QuellonCommon.Quest.Scripts.Data.AchievementData,", "Evil.Payload,"},
      {"a key that is no number", "DailyQuestData.sav", "\"101\"", "\"one\""},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.name);
    // The order matters: Stop writes the saves, so damage done earlier would be overwritten, and
    // Start has to come after it to read the damaged file.
    Stop();
    const std::filesystem::path file = saves.Path() / "Saves" / d.file;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Closed before the same path is opened for writing.
    in.close();
    std::string changed = text.str();
    const std::size_t at = changed.find(d.from);
    // Without a match the file would stay intact and the case would prove nothing, so the test
    // ends here and prints the content.
    ASSERT_NE(at, std::string::npos) << changed;
    changed.replace(at, d.from.size(), d.to);
    // The unnamed stream replaces the old content and is closed at the end of the statement,
    // before Start reads the file.
    std::ofstream(file) << changed;
    Start();
    bool keptAside = false;
    // The search at position 0 is a "starts with" test: the file's name followed by ".corrupt-",
    // with any ending.
    for (const auto& entry : std::filesystem::directory_iterator(saves.Path() / "Saves"))
      keptAside |= entry.path().filename().string().rfind(std::string(d.file) + ".corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);
  }
  EXPECT_TRUE(Achievements().empty());
  // It was 2 before the damage, so 0 shows that the record was started anew and not partly read.
  EXPECT_EQ(Daily().ExtraRewardStep, 0);
}

}  // namespace
}  // namespace queststest
