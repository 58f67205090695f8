// The daily refresh on the simulated UTC clock, in the demo scene: the first tick, clock jumps either
// way, a failing draw, and an open window redrawn.
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "common_modules/quests/ClaimCommands.h"
#include "common_modules/quests/DailyQuestWindow.h"
#include "common_modules/quests/EventsLogger.h"
#include "common_modules/quests/QuestEventsProvider.h"
#include "common_modules/quests/QuestSaveData.h"
#include "common_modules/quests/QuestServices.h"
#include "platform/core/Log.h"

namespace queststest {
namespace {

// Drives the daily refresh in the running demo scene by moving the wall clock and letting frames
// pass, so the service notices the change in its own tick. The tests then compare the saved data
// before and after: the active quests, the archive, the refresh time, and the flag and step of the
// extra reward. A successful refresh moves the active quests to the archive, draws new ones and
// clears the flag, but leaves the step alone. The window tests check what is drawn from that same
// data.
class DailyQuestServiceTest : public QuestsDemo {
 protected:
  DailyQuestData& Data() { return Container().GetData<DailyQuestData>(); }
  std::int64_t Now() { return DailyQuestService::Now(); }
  // The cast is unchecked, so the scene has to bind the interface to this very class. It is needed
  // for calls made on the concrete service, such as CollectDataFromWindow.
  DailyQuestService& Service() { return static_cast<DailyQuestService&>(Get<IDailyQuestService>()); }
  // Moving the clock refreshes nothing by itself; the frames give the service a tick in which to
  // see the new time.
  void Jump(double seconds) {
    platform::core::GetClock().JumpWall(seconds);
    Frames(2);
  }
  // Every active quest brought to its target.
  void CompleteAll() {
    auto& config = Get<DailyQuestsConfig>();
    // Needs every active id to be configured with a target for stage 0, since the result is
    // dereferenced without a check.
    for (auto& [id, quest] : Data().ActiveQuests) quest.Progress = *config.GetTaskById(id).TargetOf(0);
  }
};

TEST_F(DailyQuestServiceTest, TheFirstTickDrawsAndTheNextRefreshIsADayAway) {
  EXPECT_EQ(Data().ActiveQuests.size(), 3u) << "two categories of the demo: 2 + 1";
  EXPECT_TRUE(Data().ArchiveQuests.empty());
  // One second of tolerance, as the clock may pass a second boundary between the draw and this
  // line.
  EXPECT_NEAR(static_cast<double>(Data().RefreshTime), static_cast<double>(Now() + 86400), 1.0);
  EXPECT_EQ(Data().ExtraRewardStep, 0);
  EXPECT_EQ(&Get<QuestEventsProvider>(), &Get<QuestEventsProvider>()) << "one per scene";
}

TEST_F(DailyQuestServiceTest, AClockSetForwardRefreshesOnceAndOneSetBackKeepsThePeriod) {
  // Logged before the copy is taken, so whatever progress it adds must turn up again in the
  // archive.
  Get<IEventsLogger>().LogEventWithValue(EventType::TestType, 2);
  const DailyQuestData::QuestMap before = Data().ActiveQuests;
  const std::int64_t refreshBefore = Data().RefreshTime;
  // Both are set away from their initial values, so the end of the test can show that a refresh
  // resets the flag and not the step.
  Data().GettingExtraReward = true;
  Data().ExtraRewardStep = 2;

  platform::log::LogCapture log;
  Jump(-3 * 86400.0);
  Seconds(1.0);
  EXPECT_EQ(Data().RefreshTime, refreshBefore) << "set back: the period stays";
  EXPECT_EQ(Data().ActiveQuests.size(), before.size());
  EXPECT_EQ(log.Count(platform::log::Level::Warning), 1) << "reported once, not every tick";

  // Undoes the three days back, then goes a day and 30 seconds on, which is just past the saved
  // refresh time.
  Jump(3 * 86400.0 + 86400.0 + 30.0);
  const std::int64_t refreshAfter = Data().RefreshTime;
  // The new period counts from now. Adding a day to the old refresh time would fall about 30
  // seconds short and miss the tolerance.
  EXPECT_NEAR(static_cast<double>(refreshAfter), static_cast<double>(Now() + 86400), 1.0);
  ASSERT_EQ(Data().ArchiveQuests.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(Data().ArchiveQuests[i].first, before[i].first);
    EXPECT_EQ(Data().ArchiveQuests[i].second.Progress, before[i].second.Progress) << "as it stood";
  }
  for (const auto& [id, quest] : Data().ActiveQuests) EXPECT_EQ(quest.Progress, 0) << id;
  EXPECT_FALSE(Data().GettingExtraReward) << "the extra reward is on offer again";
  EXPECT_EQ(Data().ExtraRewardStep, 2) << "the step is the claim's";
  Seconds(2.0);
  EXPECT_EQ(Data().RefreshTime, refreshAfter) << "one refresh, however long the absence";
}

// Past 2038 (a clock set far forward, or simply later) the saved time still holds the next day: one
// refresh, then the period stays.
TEST_F(DailyQuestServiceTest, PastTheYear2038ThePeriodStillLastsADay) {
  // Lands one hour past 2^31 seconds, a time that a signed 32-bit field cannot hold.
  Jump(static_cast<double>(std::int64_t{1} << 31) - static_cast<double>(Now()) + 3600.0);
  const std::int64_t refresh = Data().RefreshTime;
  EXPECT_GT(refresh, std::int64_t{1} << 31);
  EXPECT_NEAR(static_cast<double>(refresh), static_cast<double>(Now() + 86400), 1.0);
  const DailyQuestData::QuestMap drawn = Data().ActiveQuests;
  Seconds(2.0);
  EXPECT_EQ(Data().RefreshTime, refresh) << "no redraw on every tick";
  EXPECT_EQ(Data().ActiveQuests.size(), drawn.size());
  // The ids are compared as well, because a redraw would give the same number of quests.
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(Data().ActiveQuests[i].first, drawn[i].first);
}

// A draw that fails keeps the period as it is, moves the next attempt a day on, and pays nothing twice.
TEST_F(DailyQuestServiceTest, AFailingDrawKeepsThePeriodAndItsClaims) {
  CompleteAll();
  const std::unique_ptr<ClaimExtraRewardCommand> command = Scene().Instantiate<ClaimExtraRewardCommand>();
  ClaimExtraRewardCommand& claim = *command;
  auto& config = Get<DailyQuestsConfig>();
  // The first offer of the demo pays 200 coins. The claim sets the flag and moves the step to 1.
  claim.Execute(config.ExtraReward[0], nullptr, nullptr);
  EXPECT_EQ(Profile().GetCurrencyCount("coins"), 200);
  const DailyQuestData::QuestMap period = Data().ActiveQuests;

  // More than the category can supply, so the next draw throws. The settings object is shared with
  // the service, so the change takes effect at once.
  config.Categories[0].Size = 9;
  platform::log::LogCapture log;
  Jump(86400.0 + 5.0);
  EXPECT_TRUE(log.Contains("the draw failed (Not enough tasks in the category)", platform::log::Level::Error));
  EXPECT_EQ(Data().ActiveQuests.size(), period.size());
  EXPECT_TRUE(Data().ArchiveQuests.empty());
  EXPECT_TRUE(Data().GettingExtraReward);
  EXPECT_NEAR(static_cast<double>(Data().RefreshTime), static_cast<double>(Now() + 86400), 1.0);
  Seconds(1.0);
  EXPECT_EQ(log.Count(platform::log::Level::Error), 1) << "no retry every tick";
  // The step already points at this offer, so only the flag kept from the failed refresh stops the
  // payment.
  claim.Execute(config.ExtraReward[1], nullptr, nullptr);
  EXPECT_EQ(Profile().GetCurrencyCount("keys"), 0) << "the extra reward of the kept period is paid once";

  config.Categories[0].Size = 2;
  // The failed attempt moved the refresh time on by a day, so another day and 5 seconds is needed
  // before the next try. The archive then receives the period that outlived the failure.
  Jump(86400.0 + 5.0);
  EXPECT_FALSE(Data().GettingExtraReward);
  EXPECT_EQ(Data().ArchiveQuests.size(), period.size());
}

TEST_F(DailyQuestServiceTest, ARefreshRedrawsAnOpenWindowAndOnlyThatOne) {
  Get<IDailyQuestService>().ShowWindow();
  Seconds(0.5);
  CompleteAll();
  Get<IDailyQuestService>().ShowWindow();  // drawn again with the progress
  Frames(1);
  const std::string progress = std::string(kDaily) + "ExtraReward/Progress/Label";
  // Completed quests over active quests: all three were just brought to their targets.
  EXPECT_EQ(TextOf(progress), "3/3");

  Jump(86400.0 + 5.0);
  // No ShowWindow call comes between the jump and this check, so the refresh itself has to redraw
  // the window.
  EXPECT_EQ(TextOf(progress), "0/3");
  auto& window = Get<DailyQuestWindow>();
  ASSERT_EQ(window.Rows().size(), 3u);
  for (const DailyQuestItem* row : window.Rows()) EXPECT_EQ(row->DrawnItem().Progress, 0);
  Seconds(1.5);
  // The last digit is cut off, so any time from 23:59:50 to 23:59:59 passes and frame timing does
  // not matter.
  EXPECT_EQ(TextOf(std::string(kDaily) + "Timer/Time").substr(0, 7), "23:59:5") << "the countdown of the new period";

  // Closed, the window is left alone.
  Tap(std::string(kDaily) + "Back");
  Seconds(0.5);
  CompleteAll();
  Jump(86400.0 + 5.0);
  EXPECT_FALSE(window.IsOpened());
  // Closing emptied the rows, and a refresh that drew into the closed window would fill them
  // again.
  EXPECT_TRUE(window.Rows().empty());
}

TEST_F(DailyQuestServiceTest, TheWindowListsTheQuestsOfThePeriodInTheirOrder) {
  // The higher id comes first, so a list sorted by id would fail. 202 is past its target of 15 but
  // unclaimed, while 101 is marked as claimed with a progress of 1.
  Data().ActiveQuests = {{202, QuestData{20, false}}, {101, QuestData{1, true}}};
  Data().ExtraRewardStep = 2;
  const DailyQuestWindowData data = Service().CollectDataFromWindow();
  ASSERT_EQ(data.QuestItems.size(), 2u);
  EXPECT_EQ(data.QuestItems[0].QuestId, 202);
  EXPECT_EQ(data.QuestItems[0].Description, "Tap the first plus 15 times");
  EXPECT_EQ(data.QuestItems[0].Target, 15);
  EXPECT_EQ(data.QuestItems[0].Reward, (RewardData{"keys", 1}));
  EXPECT_TRUE(data.QuestItems[1].IsGettingReward);
  // Only 202 counts, with 20 against 15. The claimed flag of 101 does not make it complete.
  EXPECT_EQ(data.CompletedQuests, 1) << "reached targets, claimed or not";
  EXPECT_EQ(data.ExtraReward, (RewardData{"coins", 500}));
  EXPECT_EQ(data.RefreshTime, Data().RefreshTime);

  Data().ExtraRewardStep = 7;  // an edited file
  platform::log::LogCapture log;
  // A step outside the offers gives an empty reward and a logged error, so the rest of the window
  // data can still be collected.
  EXPECT_EQ(Service().CollectDataFromWindow().ExtraReward, RewardData{});
  EXPECT_TRUE(log.Contains("extra reward step 7", platform::log::Level::Error));

  Data().ActiveQuests.emplace_back(555, QuestData{});  // no longer configured
  // An active id without settings throws while the data is collected, before the window opens.
  EXPECT_THROW(Get<IDailyQuestService>().ShowWindow(), std::runtime_error);
  EXPECT_FALSE(Get<DailyQuestWindow>().IsOpened());
}

}  // namespace
}  // namespace queststest
