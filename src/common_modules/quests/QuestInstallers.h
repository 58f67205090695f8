#pragma once
// The two installers that wire the quest module into a scene's container.
//
// QuestSettingsInstaller binds the designer's AchievementsConfig and DailyQuestsConfig as instances (it
// keeps them alive with the context) and checks the rules the module relies on, logging every breach
// as an error that names the task: each task has a trigger, at least one stage, a reward per stage,
// targets of at least 1 and reward types "coins" or "keys"; achievement ids are unique and a daily
// task is listed in one category only; each category has at least Size distinct tasks of weight at
// least 1; ExtraReward is not empty; RefreshInterval is at least one second; and every event kind has
// an achievement (LogEvent of a kind without one fails). A breach does not stop the scene: the module
// copes with each (see the classes), and the log says what to fix.
//
// QuestModuleInstaller binds, in this order: the achievements (data provider, service, counter per
// consumer, the row pool of 15 from the template "AchievementItem", the scene's AchievementsWindow, the
// achievement claim for the rows), the daily quests (data provider, service, counter and draw per
// consumer, the row pool of 10 from "DailyItem", the daily claim for the rows, the extra-reward claim
// for the window, the scene's DailyQuestWindow), the currency mappers, and the common parts (event
// logger, the scene's EngineEventsBroadcaster ticked by the container, the banner command, the scene's
// QuestNotificationView and ExampleQuestContoller). Pooled rows wait under one root object
// "ObjectPool". Last it registers AchievementsData and then DailyQuestData with the save container,
// each loaded from its file at once; installing the module twice against one save container throws the
// container's "already exist in container.". The scene must hold the windows, the banner and the
// driver (inactive objects count), else resolving them fails with the container's error.
#include <memory>
#include <string>
#include <vector>

#include "common_modules/quests/AchievementsConfig.h"
#include "common_modules/quests/DailyQuestsConfig.h"
#include "platform/di/Installer.h"

namespace platform::engine {
class Scene;
class Transform;
}  // namespace platform::engine

namespace game::common_modules::quests {

class QuestSettingsInstaller : public platform::di::Installer {
 public:
  QuestSettingsInstaller(std::shared_ptr<AchievementsConfig> achievementsConfig,
                         std::shared_ptr<DailyQuestsConfig> dailyQuestsConfig);
  void InstallBindings(platform::di::Container& container) override;

  // Every breach of the rules above, one text each.
  static std::vector<std::string> Breaches(const AchievementsConfig& achievements, const DailyQuestsConfig& daily);

 private:
  std::shared_ptr<AchievementsConfig> achievementsConfig_;
  std::shared_ptr<DailyQuestsConfig> dailyQuestsConfig_;
};

class QuestModuleInstaller : public platform::di::Installer {
 public:
  static constexpr const char* kPoolGroupName = "ObjectPool";

  explicit QuestModuleInstaller(platform::engine::Scene& scene) : scene_(scene) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  void BindAchievements(platform::di::Container& container);
  void BindQuests(platform::di::Container& container);
  void BindContentMappers(platform::di::Container& container);
  void BindCommon(platform::di::Container& container);

  platform::engine::Scene& scene_;
  platform::engine::Transform* poolGroup_ = nullptr;
};

}  // namespace game::common_modules::quests
