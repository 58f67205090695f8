// The saved quest chain: every quest kind written with its exact "$type" and members in their order,
// read back as the same kinds and written again identically; what the reader refuses.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common/SaveTypes.h"
#include "gameplay/data/QuestsData.h"
#include "platform/json/Serializer.h"
#include "quests/AdsQuest.h"
#include "quests/AdsQuestLazy.h"
#include "quests/BoostMinerQuest.h"
#include "quests/BuildDetailsQuest.h"
#include "quests/BuildModelQuest.h"
#include "quests/FinishModelQuest.h"
#include "quests/HoldButtonQuest.h"
#include "quests/PlaceNBlocksQuest.h"
#include "quests/QuestSO.h"
#include "quests/UpgradeLevelQuest.h"

namespace {

using game::gameplay::QuestsData;
using json = nlohmann::ordered_json;
namespace q = game::quests;
using Source = game::foundation::MonetizationAcceptedSignalSources;

// Used in both directions: the saved chain must carry this list name, and the refusal cases build
// their input with it, so that the element alone can be what is refused.
const std::string kList = "Std.Collections.List[[Game.Quests.QuestsImplementation.Quest, MorvellBuilder]], Std";

// Holds at least one quest of each kind checked below. The order is a contract with the next test,
// which compares by index and casts elements 0 and 9. The two trailing constructor numbers are
// Reward and QuestNumber: HoldButtonQuest(2, 1) is saved with Reward 2.0 and QuestNumber 1.
QuestsData Chain() {
  QuestsData data;
  // A new QuestsData starts with both lists present and empty, so they can be dereferenced without
  // a check.
  auto& current = *data.currentQuests;
  current.push_back(std::make_unique<q::HoldButtonQuest>(2, 1));
  current.back()->SetCurrentPoints(1);
  current.push_back(std::make_unique<q::BuildDetailsQuest>(q::BuildDetailsQuestData{3, 30}, 3, 2));
  // Kept in a variable of its own type so that detailStringId can be set before the list takes
  // ownership. Left unset, as in the quest before, it is saved as null.
  auto known = std::make_unique<q::BuildDetailsQuest>(q::BuildDetailsQuestData{0, 5}, 5, 1);
  known->detailStringId = "Walls";
  known->SetCurrentPoints(4);
  current.push_back(std::move(known));
  current.push_back(std::make_unique<q::BoostMinerQuest>(3, 3));
  current.push_back(std::make_unique<q::BuildModelQuest>(q::BuildModelQuestData{0.5f}, "House", 5, 5));
  current.push_back(std::make_unique<q::FinishModelQuest>("House", 10, 6));
  current.push_back(std::make_unique<q::PlaceNBlocksQuest>(q::PlaceNBlocksQuestData{60}, 5, 1));
  current.back()->SetCurrentPoints(7);
  current.push_back(std::make_unique<q::UpgradeLevelQuest>(q::UpgradeLevelQuestSO(), 5, 2));
  current.push_back(std::make_unique<q::AdsQuest>(Source::TimeTravel, 5, 4));
  // Not drawn yet: generatedQuest is null, and the saved lazy quest has no CurrentPoints of its
  // own.
  current.push_back(std::make_unique<q::AdsQuestLazy>(10, 3));
  auto drawn = std::make_unique<q::AdsQuestLazy>(10, 3);
  // Once drawn, the points belong to the inner quest: the 1 set here is saved inside
  // generatedQuest, not beside it. Reward and number are given to both quests and written twice.
  drawn->generatedQuest = std::make_unique<q::AdsQuest>(Source::X5, 10, 3);
  drawn->generatedQuest->SetCurrentPoints(1);
  data.completedQuests->push_back(std::move(drawn));
  return data;
}

TEST(QuestsData, EveryKindIsSavedWithItsNameAndMembersAndReadBackAsItself) {
  const std::string k = "Game.Quests.QuestsImplementation.";
  const std::string m = ", MorvellBuilder";
  // ordered_json keeps members in insertion order, so comparing dumps also checks the order; plain
  // nlohmann::json would sort the keys. Dumps also tell 2.0 from 2, which compare equal as JSON
  // values.
  const json expectedCurrent = {
      {{"$type", k + "HoldButtonQuest" + m}, {"CurrentPoints", 1}, {"QuestNumber", 1}, {"Reward", 2.0}},
      {{"$type", k + "BuildDetails.BuildDetailsQuest" + m},
       {"questData",
        {{"$type", k + "BuildDetails.BuildDetailsQuestData" + m}, {"DetailId", 3}, {"CountDetailsToBuild", 30}}},
       {"detailStringId", nullptr},
       {"CurrentPoints", 0},
       {"QuestNumber", 2},
       {"Reward", 3.0}},
      {{"$type", k + "BuildDetails.BuildDetailsQuest" + m},
       {"questData",
        {{"$type", k + "BuildDetails.BuildDetailsQuestData" + m}, {"DetailId", 0}, {"CountDetailsToBuild", 5}}},
       {"detailStringId", "Walls"},
       {"CurrentPoints", 4},
       {"QuestNumber", 1},
       {"Reward", 5.0}},
      {{"$type", k + "BoostMiner.BoostMinerQuest" + m}, {"CurrentPoints", 0}, {"QuestNumber", 3}, {"Reward", 3.0}},
      {{"$type", k + "BuildModel.BuildModelQuest" + m},
       {"modelId", "House"},
       {"questData", {{"$type", k + "BuildModel.BuildModelQuestData" + m}, {"TargetPercent", 0.5}}},
       {"CurrentPoints", 0},
       {"QuestNumber", 5},
       {"Reward", 5.0}},
      {{"$type", k + "FinishModel.FinishModelQuest" + m},
       {"modelId", "House"},
       {"CurrentPoints", 0},
       {"QuestNumber", 6},
       {"Reward", 10.0}},
      {{"$type", k + "PlaceNBlocks.PlaceNBlocksQuest" + m},
       {"data", {{"$type", k + "PlaceNBlocks.PlaceNBlocksQuestData" + m}, {"BlocksCount", 60}}},
       {"CurrentPoints", 7},
       {"QuestNumber", 1},
       {"Reward", 5.0}},
      {{"$type", k + "UpgradeLevel.UpgradeLevelQuest" + m}, {"CurrentPoints", 0}, {"QuestNumber", 2}, {"Reward", 5.0}},
      {{"$type", k + "AdsQuests.AdsQuest" + m},
       {"signalSource", 0},
       {"CurrentPoints", 0},
       {"QuestNumber", 4},
       {"Reward", 5.0}},
      {{"$type", k + "AdsQuests.AdsQuestLazy" + m}, {"generatedQuest", nullptr}, {"QuestNumber", 3}, {"Reward", 10.0}},
  };
  // signalSource is saved as a number: 3 for Source::X5, as 0 is for TimeTravel above. Changing
  // the enum's values would change what existing saves mean.
  const json expectedCompleted = {
      {{"$type", k + "AdsQuests.AdsQuestLazy" + m},
       {"generatedQuest",
        {{"$type", k + "AdsQuests.AdsQuest" + m},
         {"signalSource", 3},
         {"CurrentPoints", 1},
         {"QuestNumber", 3},
         {"Reward", 10.0}}},
       {"QuestNumber", 3},
       {"Reward", 10.0}},
  };

  const std::string text = platform::json::Serialize(Chain(), game::common::SaveTypes());
  const json saved = json::parse(text);
  EXPECT_EQ(saved["$type"], "Game.Quests.QuestsData" + m);
  EXPECT_EQ(saved["currentQuests"]["$type"], kList);
  ASSERT_EQ(saved["currentQuests"]["$values"].size(), expectedCurrent.size());
  for (std::size_t i = 0; i < expectedCurrent.size(); ++i)
    EXPECT_EQ(saved["currentQuests"]["$values"][i].dump(), expectedCurrent[i].dump()) << "element " << i;
  EXPECT_EQ(saved["completedQuests"]["$values"].dump(), expectedCompleted.dump());
  EXPECT_NE(text.find("\"Reward\": 2.0"), std::string::npos) << "a reward is a double";

  QuestsData read;
  ASSERT_TRUE(platform::json::Populate(text, read, game::common::SaveTypes()));
  const auto& current = *read.currentQuests;
  ASSERT_EQ(current.size(), expectedCurrent.size());
  // A list of base pointers could have the right length with wrong kinds; the casts check the
  // dynamic type of the first and last elements.
  EXPECT_NE(dynamic_cast<q::HoldButtonQuest*>(current[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<q::AdsQuestLazy*>(current[9].get()), nullptr);
  auto* lazy = dynamic_cast<q::AdsQuestLazy*>(read.completedQuests->at(0).get());
  ASSERT_TRUE(lazy && lazy->generatedQuest);
  EXPECT_EQ(lazy->generatedQuest->signalSource, Source::X5);
  // Covers the quests and members that get no check of their own after reading: a lost or altered
  // value would show as a different text.
  EXPECT_EQ(platform::json::Serialize(read, game::common::SaveTypes()), text) << "identical on a second save";
}

// A quest list holds quest kinds only; a file that names anything else is refused (the save container
// then keeps the file aside and starts from the defaults). A null list reads as no list.
TEST(QuestsData, OnlyQuestKindsAreReadIntoAQuestList) {
  const std::string k = "Game.Quests.QuestsImplementation.";
  // Wraps one element in a well-formed quest list and leaves completedQuests out, so the inputs
  // differ only in that element.
  const auto list = [&](const std::string& element) {
    return R"({"currentQuests": {"$type": ")" + kList + R"(", "$values": [)" + element + "]}}";
  };
  // The first five inputs fail on the element itself. A name has to match in both its type and its
  // module part, and since the list's element type is an abstract base, an element without "$type"
  // gives nothing to create. The last two name an accepted outer quest and fail on a nested
  // member: generatedQuest takes an AdsQuest, not a HoldButtonQuest, and the questData of a
  // BuildDetailsQuest takes no BuildModelQuestData.
  const struct {
    const char* what;
    std::string text;
  } refused[] = {
      {"an unknown name", list(R"({"$type": "Game.Quests.QuestsImplementation.TeleportQuest, MorvellBuilder"})")},
      {"a known name of another module", list(R"({"$type": ")" + k + R"(HoldButtonQuest, QuellonCommon"})")},
      {"a record that is no quest", list(R"({"$type": "Game.Data.TutorialData, MorvellBuilder"})")},
      {"the abstract base", list(R"({"$type": ")" + k + R"(Quest, MorvellBuilder"})")},
      {"no name", list(R"({"QuestNumber": 1})")},
      {"a drawn quest of another kind",
       list(R"({"$type": ")" + k + R"(AdsQuests.AdsQuestLazy, MorvellBuilder", "generatedQuest": {"$type": ")" + k +
            R"(HoldButtonQuest, MorvellBuilder"}})")},
      {"a data record of another kind",
       list(R"({"$type": ")" + k + R"(BuildDetails.BuildDetailsQuest, MorvellBuilder", "questData": {"$type": ")" + k +
            R"(BuildModel.BuildModelQuestData, MorvellBuilder"}})")},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    // A fresh target per input: its lists start empty, so an element left behind by a refused read
    // would show in the check below.
    QuestsData read;
    EXPECT_FALSE(platform::json::Populate(c.text, read, game::common::SaveTypes()));
    EXPECT_TRUE(read.currentQuests && read.currentQuests->empty()) << "nothing was changed";
  }

  // Null is accepted and clears the list that a new QuestsData holds, so code using the lists has
  // to tell unset from empty.
  QuestsData read;
  ASSERT_TRUE(
      platform::json::Populate(R"({"currentQuests": null, "completedQuests": null})", read, game::common::SaveTypes()));
  EXPECT_FALSE(read.currentQuests.has_value());
  EXPECT_FALSE(read.completedQuests.has_value());
}

}  // namespace
