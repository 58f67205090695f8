#pragma once
// The claims of the quest windows: the reward of an achievement stage, of a daily quest, and the extra
// reward of a finished daily period. Each pays once and records that it paid.
//
// What a caller may rely on:
//   - Achievement: the saved record of the task must exist (else std::runtime_error "Not found saved
//     data from achievement <id>"); the reward of the record's Stage is paid, then the progress goes
//     to 0 and Stage up by one (progress beyond the target is not carried over). The progress is not
//     compared with the target: the window offers the claim only when it is reached.
//   - Daily quest: pays the task's reward once per period (DailyQuestsDataProvider::TryGetReward), so a
//     claim of a quest that is no longer active, or a second claim, pays nothing.
//   - Extra reward: pays the reward the window showed, once per period (TryGetExtraReward), which moves
//     the offer on to the next extra reward.
//   - An unknown reward type throws "not found mapper from : <type>" before anything is recorded (no
//     stage moved, no mark set). A stage outside the ladder or without reward, a daily task without
//     reward, and a saved extra-reward step that names no reward are logged and pay nothing.
//   - `from` and `to` name the scene positions of a reward animation; these claims do not use them.
//   - Nothing here saves.
#include "common_modules/quests/AchievementDataProvider.h"
#include "common_modules/quests/CurrencyMappers.h"
#include "common_modules/quests/DailyQuestsDataProvider.h"
#include "common_modules/quests/QuestConfig.h"
#include "platform/di/Deps.h"

namespace platform::engine {
class Transform;
}

namespace game::common_modules::quests {

class IClaimCommand {
 public:
  virtual ~IClaimCommand() = default;
  virtual void Execute(const TaskData& data, platform::engine::Transform* from, platform::engine::Transform* to) = 0;
};

class IClaimExtraRewardCommand {
 public:
  virtual ~IClaimExtraRewardCommand() = default;
  virtual void Execute(const RewardData& rewardData, platform::engine::Transform* from,
                       platform::engine::Transform* to) = 0;
};

class ClaimAchievementRewardCommand : public IClaimCommand {
 public:
  using Deps = platform::di::Deps<AchievementDataProvider&, CurrencyContentMapper&>;
  ClaimAchievementRewardCommand(AchievementDataProvider& achievementDataProvider, CurrencyContentMapper& currencyMapper)
      : achievementDataProvider_(achievementDataProvider), currencyMapper_(currencyMapper) {}

  void Execute(const TaskData& data, platform::engine::Transform* from, platform::engine::Transform* to) override;

 private:
  AchievementDataProvider& achievementDataProvider_;
  CurrencyContentMapper& currencyMapper_;
};

class ClaimDailyQuestRewardCommand : public IClaimCommand {
 public:
  using Deps = platform::di::Deps<DailyQuestsDataProvider&, CurrencyContentMapper&>;
  ClaimDailyQuestRewardCommand(DailyQuestsDataProvider& dailyQuestsDataProvider, CurrencyContentMapper& contentMapper)
      : contentMapper_(contentMapper), dailyQuestsDataProvider_(dailyQuestsDataProvider) {}

  void Execute(const TaskData& data, platform::engine::Transform* from, platform::engine::Transform* to) override;

 private:
  CurrencyContentMapper& contentMapper_;
  DailyQuestsDataProvider& dailyQuestsDataProvider_;
};

class ClaimExtraRewardCommand : public IClaimExtraRewardCommand {
 public:
  using Deps = platform::di::Deps<DailyQuestsDataProvider&, CurrencyContentMapper&>;
  ClaimExtraRewardCommand(DailyQuestsDataProvider& dailyQuestsDataProvider, CurrencyContentMapper& contentMapper)
      : dailyQuestsDataProvider_(dailyQuestsDataProvider), contentMapper_(contentMapper) {}

  void Execute(const RewardData& rewardData, platform::engine::Transform* from,
               platform::engine::Transform* to) override;

 private:
  DailyQuestsDataProvider& dailyQuestsDataProvider_;
  CurrencyContentMapper& contentMapper_;
};

}  // namespace game::common_modules::quests
