#pragma once
// DailyTaskDataProvider: the weighted draw of the daily quests of a new period.
//
// GetTasks(archive) draws, category by category in settings order, Size distinct tasks of each and
// returns them as fresh quests (progress 0, not claimed) in the order they were chosen. One pass of a
// category draws a real r, uniform in (0, total] where total sums the weights of its drawable items,
// walks those items in order with a running sum of their weights and, from the first item whose sum
// reaches r on, takes the first task not chosen yet; a pass that finds none draws again. So an item of
// weight w is reached directly with the chance w / total, and a first item of weight 1 is drawn too.
//
// What a caller may rely on:
//   - Items of weight below 1 take no part. A category with fewer distinct drawable tasks than its
//     Size throws std::runtime_error "Not enough tasks in the category"; with enough of them every
//     pass can reach an unchosen task, so the draw ends. As a guard against absurd weights (one of 1
//     next to one of two billion) a category gives up after kMaxPasses passes, also with an exception.
//   - A task drawn by two categories throws (its id would be in the map twice).
//   - Nothing is changed on failure: the caller keeps its quests. The archive is not consulted.
//   - Numbers come from the engine's random source (platform::core::GetRandom()).
#include <cstdint>

#include "common_modules/quests/DailyQuestsConfig.h"
#include "common_modules/quests/QuestSaveData.h"
#include "platform/di/Deps.h"

namespace game::common_modules::quests {

class DailyTaskDataProvider {
 public:
  static constexpr std::int64_t kMaxPasses = 1'000'000;

  using Deps = platform::di::Deps<const DailyQuestsConfig&>;
  explicit DailyTaskDataProvider(const DailyQuestsConfig& dailyQuestsConfig) : dailyQuestsConfig_(dailyQuestsConfig) {}

  DailyQuestData::QuestMap GetTasks(const DailyQuestData::QuestMap& archiveQuests) const;

 private:
  const DailyQuestsConfig& dailyQuestsConfig_;
};

}  // namespace game::common_modules::quests
