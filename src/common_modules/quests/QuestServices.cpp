/*
 * Keeps the daily quests in step with the UTC clock and turns the saved record into window
 * content. Initialize subscribes to the engine tick and to the window's refresh request; both lead
 * to RefreshQuests, the tick only once the saved time is reached. A refresh rewrites the record
 * held by the save container, and CollectDataFromWindow joins that record with the config for the
 * window.
 */
#include "common_modules/quests/QuestServices.h"

#include <algorithm>
#include <exception>

#include "common_modules/utils/DateTimeExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace game::common_modules::quests {

namespace {

std::string UtcText(std::int64_t unixSeconds) {
  return utils::DateTimeExtensions::FromUnixTime(unixSeconds).ToIso8601() + "Z";
}

}  // namespace

// Unsubscribes so that neither event can call a destroyed service; after an explicit Dispose this
// does nothing.
DailyQuestService::~DailyQuestService() { Dispose(); }

std::int64_t DailyQuestService::Now() {
  return utils::DateTimeExtensions::ToUnixTime(platform::core::GetClock().UtcNow());
}

std::int64_t DailyQuestService::Interval() const { return std::max(config_.RefreshInterval, 1); }

void DailyQuestService::Initialize() {
  if (initialized_) return;
  engineEvents_.OnTick.Add(this, &DailyQuestService::EngineEventsOnTick);
  dailyQuestWindow_.RefreshQuests.Add(this, &DailyQuestService::DailyQuestWindowOnRefreshQuests);
  initialized_ = true;
}

void DailyQuestService::Dispose() {
  if (!initialized_) return;
  engineEvents_.OnTick.Remove(this, &DailyQuestService::EngineEventsOnTick);
  dailyQuestWindow_.RefreshQuests.Remove(this, &DailyQuestService::DailyQuestWindowOnRefreshQuests);
  initialized_ = false;
}

void DailyQuestService::EngineEventsOnTick() {
  const DailyQuestData& data = Data();
  const std::int64_t now = Now();
  if (now >= data.RefreshTime) {
    RefreshQuests();
    return;
  }
  // A refresh sets RefreshTime one interval ahead, so a larger gap puts the clock before the
  // period's start: with an interval of 3600, a refresh 5000 seconds away counts as behind.
  // Storing the result below limits the warning to one per such spell.
  const bool behind = data.RefreshTime - now > Interval();
  if (behind && !clockBehindReported_)
    platform::log::Warning("Daily quests: the clock is before the current period began; the quests stay until {}",
                           UtcText(data.RefreshTime));
  clockBehindReported_ = behind;
}

void DailyQuestService::RefreshQuests() {
  DailyQuestData& data = Data();
  const std::int64_t now = Now();
  const std::int64_t nextRefresh = now + Interval();
  DailyQuestData::QuestMap next;
  try {
    next = dailyTaskDataProvider_.GetTasks(data.ActiveQuests);
  } catch (const std::exception& e) {
    data.RefreshTime = nextRefresh;
    platform::log::Error("Daily quests: the draw failed ({}); the current quests stay until {}", e.what(),
                         UtcText(nextRefresh));
    return;
  }
  data.GettingExtraReward = false;
  // The archive must be taken before ActiveQuests is overwritten below, or the ended period would
  // be lost.
  data.ArchiveQuests = std::move(data.ActiveQuests);
  data.RefreshTime = nextRefresh;
  data.ActiveQuests = std::move(next);
  clockBehindReported_ = false;
  platform::log::Info("Daily quests: {} new quests until {}", data.ActiveQuests.size(), UtcText(nextRefresh));
  if (dailyQuestWindow_.IsOpened()) dailyQuestWindow_.UpdateWindowData(CollectDataFromWindow());
}

DailyQuestWindowData DailyQuestService::CollectDataFromWindow() const {
  const DailyQuestData& data = Data();
  DailyQuestWindowData window;
  for (const auto& [id, quest] : data.ActiveQuests) {
    const TaskData& task = config_.GetTaskById(id);
    QuestItemData item;
    item.Name = task.MetaData.Name;
    // Daily rows read stage 0 alone, for the description, the reward and the target.
    item.Description = task.DescriptionFor(0);
    if (const RewardData* reward = task.RewardOf(0)) item.Reward = *reward;
    item.Progress = quest.Progress;
    item.Target = task.TargetOf(0).value_or(0);
    item.IsGettingReward = quest.GettingReward;
    item.QuestId = task.Id;
    // Progress alone decides, whether or not the reward is claimed: 5 of 5 and 7 of 5 both count.
    if (item.Progress >= item.Target) ++window.CompletedQuests;
    window.QuestItems.push_back(std::move(item));
  }
  window.RefreshTime = data.RefreshTime;
  const int step = data.ExtraRewardStep;
  if (step >= 0 && step < static_cast<int>(config_.ExtraReward.size()))
    window.ExtraReward = config_.ExtraReward[step];
  else
    platform::log::Error("Daily quests: the saved extra reward step {} names none of the {} extra rewards", step,
                         config_.ExtraReward.size());
  window.GettingExtraReward = data.GettingExtraReward;
  return window;
}

void DailyQuestService::ShowWindow() { dailyQuestWindow_.ShowWithData(CollectDataFromWindow()); }

}  // namespace game::common_modules::quests
