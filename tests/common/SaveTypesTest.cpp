/*
 * Pins the text name under which each listed C++ type is saved, by looking the type up in
 * SaveTypes and comparing the result with literal text. The first loop covers the whole table; the
 * checks after it cover the quests, whose kinds must be registered as subtypes of Quest while
 * Quest itself has no name. The table is a second copy of the names, independent of the registry,
 * so a changed registration shows up here as a failure.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "common/SaveTypes.h"
#include "common/UserData.h"
#include "common/UserInventory.h"
#include "common/UserStats.h"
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

using namespace game::gameplay;
using namespace game::common;

// Saved files carry these names: a changed name makes every older file unreadable.
TEST(SaveTypes, NamesNeverChange) {
  // The names are written out in full and not built from the C++ types, so a class may be renamed
  // or moved in code as long as the text of its row stays. A container's name holds its element's
  // full name in double brackets: the row for std::deque<ModelProgressData> contains the whole
  // text of the ModelProgressData row, so a change to an element's name would reach its
  // container's name too.
  const struct {
    // typeid yields a type_info, which cannot be copied; type_index wraps it in a value that can
    // sit in the table and be passed to NameOf.
    std::type_index type;
    // UserInventory::Items and the plain string map have different names here, so they must stay
    // distinct C++ types: a lookup by type can give just one name.
    const char* name;
  } cases[] = {
      {typeid(UserInventory), "QuellonCommon.UserProfile.UserInventory, QuellonCommon"},
      {typeid(UserData), "QuellonCommon.UserProfile.UserData, QuellonCommon"},
      {typeid(UserStats), "QuellonCommon.UserProfile.UserStats, QuellonCommon"},
      {typeid(UserInventory::Items),
       "QuellonCommon.Serialization.SerializableDictionary[[Std.String, Std],[Std.Double, Std]], QuellonCommon"},
      {typeid(std::map<std::string, std::string>),
       "Std.Collections.Dictionary[[Std.String, Std],[Std.String, Std]], Std"},
      {typeid(PlayerData), "Game.Data.PlayerData, MorvellBuilder"},
      {typeid(ModelProgressData), "Game.Data.ModelProgressData, MorvellBuilder"},
      {typeid(CurrentLevelBlockProgress), "Game.Data.CurrentLevelBlockProgress, MorvellBuilder"},
      {typeid(BlockIndexes), "Scenes.BlockIndexes, MorvellBuilder"},
      {typeid(EconomyData), "Game.Data.EconomyData, MorvellBuilder"},
      {typeid(AllIncomeBonusData), "Game.Data.AllIncomeBonusData, MorvellBuilder"},
      {typeid(IncomeBonusData), "Game.Data.IncomeBonusData, MorvellBuilder"},
      {typeid(TutorialData), "Game.Data.TutorialData, MorvellBuilder"},
      {typeid(ShopPlayerData), "Game.Data.ShopPlayerData, MorvellBuilder"},
      {typeid(QuestsData), "Game.Quests.QuestsData, MorvellBuilder"},
      {typeid(game::services::AnalyticsData), "Game.Analytics.AnalyticsData, MorvellBuilder"},
      {typeid(game::services::UaAnalyticsData), "Game.Analytics.UaAnalyticsData, MorvellBuilder"},
      {typeid(std::deque<ModelProgressData>),
       "Std.Collections.List[[Game.Data.ModelProgressData, MorvellBuilder]], Std"},
      {typeid(std::deque<CurrentLevelBlockProgress>),
       "Std.Collections.List[[Game.Data.CurrentLevelBlockProgress, MorvellBuilder]], Std"},
      {typeid(std::deque<IncomeBonusData>), "Std.Collections.List[[Game.Data.IncomeBonusData, MorvellBuilder]], Std"},
      {typeid(QuestsData::QuestList),
       "Std.Collections.List[[Game.Quests.QuestsImplementation.Quest, MorvellBuilder]], Std"},
      {typeid(game::common_modules::rateus::RateUsData), "QuellonCommon.RateUs.RateUsData, QuellonCommon"},
      {typeid(game::quests::HoldButtonQuest), "Game.Quests.QuestsImplementation.HoldButtonQuest, MorvellBuilder"},
      {typeid(game::quests::BuildDetailsQuest),
       "Game.Quests.QuestsImplementation.BuildDetails.BuildDetailsQuest, MorvellBuilder"},
      {typeid(game::quests::BuildDetailsQuestData),
       "Game.Quests.QuestsImplementation.BuildDetails.BuildDetailsQuestData, MorvellBuilder"},
      {typeid(game::quests::BoostMinerQuest),
       "Game.Quests.QuestsImplementation.BoostMiner.BoostMinerQuest, MorvellBuilder"},
      {typeid(game::quests::BuildModelQuest),
       "Game.Quests.QuestsImplementation.BuildModel.BuildModelQuest, MorvellBuilder"},
      {typeid(game::quests::BuildModelQuestData),
       "Game.Quests.QuestsImplementation.BuildModel.BuildModelQuestData, MorvellBuilder"},
      {typeid(game::quests::FinishModelQuest),
       "Game.Quests.QuestsImplementation.FinishModel.FinishModelQuest, MorvellBuilder"},
      {typeid(game::quests::PlaceNBlocksQuest),
       "Game.Quests.QuestsImplementation.PlaceNBlocks.PlaceNBlocksQuest, MorvellBuilder"},
      {typeid(game::quests::PlaceNBlocksQuestData),
       "Game.Quests.QuestsImplementation.PlaceNBlocks.PlaceNBlocksQuestData, MorvellBuilder"},
      {typeid(game::quests::UpgradeLevelQuest),
       "Game.Quests.QuestsImplementation.UpgradeLevel.UpgradeLevelQuest, MorvellBuilder"},
      {typeid(game::quests::AdsQuest), "Game.Quests.QuestsImplementation.AdsQuests.AdsQuest, MorvellBuilder"},
      {typeid(game::quests::AdsQuestLazy), "Game.Quests.QuestsImplementation.AdsQuests.AdsQuestLazy, MorvellBuilder"},
  };
  for (const auto& c : cases) {
    const std::string* name = SaveTypes().NameOf(c.type);
    // An unregistered type gives null. The assertion ends the test there, since the next line
    // dereferences the pointer, and prints the expected name to show which row is missing.
    ASSERT_NE(name, nullptr) << c.name;
    // A wrong name does not stop the loop, so one run reports the mismatched rows together.
    EXPECT_EQ(*name, c.name);
  }
  // A bare quest has no name: only its kinds are saved, each as a Quest.
  EXPECT_EQ(SaveTypes().NameOf(typeid(Quest)), nullptr);
  // The list spells out std::type_index because a braced range needs entries of one copyable type.
  // The failure text dereferences NameOf(kind); that holds because these kinds also have rows in
  // the table above, where a null name would have ended the test. A new quest kind therefore
  // belongs in both lists.
  for (const std::type_index kind :
       {std::type_index(typeid(game::quests::HoldButtonQuest)),
        std::type_index(typeid(game::quests::BuildDetailsQuest)),
        std::type_index(typeid(game::quests::BoostMinerQuest)), std::type_index(typeid(game::quests::BuildModelQuest)),
        std::type_index(typeid(game::quests::FinishModelQuest)),
        std::type_index(typeid(game::quests::PlaceNBlocksQuest)),
        std::type_index(typeid(game::quests::UpgradeLevelQuest)), std::type_index(typeid(game::quests::AdsQuest)),
        std::type_index(typeid(game::quests::AdsQuestLazy))})
    EXPECT_TRUE(SaveTypes().IsSubtype(kind, typeid(Quest))) << *SaveTypes().NameOf(kind);
}
