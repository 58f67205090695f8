#pragma once
// The quest module's vocabulary and the records of its designer settings: the event kinds a game
// reports, the banner kinds, and the task, trigger, condition, reward and category records that
// AchievementsConfig and DailyQuestsConfig are made of. Settings assets are read with the engine's
// exact-name JSON mapping, so the member names below are the names in the settings files.
//
// What a caller may rely on:
//   - The records are plain values; nothing here changes at run time.
//   - TaskData's helpers never index outside the arrays: a task without stages has no target, a
//     stage outside the ladder is clamped onto it, a reward past the end of RewardData is absent.
//   - A task without a TriggerData answers to no event; one whose Parameters are absent answers to no
//     event logged with a parameter.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Members.h"

namespace game::common_modules::quests {

// The countable happenings a game reports through IEventsLogger.
enum class EventType {
  CompleteAchievement = 0,  // the achievements window reports it when the last stage is claimed
  TestType = 1,             // the demo driver's two kinds
  TestType1 = 2,
};
// The name of an event kind ("TestType"); a value outside the enumeration gives its number.
std::string EventTypeName(EventType type);

// The kind of an unlock banner.
enum class NotificationType { Achievement = 0, DailyQuest = 1 };

// One payout: a wallet currency key ("coins" or "keys") and the amount added.
struct RewardData {
  std::string Type;
  int Amount = 0;

  bool operator==(const RewardData&) const = default;
  static void Describe(platform::json::Members<RewardData>& m) {
    m.Field("Type", &RewardData::Type);
    m.Field("Amount", &RewardData::Amount);
  }
};

// One target.
struct ConditionData {
  int Value = 0;

  static void Describe(platform::json::Members<ConditionData>& m) { m.Field("Value", &ConditionData::Value); }
};

// Which events count for a task.
struct TriggerData {
  quests::EventType EventType = quests::EventType::CompleteAchievement;
  bool Rewrite = false;  // the counted value replaces the progress instead of being added to it
  std::optional<std::vector<int>> Parameters;

  // True when the task answers to an event logged with this parameter.
  bool ListsParameter(int parameter) const;

  static void Describe(platform::json::Members<TriggerData>& m) {
    m.Field("EventType", &TriggerData::EventType);
    m.Field("Rewrite", &TriggerData::Rewrite);
    m.Field("Parameters", &TriggerData::Parameters);
  }
};

struct MetaData {
  std::string Name;
  std::string Description;  // a designer text whose "{0}" receives the target of the current stage

  static void Describe(platform::json::Members<MetaData>& m) {
    m.Field("Name", &MetaData::Name);
    m.Field("Description", &MetaData::Description);
  }
};

// An achievement (a ladder of stages, one target and one reward each) or a daily task (element 0 only).
struct TaskData {
  int Id = 0;
  quests::MetaData MetaData;
  std::optional<quests::TriggerData> TriggerData;
  std::vector<quests::ConditionData> ConditionData;
  std::vector<quests::RewardData> RewardData;

  bool IsTriggeredBy(quests::EventType type) const { return TriggerData && TriggerData->EventType == type; }
  bool Rewrites() const { return TriggerData && TriggerData->Rewrite; }
  int StageCount() const { return static_cast<int>(ConditionData.size()); }
  // The target of the stage clamped onto the ladder; none for a task without stages.
  std::optional<int> TargetOf(int stage) const;
  // The reward of exactly that stage; none when RewardData has no such entry.
  const quests::RewardData* RewardOf(int stage) const;
  // The reward of the stage clamped onto the ladder, as the windows show it; none when there is none.
  const quests::RewardData* ShownRewardOf(int stage) const;
  // MetaData.Description with "{0}" filled with the target of the (clamped) stage; the text as it
  // stands for a task without stages.
  std::string DescriptionFor(int stage) const;

  static void Describe(platform::json::Members<TaskData>& m) {
    m.Field("Id", &TaskData::Id);
    m.Field("MetaData", &TaskData::MetaData);
    m.Field("TriggerData", &TaskData::TriggerData);
    m.Field("ConditionData", &TaskData::ConditionData);
    m.Field("RewardData", &TaskData::RewardData);
  }
};

// A weighted candidate of a daily category.
struct CategoryItemData {
  int Weight = 0;
  quests::TaskData TaskData;

  static void Describe(platform::json::Members<CategoryItemData>& m) {
    m.Field("Weight", &CategoryItemData::Weight);
    m.Field("TaskData", &CategoryItemData::TaskData);
  }
};

// A daily category: how many distinct tasks a refresh draws from it, and the candidates.
struct CategoryData {
  int Size = 0;
  std::vector<CategoryItemData> Items;

  static void Describe(platform::json::Members<CategoryData>& m) {
    m.Field("Size", &CategoryData::Size);
    m.Field("Items", &CategoryData::Items);
  }
};

// A duration record of the settings; nothing reads it.
struct TimerData {
  int Duration = 0;

  static void Describe(platform::json::Members<TimerData>& m) { m.Field("Duration", &TimerData::Duration); }
};

}  // namespace game::common_modules::quests
