/*
 * Checks the player record in memory and as saved text: the defaults of a new player, members that
 * are computed instead of read, files that lack members, and a full round trip. Most tests go
 * through a DataContainer on a temporary folder: an input file has to be written before the record
 * is registered, because registering loads it, and the container's writes must be over before the
 * file is read back. The last test checks that references into the nested lists outlive growth and
 * a reload.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/json/Serializer.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using game::common::DataContainer;
using game::common::SaveTypes;
using namespace game::gameplay;
using platform::core::DateTime;
using platform::core::DateTimeKind;
using platform::core::GetClock;

namespace {

class PlayerDataTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  // Built from dir, so dir has to be declared first: members are initialized in declaration order.
  fs::path saves = dir.Path() / "Saves";

  // The container takes ownership of the record; the returned reference points to the container's
  // own instance and must not be used after the container is gone.
  PlayerData& Register(DataContainer& container) {
    return container.RegisterSaveable(std::make_unique<PlayerData>()).GetData<PlayerData>();
  }
  void WriteSave(const std::string& text) {
    fs::create_directories(saves);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a container can look for the file.
    std::ofstream(saves / "PlayerData.sav") << text;
  }
  // The file as the container's writer leaves it.
  std::string SavedText(DataContainer& container) const {
    // Reading sooner could meet a missing or older file. A missing file reads as "", so a test
    // fails on its find calls instead of on an empty optional.
    container.WaitForWrites();
    return platform::core::ReadTextFile(saves / "PlayerData.sav").value_or("");
  }
  // After the container that wrote it is gone.
  std::string SavedText() const { return platform::core::ReadTextFile(saves / "PlayerData.sav").value_or(""); }
};

// The text without line breaks and indentation, to look for a member sequence at any depth.
std::string Flat(const std::string& text) {
  std::string out;
  // Each line break goes together with the spaces after it, while spaces inside a line stay, such
  // as the one after a colon.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      out += text[i];
      continue;
    }
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return out;
}

// Block type b gets 10 + b blocks in all and b as its current index, so two types hold 10 + 11 =
// 21 blocks. The returned reference points into the player's list.
ModelProgressData& AddStartedModel(PlayerData& p, const std::string& id, int blockTypes) {
  ModelProgressData& model = p.allModelProgressData.emplace_back();
  model.modelId = id;
  // Makes the optional list present; a model that was never started leaves it unset, and it is
  // then written as null.
  auto& blocks = model.allLevelBlockProgress.emplace();
  for (int b = 0; b < blockTypes; ++b) {
    CurrentLevelBlockProgress& block = blocks.emplace_back();
    block.SetId(id + "_block_" + std::to_string(b));
    block.SetBlockIndexes({10 + b, b});
  }
  return model;
}

}  // namespace

TEST_F(PlayerDataTest, FirstStartHoldsTheNewPlayerDefaults) {
  // The record takes lastOnlineTime from the clock when it is made, so the jump has to come first;
  // the comparisons below expect the time to stand still for the rest of the test.
  GetClock().JumpWall(86400.0 * 365);
  DataContainer container(saves, SaveTypes());
  const PlayerData& p = Register(container);

  EXPECT_TRUE(p.allModelProgressData.empty());
  EXPECT_TRUE(p.isFirstStart);
  EXPECT_TRUE(p.isMusicOn);
  EXPECT_TRUE(p.isSoundOn);
  EXPECT_TRUE(p.isHapticOn);
  EXPECT_FALSE(p.isRatedUs);
  EXPECT_FALSE(p.isRubyGiftTaken);
  EXPECT_EQ(p.level, 0);
  EXPECT_FALSE(p.lastLevelId.has_value());
  EXPECT_EQ(p.economyData.totalIdleIncome, 1.0);
  EXPECT_EQ(p.economyData.finishedIncome, 1.0);
  EXPECT_EQ(p.economyData.levelupNumber, 1);
  EXPECT_TRUE(p.economyData.isFirstMinerBoost);
  EXPECT_TRUE(p.economyData.allIncomeBonusData.IncomeBonusDataList.empty());
  EXPECT_TRUE(p.economyData.lastOnlineTime.Identical(GetClock().UtcNow()));
  EXPECT_EQ(p.economyData.resetTimeTravelTime.Kind(), DateTimeKind::Local);
  EXPECT_EQ(p.economyData.wheelResetTime.Kind(), DateTimeKind::Local);
  EXPECT_TRUE(p.shopPlayerData.timeWhenRewardedItemBecameAvailable.Identical(DateTime::MinValue()));
  EXPECT_TRUE(p.questsData.currentQuests && p.questsData.currentQuests->empty());
  EXPECT_TRUE(p.questsData.completedQuests && p.questsData.completedQuests->empty());

  // No Save call comes before this: registering a record that has no file yet is enough to have
  // the defaults written.
  const std::string text = SavedText(container);
  EXPECT_NE(text.find("\"$type\": \"Game.Data.PlayerData, MorvellBuilder\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"lastLevelId\": null"), std::string::npos) << text;
  EXPECT_NE(text.find("\"totalIdleIncome\": 1.0"), std::string::npos) << text;
  EXPECT_NE(text.find("\"timeWhenRewardedItemBecameAvailable\": \"0001-01-01T00:00:00\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"lastOnlineTime\": \"" + GetClock().UtcNow().ToIso8601() + "\""), std::string::npos) << text;
}

TEST_F(PlayerDataTest, BlockProgressIsWrittenWithItsComputedMembers) {
  PlayerData p;
  ModelProgressData& started = AddStartedModel(p, "house", 2);
  (*started.allLevelBlockProgress)[0].SetBlockIndexes({10, 10});
  (*started.allLevelBlockProgress)[0].isFinishStageTrack = true;
  started.state = ModelState::Finished;
  ModelProgressData& never = p.allModelProgressData.emplace_back();
  never.modelId = "tree";
  never.state = ModelState::Locked;

  const std::string text = Flat(p.SerializeData());
  // IsFinished is true because the current index 10 has reached the block count 10.
  EXPECT_NE(text.find(R"("$type": "Scenes.BlockIndexes, MorvellBuilder","allBlockCount": 10,)"
                      R"("currentBlockIndex": 10,"IsFinished": true})"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("Id": "house_block_0")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("state": 2)"), std::string::npos) << text;
  // Computed at writing: 10 blocks of the first type plus 11 of the second. The model without a
  // list gets 0 below.
  EXPECT_NE(text.find(R"("allLevelBlocksCount": 21)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("modelId": "tree","state": 1,"lastPercentTrack": 0.0,"currentLevelBlocksCount": 0,)"
                      R"("allLevelBlockProgress": null,"allLevelBlocksCount": 0})"),
            std::string::npos)
      << text;
}

TEST_F(PlayerDataTest, ComputedMembersOfTheFileAreNotRead) {
  // The stored results contradict the data: 999 against a single block type of 4, and IsFinished
  // false against 4 of 4. The getters must give 4 and true, from the data. The outer list is an
  // object with "$values", the inner one a plain array; both load.
  WriteSave(R"({"allModelProgressData": {"$values": [{"modelId": "house", "allLevelBlocksCount": 999,
      "allLevelBlockProgress": [{"Id": "roof", "BlockIndexes": {"allBlockCount": 4, "currentBlockIndex": 4,
      "IsFinished": false}}]}]}})");
  DataContainer container(saves, SaveTypes());
  PlayerData& p = Register(container);
  ASSERT_EQ(p.allModelProgressData.size(), 1u);
  const ModelProgressData& model = p.allModelProgressData[0];
  EXPECT_EQ(model.allLevelBlocksCount(), 4);
  ASSERT_NE(model.GetBlockProgressData("roof"), nullptr);
  EXPECT_TRUE(model.GetBlockProgressData("roof")->GetBlockIndexes().IsFinished());
}

TEST_F(PlayerDataTest, FileOfAnOlderBuildLoadsWithDefaultsForNewMembers) {
  // Members absent from the text keep the values the record was constructed with, so
  // finishedIncome stays 1.0 while totalIdleIncome becomes 42.5.
  WriteSave(R"({
    "$type": "Game.Data.PlayerData, MorvellBuilder",
    "economyData": {"$type": "Game.Data.EconomyData, MorvellBuilder", "totalIdleIncome": 42.5,
                    "lastOnlineTime": "2024-05-01T10:00:00Z"},
    "isFirstStart": false,
    "lastLevelId": "house",
    "level": 3
  })");
  DataContainer container(saves, SaveTypes());
  PlayerData& p = Register(container);
  EXPECT_FALSE(p.isFirstStart);
  EXPECT_EQ(p.lastLevelId, "house");
  EXPECT_EQ(p.level, 3);
  EXPECT_EQ(p.economyData.totalIdleIncome, 42.5);
  EXPECT_TRUE(p.economyData.lastOnlineTime.Identical(DateTime(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc)));
  EXPECT_EQ(p.economyData.finishedIncome, 1.0);
  EXPECT_EQ(p.economyData.levelupNumber, 1);
  EXPECT_FALSE(p.isRatedUs);
  EXPECT_TRUE(p.isMusicOn);
  EXPECT_TRUE(p.economyData.isFirstMinerBoost);

  container.Save();
  const std::string text = SavedText(container);
  EXPECT_NE(text.find("\"isRatedUs\": false"), std::string::npos);
  EXPECT_NE(text.find("\"levelupNumber\": 1"), std::string::npos);
}

TEST_F(PlayerDataTest, EverythingSurvivesASaveAndALoad) {
  {
    // The inner block destroys the container, whose pending writes must be finished by then:
    // SavedText() without a container does not wait.
    DataContainer container(saves, SaveTypes());
    PlayerData& p = Register(container);
    AddStartedModel(p, "house", 3).isStartLevelTrack = true;
    // 0.3f has no exact binary form, so its text must carry enough digits to give the same float
    // back.
    p.allModelProgressData[0].lastPercentTrack = 0.3f;
    p.allModelProgressData[0].currentLevelBlocksCount = 3;
    p.economyData.AddNewBonusDataInOrder(5, 29.75);
    p.economyData.wheelResetTime = DateTime(2025, 1, 2, 3, 4, 5, 6, DateTimeKind::Local);
    p.tutorialData.IsHoldButtonTutorialDone = true;
    p.shopPlayerData.timeWhenRewardedItemBecameAvailable = DateTime(2025, 6, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    p.lastLevelId = "house";
    p.isHapticOn = false;
    container.Save();
  }
  const std::string first = SavedText();
  DataContainer container(saves, SaveTypes());
  PlayerData& p = Register(container);
  // Comparing the whole text covers members that get no check of their own.
  EXPECT_EQ(p.SerializeData(), first);
  EXPECT_EQ(p.allModelProgressData[0].lastPercentTrack, 0.3f);
  EXPECT_TRUE(p.economyData.wheelResetTime.Identical(DateTime(2025, 1, 2, 3, 4, 5, 6, DateTimeKind::Local)));
  EXPECT_EQ(p.economyData.GetBonusTimeInOrder(5), 29.75);
  EXPECT_TRUE(p.tutorialData.IsHoldButtonTutorialDone);
}

// Components keep references to nested records while the lists grow and while the record is loaded
// again: the elements must not move.
TEST_F(PlayerDataTest, NestedElementsKeepTheirAddressesAsListsGrow) {
  DataContainer container(saves, SaveTypes());
  PlayerData& p = Register(container);
  ModelProgressData& model = AddStartedModel(p, "house", 2);
  // References are taken before the growth. A container that moves its elements as it grows, like
  // std::vector, would leave them dangling long before 500 additions.
  CurrentLevelBlockProgress& block = (*model.allLevelBlockProgress)[1];
  p.economyData.AddNewBonusDataInOrder(2, 10);
  IncomeBonusData& bonus = p.economyData.allIncomeBonusData.IncomeBonusDataList.front();

  for (int i = 0; i < 500; ++i) {
    AddStartedModel(p, "m" + std::to_string(i), 3);
    model.allLevelBlockProgress->emplace_back().SetId("extra" + std::to_string(i));
    p.economyData.AddNewBonusDataInOrder(3, i);
  }
  container.Save();
  // The saved house model comes back as a further element behind the others, so front() must still
  // be the one held before.
  container.LoadAll();  // loading appends the file's elements after the ones held

  EXPECT_EQ(&p.allModelProgressData.front(), &model);
  EXPECT_EQ(&(*model.allLevelBlockProgress)[1], &block);
  EXPECT_EQ(block.Id(), "house_block_1");
  EXPECT_EQ(&p.economyData.allIncomeBonusData.IncomeBonusDataList.front(), &bonus);
  EXPECT_EQ(bonus.multiplier, 2);
  EXPECT_EQ(&container.GetData<PlayerData>(), &p);
}
