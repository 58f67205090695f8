#pragma once
// The "$type" names of every saved type: the only way a name in a save file becomes a C++ type.
//
// These names are stored in players' save files. They are forever: renaming one, or moving a type to
// another name, makes every older file unreadable (it would be moved aside as corrupt). Add new types;
// never change a row. Form: "<Namespace>.<Type>, <Module>"; a generic collection names its argument
// types in double square brackets. Modules: "MorvellBuilder" (the game), "QuellonCommon" (the common
// library), "Std" (standard collections and values).
//
// clang-format off
// | C++ type                                        | "$type"                                                                                                |
// |-------------------------------------------------|--------------------------------------------------------------------------------------------------------|
// | common::UserInventory                           | QuellonCommon.UserProfile.UserInventory, QuellonCommon                                                 |
// | common::UserData                                | QuellonCommon.UserProfile.UserData, QuellonCommon                                                      |
// | common::UserStats                               | QuellonCommon.UserProfile.UserStats, QuellonCommon                                                     |
// | common::UserInventory::Items                    | QuellonCommon.Serialization.SerializableDictionary[[Std.String, Std],[Std.Double, Std]], QuellonCommon |
// | std::map<std::string, std::string>              | Std.Collections.Dictionary[[Std.String, Std],[Std.String, Std]], Std                                   |
// | gameplay::PlayerData                            | Game.Data.PlayerData, MorvellBuilder                                                                   |
// | gameplay::ModelProgressData                     | Game.Data.ModelProgressData, MorvellBuilder                                                            |
// | gameplay::CurrentLevelBlockProgress             | Game.Data.CurrentLevelBlockProgress, MorvellBuilder                                                    |
// | gameplay::BlockIndexes                          | Scenes.BlockIndexes, MorvellBuilder                                                                    |
// | gameplay::EconomyData                           | Game.Data.EconomyData, MorvellBuilder                                                                  |
// | gameplay::AllIncomeBonusData                    | Game.Data.AllIncomeBonusData, MorvellBuilder                                                           |
// | gameplay::IncomeBonusData                       | Game.Data.IncomeBonusData, MorvellBuilder                                                              |
// | gameplay::TutorialData                          | Game.Data.TutorialData, MorvellBuilder                                                                 |
// | gameplay::ShopPlayerData                        | Game.Data.ShopPlayerData, MorvellBuilder                                                               |
// | gameplay::QuestsData                            | Game.Quests.QuestsData, MorvellBuilder                                                                 |
// | services::AnalyticsData                         | Game.Analytics.AnalyticsData, MorvellBuilder                                                           |
// | std::deque<gameplay::ModelProgressData>         | Std.Collections.List[[Game.Data.ModelProgressData, MorvellBuilder]], Std                               |
// | std::deque<gameplay::CurrentLevelBlockProgress> | Std.Collections.List[[Game.Data.CurrentLevelBlockProgress, MorvellBuilder]], Std                       |
// | std::deque<gameplay::IncomeBonusData>           | Std.Collections.List[[Game.Data.IncomeBonusData, MorvellBuilder]], Std                                 |
// | gameplay::QuestsData::QuestList                 | Std.Collections.List[[Game.Quests.QuestsImplementation.Quest, MorvellBuilder]], Std                    |
// | common_modules::rateus::RateUsData              | QuellonCommon.RateUs.RateUsData, QuellonCommon                                                         |
// | common_modules::quests::AchievementsData        | QuellonCommon.Quest.Scripts.Data.AchievementsData, QuellonCommon                                       |
// | common_modules::quests::AchievementData         | QuellonCommon.Quest.Scripts.Data.AchievementData, QuellonCommon                                        |
// | common_modules::quests::DailyQuestData          | QuellonCommon.Quest.Scripts.Data.DailyQuestData, QuellonCommon                                         |
// | common_modules::quests::QuestData               | QuellonCommon.Quest.Scripts.Data.QuestData, QuellonCommon                                              |
// | common_modules::quests::AchievementsData::Map   | QuellonCommon.Serialization.SerializableDictionary[[Std.Int32, Std],                                   |
// |                                                 |   [QuellonCommon.Quest.Scripts.Data.AchievementData, QuellonCommon]], QuellonCommon                   |
// | common_modules::quests::DailyQuestData::QuestMap| Std.Collections.Dictionary[[Std.Int32, Std],                                                           |
// |                                                 |   [QuellonCommon.Quest.Scripts.Data.QuestData, QuellonCommon]], Std                                    |
// | quests::HoldButtonQuest           (: Quest)     | Game.Quests.QuestsImplementation.HoldButtonQuest, MorvellBuilder                                       |
// | quests::BuildDetailsQuest         (: Quest)     | Game.Quests.QuestsImplementation.BuildDetails.BuildDetailsQuest, MorvellBuilder                        |
// | quests::BuildDetailsQuestData                   | Game.Quests.QuestsImplementation.BuildDetails.BuildDetailsQuestData, MorvellBuilder                    |
// | quests::BoostMinerQuest           (: Quest)     | Game.Quests.QuestsImplementation.BoostMiner.BoostMinerQuest, MorvellBuilder                            |
// | quests::BuildModelQuest           (: Quest)     | Game.Quests.QuestsImplementation.BuildModel.BuildModelQuest, MorvellBuilder                            |
// | quests::BuildModelQuestData                     | Game.Quests.QuestsImplementation.BuildModel.BuildModelQuestData, MorvellBuilder                        |
// | quests::FinishModelQuest          (: Quest)     | Game.Quests.QuestsImplementation.FinishModel.FinishModelQuest, MorvellBuilder                          |
// | quests::PlaceNBlocksQuest         (: Quest)     | Game.Quests.QuestsImplementation.PlaceNBlocks.PlaceNBlocksQuest, MorvellBuilder                        |
// | quests::PlaceNBlocksQuestData                   | Game.Quests.QuestsImplementation.PlaceNBlocks.PlaceNBlocksQuestData, MorvellBuilder                    |
// | quests::UpgradeLevelQuest         (: Quest)     | Game.Quests.QuestsImplementation.UpgradeLevel.UpgradeLevelQuest, MorvellBuilder                        |
// | quests::AdsQuest                  (: Quest)     | Game.Quests.QuestsImplementation.AdsQuests.AdsQuest, MorvellBuilder                                    |
// | quests::AdsQuestLazy              (: Quest)     | Game.Quests.QuestsImplementation.AdsQuests.AdsQuestLazy, MorvellBuilder                                |
// clang-format on
//
// The quest kinds are subtypes of gameplay::Quest (abstract, never saved bare): a quest list holds only
// them, and any other name there is refused like every unregistered one.
// The registry is built once, on first use, and never changes afterwards (thread-safe to read).
#include "platform/json/TypeRegistry.h"

namespace game::common {

// Adds every saved type above to `types` (for registries that extend the game's, such as tests').
void AddSaveTypes(platform::json::TypeRegistry& types);

// The game's registry of saved types.
const platform::json::TypeRegistry& SaveTypes();

}  // namespace game::common
