/*
 * Answers lookups on the settings records: event names, parameter matches, and the target, reward
 * and description of a stage. The stage helpers build on each other, so clamping works alike for
 * targets and shown rewards.
 */
#include "common_modules/quests/QuestConfig.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace game::common_modules::quests {

std::string EventTypeName(EventType type) {
  switch (type) {
    case EventType::CompleteAchievement:
      return "CompleteAchievement";
    case EventType::TestType:
      return "TestType";
    case EventType::TestType1:
      return "TestType1";
  }
  return std::to_string(static_cast<int>(type));
}

bool TriggerData::ListsParameter(int parameter) const {
  return Parameters && std::find(Parameters->begin(), Parameters->end(), parameter) != Parameters->end();
}

std::optional<int> TaskData::TargetOf(int stage) const {
  // Must come before the clamp, whose upper bound would be -1 for an empty ladder. With three
  // stages, stage 3 reads index 2.
  if (ConditionData.empty()) return std::nullopt;
  return ConditionData[std::clamp(stage, 0, StageCount() - 1)].Value;
}

const RewardData* TaskData::RewardOf(int stage) const {
  // Checked against the reward list itself, which may be shorter than the ladder.
  if (stage < 0 || stage >= static_cast<int>(RewardData.size())) return nullptr;
  return &RewardData[stage];
}

const RewardData* TaskData::ShownRewardOf(int stage) const {
  // Without stages there is nothing to clamp onto, so the first reward, if any, is shown.
  if (ConditionData.empty()) return RewardOf(0);
  return RewardOf(std::clamp(stage, 0, StageCount() - 1));
}

std::string TaskData::DescriptionFor(int stage) const {
  const std::optional<int> target = TargetOf(stage);
  return target ? platform::core::FormatText(MetaData.Description, *target)
                : platform::core::FormatText(MetaData.Description);
}

}  // namespace game::common_modules::quests
