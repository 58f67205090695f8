#pragma once
// The demo scene of the quest module ("quests-demo" of --scene): the game never attaches the module,
// so this scene does, with everything a scene must bring (designer data): the achievements window, the
// daily quests window with its extra-reward panel, the unlock banner, the demo driver on a canvas above
// them, the row templates "AchievementItem" and "DailyItem", the windows' and the banner's animator
// clips ("Appear", "Disappear", the clipless "Empty"), and the settings assets read from
// content/Settings (AchievementsConfig.json, DailyQuestsConfig.json). Its context attaches
// QuestSettingsInstaller and QuestModuleInstaller; the driver starts the services.
//
// Stable object paths (UI automation):
//   DriverCanvas/ExampleQuestContoller/{Achievements, Daily Quests, + TestType, + TestType1, Coins}
//   Canvas/AchievementsWindow/Root/Panel/{Scroll/Viewport/Content/AchievementItem[n], Back}
//   Canvas/DailyQuestWindow/Root/Panel/{Timer/Time, ExtraReward, Scroll/Viewport/Content/DailyItem[n], Back}
//   Canvas/QuestNotification/{Header, Description}
// Rows: Claim, ClaimDisabled, Description, Progress/Label, Reward; the extra-reward panel: Claim,
// ClaimDisabled, Progress/Label, Reward.
#include "platform/engine/SceneManager.h"

namespace game::common_modules::quests {

inline constexpr const char* kQuestsDemoScene = "quests-demo";

// Registers the two row templates (again is harmless: the builder is replaced).
void RegisterQuestTemplates();
// The scene builder.
void BuildQuestsDemoScene(platform::engine::SceneSetup& setup);

}  // namespace game::common_modules::quests
