/*
 * Builds the table that ties each saved C++ type to the type name used for it in the save files.
 * DataContainer passes the table to the serializer both when it writes a record and when it
 * populates one. The names are therefore part of the file format: if one is changed, files that
 * carry the old name no longer match, and a load that fails on an unknown name puts the file aside
 * and starts from the defaults. C++ classes can be renamed or moved without touching the strings,
 * except that a record's own class name also names its file.
 */
#include "common/SaveTypes.h"

#include "common/UserData.h"
#include "common/UserInventory.h"
#include "common/UserStats.h"
#include "common_modules/quests/QuestSaveData.h"
#include "common_modules/rateus/RateUsData.h"
#include "gameplay/data/PlayerData.h"
#include "quests/AdsQuest.h"
#include "quests/AdsQuestLazy.h"
#include "quests/BoostMinerQuest.h"
#include "quests/BuildDetailsQuest.h"
#include "quests/BuildModelQuest.h"
#include "quests/FinishModelQuest.h"
#include "quests/HoldButtonQuest.h"
#include "quests/PlaceNBlocksQuest.h"
#include "quests/UpgradeLevelQuest.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/UaAnalyticsData.h"

namespace game::common {

// Adds to the registry it is given and does not clear it, so a caller can combine these types with
// its own. A new saved type, or a collection saved with a type name, needs its entry here.
void AddSaveTypes(platform::json::TypeRegistry& types) {
  using namespace game::gameplay;
  using game::services::AnalyticsData;
  // Each name reads "type, assembly", and a collection's element types stand in inner brackets,
  // key before value: [[Std.String, Std],[Std.Double, Std]] is a map from string to double. The
  // collection named is the one in the file format, not the C++ one, so std::deque goes under List
  // and std::map under Dictionary, while UserInventory::Items has a SerializableDictionary name of
  // its own.
  types.Add<UserInventory>("QuellonCommon.UserProfile.UserInventory, QuellonCommon")
      .Add<UserData>("QuellonCommon.UserProfile.UserData, QuellonCommon")
      .Add<UserStats>("QuellonCommon.UserProfile.UserStats, QuellonCommon")
      .AddCollection<UserInventory::Items>(
          "QuellonCommon.Serialization.SerializableDictionary[[Std.String, Std],[Std.Double, Std]], QuellonCommon")
      .AddCollection<std::map<std::string, std::string>>(
          "Std.Collections.Dictionary[[Std.String, Std],[Std.String, Std]], Std")
      .Add<PlayerData>("Game.Data.PlayerData, MorvellBuilder")
      .Add<ModelProgressData>("Game.Data.ModelProgressData, MorvellBuilder")
      .Add<CurrentLevelBlockProgress>("Game.Data.CurrentLevelBlockProgress, MorvellBuilder")
      .Add<BlockIndexes>("Scenes.BlockIndexes, MorvellBuilder")
      .Add<EconomyData>("Game.Data.EconomyData, MorvellBuilder")
      .Add<AllIncomeBonusData>("Game.Data.AllIncomeBonusData, MorvellBuilder")
      .Add<IncomeBonusData>("Game.Data.IncomeBonusData, MorvellBuilder")
      .Add<TutorialData>("Game.Data.TutorialData, MorvellBuilder")
      .Add<ShopPlayerData>("Game.Data.ShopPlayerData, MorvellBuilder")
      .Add<QuestsData>("Game.Quests.QuestsData, MorvellBuilder")
      .Add<AnalyticsData>("Game.Analytics.AnalyticsData, MorvellBuilder")
      .Add<game::services::UaAnalyticsData>("Game.Analytics.UaAnalyticsData, MorvellBuilder")
      .AddCollection<std::deque<ModelProgressData>>(
          "Std.Collections.List[[Game.Data.ModelProgressData, MorvellBuilder]], Std")
      .AddCollection<std::deque<CurrentLevelBlockProgress>>(
          "Std.Collections.List[[Game.Data.CurrentLevelBlockProgress, MorvellBuilder]], Std")
      .AddCollection<std::deque<IncomeBonusData>>(
          "Std.Collections.List[[Game.Data.IncomeBonusData, MorvellBuilder]], Std")
      .AddCollection<QuestsData::QuestList>(
          "Std.Collections.List[[Game.Quests.QuestsImplementation.Quest, MorvellBuilder]], Std");
  types.Add<game::common_modules::rateus::RateUsData>("QuellonCommon.RateUs.RateUsData, QuellonCommon");
  // The library's quest module.
  namespace q = game::common_modules::quests;
  // The two longer names below are split over adjacent literals, which join with nothing between
  // them, so the space after a comma has to stand inside one of the pieces.
  types.Add<q::AchievementsData>("QuellonCommon.Quest.Scripts.Data.AchievementsData, QuellonCommon")
      .Add<q::AchievementData>("QuellonCommon.Quest.Scripts.Data.AchievementData, QuellonCommon")
      .Add<q::DailyQuestData>("QuellonCommon.Quest.Scripts.Data.DailyQuestData, QuellonCommon")
      .Add<q::QuestData>("QuellonCommon.Quest.Scripts.Data.QuestData, QuellonCommon")
      .AddCollection<q::AchievementsData::Map>(
          "QuellonCommon.Serialization.SerializableDictionary[[Std.Int32, Std],"
          "[QuellonCommon.Quest.Scripts.Data.AchievementData, QuellonCommon]], QuellonCommon")
      .AddCollection<q::DailyQuestData::QuestMap>(
          "Std.Collections.Dictionary[[Std.Int32, Std],[QuellonCommon.Quest.Scripts.Data.QuestData, QuellonCommon]], "
          "Std");
  // The quest kinds of the quest chain, each a subtype of Quest, and the data records they hold.
  namespace k = game::quests;
  // Shared front part of the names below. Most kinds add a sub-namespace of their own: with
  // "BoostMiner.BoostMinerQuest, MorvellBuilder" the full name is
  // "Game.Quests.QuestsImplementation.BoostMiner.BoostMinerQuest, MorvellBuilder". HoldButtonQuest
  // adds none.
  const std::string kinds = "Game.Quests.QuestsImplementation.";
  // The second template argument names the base, which lets a kind stand where a Quest is
  // expected, as in QuestsData's list. The data records are no quests and are added without it. A
  // new kind needs its base here too.
  types.Add<k::HoldButtonQuest, Quest>(kinds + "HoldButtonQuest, MorvellBuilder")
      .Add<k::BuildDetailsQuest, Quest>(kinds + "BuildDetails.BuildDetailsQuest, MorvellBuilder")
      .Add<k::BuildDetailsQuestData>(kinds + "BuildDetails.BuildDetailsQuestData, MorvellBuilder")
      .Add<k::BoostMinerQuest, Quest>(kinds + "BoostMiner.BoostMinerQuest, MorvellBuilder")
      .Add<k::BuildModelQuest, Quest>(kinds + "BuildModel.BuildModelQuest, MorvellBuilder")
      .Add<k::BuildModelQuestData>(kinds + "BuildModel.BuildModelQuestData, MorvellBuilder")
      .Add<k::FinishModelQuest, Quest>(kinds + "FinishModel.FinishModelQuest, MorvellBuilder")
      .Add<k::PlaceNBlocksQuest, Quest>(kinds + "PlaceNBlocks.PlaceNBlocksQuest, MorvellBuilder")
      .Add<k::PlaceNBlocksQuestData>(kinds + "PlaceNBlocks.PlaceNBlocksQuestData, MorvellBuilder")
      .Add<k::UpgradeLevelQuest, Quest>(kinds + "UpgradeLevel.UpgradeLevelQuest, MorvellBuilder")
      .Add<k::AdsQuest, Quest>(kinds + "AdsQuests.AdsQuest, MorvellBuilder")
      .Add<k::AdsQuestLazy, Quest>(kinds + "AdsQuests.AdsQuestLazy, MorvellBuilder");
}

// Built on the first call and shared by all later ones; the language makes this initialisation run
// once even with several threads. The static keeps the reference valid for containers that hold on
// to it.
const platform::json::TypeRegistry& SaveTypes() {
  static const platform::json::TypeRegistry types = [] {
    platform::json::TypeRegistry t;
    AddSaveTypes(t);
    return t;
  }();
  return types;
}

}  // namespace game::common
