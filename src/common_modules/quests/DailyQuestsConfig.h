#pragma once
// DailyQuestsConfig: the designer's daily quests: the seconds from one refresh to the next, the
// weighted categories a refresh draws from, and the extra rewards offered in successive periods.
//
// What a caller may rely on:
//   - GetTaskById walks the categories in order and gives the task of the first item with that id;
//     none anywhere throws std::runtime_error "Not found data from daily task : <id>".
//   - TryGetTasksByEventType collects, category by category and item by item, every task triggered by
//     the kind; with none found it returns false and leaves `datas` empty (nullopt), not an empty list.
//   - The pointers handed out stay valid as long as the settings asset lives.
#include <optional>
#include <vector>

#include "common_modules/quests/QuestConfig.h"
#include "platform/json/Members.h"

namespace game::common_modules::quests {

struct DailyQuestsConfig {
  static constexpr const char* kResourceName = "DailyQuestsConfig";

  int RefreshInterval = 0;  // seconds
  std::vector<CategoryData> Categories;
  std::vector<RewardData> ExtraReward;  // offered in turn from index 0, wrapping after the last

  const TaskData& GetTaskById(int taskId) const;
  bool TryGetTasksByEventType(std::optional<std::vector<const TaskData*>>& datas, EventType eventType) const;

  static void Describe(platform::json::Members<DailyQuestsConfig>& m) {
    m.Field("RefreshInterval", &DailyQuestsConfig::RefreshInterval);
    m.Field("Categories", &DailyQuestsConfig::Categories);
    m.Field("ExtraReward", &DailyQuestsConfig::ExtraReward);
  }
};

}  // namespace game::common_modules::quests
