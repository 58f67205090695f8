/*
 * Builds the quest map of a new period from the configured categories. GetTasks runs DrawCategory
 * on one category at a time and adds an empty record per task id, so an exception discards the
 * local map before anything is returned. The pointers DrawCategory hands back point into the
 * settings.
 */
#include "common_modules/quests/DailyTaskDataProvider.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Random.h"

namespace game::common_modules::quests {

namespace {

// The tasks one category contributes, in the order the passes chose them.
std::vector<const TaskData*> DrawCategory(const CategoryData& category) {
  std::vector<const CategoryItemData*> drawable;
  std::set<int> distinct;
  std::int64_t total = 0;
  for (const CategoryItemData& item : category.Items) {
    if (item.Weight < 1) continue;
    drawable.push_back(&item);
    // Ids are counted, not items, because two items may carry the same task and it can be chosen
    // only once.
    distinct.insert(item.TaskData.Id);
    total += item.Weight;
  }
  if (category.Size > static_cast<int>(distinct.size())) throw std::runtime_error("Not enough tasks in the category");

  std::vector<const TaskData*> chosen;
  const auto isChosen = [&chosen](int id) {
    return std::any_of(chosen.begin(), chosen.end(), [id](const TaskData* t) { return t->Id == id; });
  };
  platform::core::Random& random = platform::core::GetRandom();
  for (std::int64_t pass = 0; static_cast<int>(chosen.size()) < category.Size; ++pass) {
    if (pass == DailyTaskDataProvider::kMaxPasses)
      throw std::runtime_error("The daily draw gave up after " + std::to_string(pass) + " passes of a category");
    // Zero is redrawn, which keeps r above 0. The total is at least 1 here: with nothing drawable,
    // only a Size of 0 or less passes the check above, and then no pass runs.
    double r = 0.0;
    while (r <= 0.0) r = random.Range(0.0, static_cast<double>(total));
    std::int64_t sum = 0;
    for (const CategoryItemData* item : drawable) {
      sum += item->Weight;
      // With weights 1, 3 and 6, r = 3.5 passes the sum 1 and stops at 4, the second item. If that
      // task is already chosen, the third is taken; the walk never wraps back to the first.
      if (static_cast<double>(sum) < r || isChosen(item->TaskData.Id)) continue;
      chosen.push_back(&item->TaskData);
      break;
    }
  }
  return chosen;
}

}  // namespace

DailyQuestData::QuestMap DailyTaskDataProvider::GetTasks(const DailyQuestData::QuestMap& /*archiveQuests*/) const {
  DailyQuestData::QuestMap quests;
  for (const CategoryData& category : dailyQuestsConfig_.Categories) {
    for (const TaskData* task : DrawCategory(category)) {
      if (DailyQuestData::Find(quests, task->Id))
        throw std::runtime_error("Daily task " + std::to_string(task->Id) + " is drawn by two categories");
      quests.emplace_back(task->Id, QuestData{});
    }
  }
  return quests;
}

}  // namespace game::common_modules::quests
