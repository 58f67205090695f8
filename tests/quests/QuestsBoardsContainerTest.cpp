// The quest boards' file, and the shipped quest content checked against the shipped models: every
// quest a chain can hold can be done on every model it can be made for, and every text is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "frame/SettingsAsset.h"
#include "gameplay/LevelData.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelFile.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/World.h"
#include "platform/json/Readers.h"
#include "quests/AdsQuest.h"
#include "quests/AdsQuestsDataStorage.h"
#include "quests/LocationsQuestDataStorage.h"
#include "quests/QuestsBoardsContainer.h"
#include "support/TestEnvironment.h"

namespace {

using namespace game::quests;
using Source = game::foundation::MonetizationAcceptedSignalSources;

// One document carries every template kind plus a made-up one. The "type" text picks the class,
// which dynamic_cast then confirms, and the other keys fill that class's fields, read back through
// the data each template generates.
TEST(QuestsBoardsContainer, ReadsEveryTemplateKindAndKeepsOneOfNoKnownKindAsAPlainTemplate) {
  // Capturing starts before the read, since the error about the unknown kind is logged while
  // FromJson runs.
  platform::log::LogCapture log;
  std::string why;
  const auto boards = QuestsBoardsContainer::FromJson(R"({"boards": [
      {"quests": [{"type": "BuildDetailsQuestSO", "questName": "walls", "detailId": 2, "countDetailsToBuild": 25},
                  {"type": "BuildModelQuestSO", "targetPercent": 0.75}]},
      {"quests": [{"type": "PlaceNBlocksQuestSO", "blocksCount": 80}, {"type": "BoostMinerQuestSO"},
                  {"type": "UpgradeLevelQuestSO"}, {"type": "TeleportQuestSO", "questName": "?"}]}]})",
                                                      &why);
  ASSERT_TRUE(boards) << why;
  ASSERT_EQ(boards->Boards().size(), 2u);
  // A reference into the container, and the casts below borrow from its shared pointers, so boards
  // has to outlive them all.
  const auto& first = boards->Boards()[0].Quests();
  ASSERT_EQ(first.size(), 2u);
  // The cast gives null for a template of another kind, so each cast pointer is asserted before
  // its fields are read.
  auto* details = dynamic_cast<const BuildDetailsQuestSO*>(first[0].get());
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->questName, "walls");
  EXPECT_EQ(details->GenerateQuestData().DetailId, 2);
  EXPECT_EQ(details->GenerateQuestData().CountDetailsToBuild, 25);
  auto* model = dynamic_cast<const BuildModelQuestSO*>(first[1].get());
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->GenerateData().TargetPercent, 0.75f);
  const auto& second = boards->Boards()[1].Quests();
  ASSERT_EQ(second.size(), 4u);
  auto* place = dynamic_cast<const PlaceNBlocksQuestSO*>(second[0].get());
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->GenerateData().BlocksCount, 80);
  EXPECT_NE(dynamic_cast<const BoostMinerQuestSO*>(second[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<const UpgradeLevelQuestSO*>(second[2].get()), nullptr);
  // typeid compares the exact class. A dynamic_cast to QuestSO would succeed for every template
  // here, as they all derive from it.
  EXPECT_EQ(typeid(*second[3]), typeid(QuestSO)) << "of no known kind: the chain refuses it when it is made";
  // Both positions count from 0: the second board is 1 and its fourth template is 3.
  EXPECT_TRUE(
      log.Contains("board 1, template 3 is of no known kind (\"TeleportQuestSO\")", platform::log::Level::Error));

  // In turn: no JSON at all, an array at the top, an object where the list of boards belongs, and
  // text for a numeric index. Unlike an unknown kind, which costs only its own template, these
  // yield no container.
  for (const char* bad : {"", "[]", R"({"boards": {}})", R"({"boards": [{"quests": [{"detailId": "two"}]}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(QuestsBoardsContainer::FromJson(bad, &why), nullptr);
    EXPECT_FALSE(why.empty());
  }
  // No text for the reason is passed here, so the failure shows as null and as an error in the
  // log.
  EXPECT_EQ(QuestsBoardsContainer::Load(testsupport::ContentDir() / "Quests" / "NoSuchFile.json"), nullptr);
  EXPECT_TRUE(log.Contains("cannot be read", platform::log::Level::Error));
}

struct ShippedModel {
  std::string id;
  bool canBeFirst = false;  // open from the start: the first chain may be made for it
  game::gameplay::ModelFile file;
};

// Walks floors, then their levels, and reads each level's model file. Failures are recorded with
// EXPECT because gtest's ASSERT macros return without a value and cannot be used in a function
// that returns one.
std::vector<ShippedModel> ShippedModels() {
  const auto content = testsupport::ContentDir();
  const auto location = game::gameplay::LocationData::Load(content / game::gameplay::LocationData::kContentPath);
  EXPECT_TRUE(location);
  std::vector<ShippedModel> models;
  if (!location) return models;
  for (const auto& floor : location->FloorData()) {
    for (const auto& level : floor.LevelDatas()) {
      // The reference holds only until the next emplace_back, which may move the elements, so it
      // stays inside one pass.
      ShippedModel& m = models.emplace_back();
      m.id = level->ModelId();
      m.canBeFirst = level->InitialState() == game::gameplay::ModelState::Unlocked ||
                     level->InitialState() == game::gameplay::ModelState::InProgress;
      // The && keeps a failed read from being dereferenced. The model stays in the list either
      // way, with the failure recorded under its id.
      const auto text = platform::core::ReadTextFile(content / level->reference);
      EXPECT_TRUE(text && game::gameplay::ReadModelFile(*text, m.file)) << m.id;
    }
  }
  return models;
}

TEST(QuestsContent, EveryShippedQuestCanBeDoneOnEveryModelItCanBeMadeFor) {
  const std::vector<ShippedModel> models = ShippedModels();
  // Also stops the test when the location could not be loaded: over an empty list the loops below
  // would pass without checking anything. Shipping another model means changing this number.
  ASSERT_EQ(models.size(), 9u);

  // The first chain: 30 details of the fourth block type, on any model the player can start first.
  for (const ShippedModel& m : models) {
    if (!m.canBeFirst) continue;
    // Index 3 is read next, so at least four block types must exist first.
    ASSERT_GE(m.file.blocks.size(), 4u) << m.id;
    EXPECT_GE(m.file.blocks[3].details.size(), 30u) << m.id << "'s fourth block type";
  }

  // The boards: at least three of two templates, the five kinds among them, each doable on every model
  // (a later chain may be made for any of them).
  const auto boards = QuestsBoardsContainer::Load(testsupport::ContentDir() / QuestsBoardsContainer::kContentPath);
  ASSERT_TRUE(boards);
  ASSERT_GE(boards->Boards().size(), 3u);
  std::set<std::string> kinds;
  for (std::size_t b = 0; b < boards->Boards().size(); ++b) {
    const auto& quests = boards->Boards()[b].Quests();
    EXPECT_EQ(quests.size(), 2u) << "board " << b;
    for (const auto& so : quests) {
      SCOPED_TRACE("board " + std::to_string(b) + ", " + so->questName);
      // A plain template would match none of the casts below and still add its class to the kinds,
      // so it ends the test here.
      ASSERT_NE(typeid(*so), typeid(QuestSO)) << "a template of no known kind";
      kinds.insert(typeid(*so).name());
      for (const ShippedModel& m : models) {
        if (auto* details = dynamic_cast<const BuildDetailsQuestSO*>(so.get())) {
          // Checked before the cast to an unsigned type, where -1 would become a huge number. With
          // five block types, 0 to 4 pass.
          ASSERT_GE(details->detailId, 0);
          ASSERT_LT(static_cast<std::size_t>(details->detailId), m.file.blocks.size()) << m.id;
          EXPECT_GT(details->countDetailsToBuild, 0);
          // The quest counts placed details of this one type, so a type with 10 details allows a
          // target of 10 but not 11.
          EXPECT_LE(static_cast<std::size_t>(details->countDetailsToBuild),
                    m.file.blocks[details->detailId].details.size())
              << m.id;
        }
        if (auto* place = dynamic_cast<const PlaceNBlocksQuestSO*>(so.get())) {
          // A target of 0 would give full progress before a block is placed.
          EXPECT_GT(place->blocksCount, 0);
          // Blocks of any type count for this quest, so the limit is the whole model's detail
          // count.
          EXPECT_LE(place->blocksCount, m.file.DetailCount()) << m.id;
        }
      }
      // Outside the model loop because the target is a fraction of whichever model is built: 0.75
      // fits them all, and 1.0 means the complete model.
      if (auto* model = dynamic_cast<const BuildModelQuestSO*>(so.get())) {
        EXPECT_GT(model->targetPercent, 0.0f);
        EXPECT_LE(model->targetPercent, 1.0f);
      }
    }
  }
  // Kinds are gathered over all boards and repeats count once, so a kind that no board uses any
  // more fails here.
  EXPECT_EQ(kinds.size(), 5u) << "the five template kinds";

  // The texts: both names of every model, a name and a description for every offer.
  platform::engine::World world;
  auto& names = game::frame::LoadSettingsAsset<LocationsQuestDataStorage>(LocationsQuestDataStorage::kResourceName,
                                                                          LocationsQuestDataStorage::kContentPath);
  for (const ShippedModel& m : models) {
    const LocationQuestData* entry = names.Find(m.id);
    ASSERT_NE(entry, nullptr) << m.id;
    // This name goes inside a sentence, as in "Finish the Red Barn model", while questName is the
    // finish quest's own title.
    EXPECT_FALSE(entry->beautifulLocationName.empty()) << m.id;
    EXPECT_FALSE(entry->questName.empty()) << m.id;
  }
  auto& offers = game::frame::LoadSettingsAsset<AdsQuestsDataStorage>(AdsQuestsDataStorage::kResourceName,
                                                                      AdsQuestsDataStorage::kContentPath);
  // The offers are listed by hand, so a new one is checked only once it is added here.
  for (const Source source : {Source::TimeTravel, Source::FortuneWheel, Source::ParachuteGift, Source::X5}) {
    const AdsQuestData* entry = offers.Find(source);
    ASSERT_NE(entry, nullptr) << SourceName(source);
    EXPECT_FALSE(entry->name.empty());
    EXPECT_FALSE(entry->description.empty());
  }
}

}  // namespace
