#pragma once
// The Game scene as the game binds it (leveltest::LevelScene) over three small models "M", "N" and "P"
// of five block types each: A, B, C (10 details), D (40: the first chain's 30-detail quest counts it,
// being the fourth) and E (10). The quest texts name the three models; the boards are the test's own
// unless a test registers others before Open():
//   board 0: PlaceNBlocks 10, BoostMiner   board 1: BuildDetails {0, 5}, UpgradeLevel
//   board 2: BuildModel 0.3, PlaceNBlocks 20
//
//   QuestScene s;
//   s.Open();
//   s.Start("M");                 // the first start installs the first chain
//   s.FinishHoldHint();           // quest 1 done
//   s.Reports();                  // {"start 1", "complete 1", "start 2"}
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Signals.h"
#include "gameplay/LevelScene.h"
#include "gameplay/data/Quest.h"
#include "platform/core/Random.h"
#include "quests/LocationsQuestDataStorage.h"
#include "quests/QuestSO.h"
#include "quests/QuestsBoardsContainer.h"
#include "quests/QuestsStorage.h"
#include "quests/QuestsSystemCore.h"

namespace questtest {

using game::gameplay::Quest;
using QuestList = game::gameplay::QuestsData::QuestList;
using Source = game::foundation::MonetizationAcceptedSignalSources;

inline std::vector<leveltest::FixtureModel> Models() {
  using modeltest::BlockSpec;
  std::vector<leveltest::FixtureModel> models;
  for (const char* id : {"M", "N", "P"})
    models.push_back(
        {id, {BlockSpec("A", 10), BlockSpec("B", 10), BlockSpec("C", 10), BlockSpec("D", 40), BlockSpec("E", 10)}});
  return models;
}

template <class T>
std::shared_ptr<const game::quests::QuestSO> Template(void (*fill)(T&) = nullptr) {
  auto so = std::make_shared<T>();
  if (fill) fill(*so);
  return so;
}

inline std::shared_ptr<game::quests::QuestsBoardsContainer> TestBoards() {
  using namespace game::quests;
  auto boards = std::make_shared<QuestsBoardsContainer>();
  boards->boards.push_back(
      {{Template<PlaceNBlocksQuestSO>([](auto& t) { t.blocksCount = 10; }), Template<BoostMinerQuestSO>()}});
  boards->boards.push_back({{Template<BuildDetailsQuestSO>([](auto& t) {
                               t.detailId = 0;
                               t.countDetailsToBuild = 5;
                             }),
                             Template<UpgradeLevelQuestSO>()}});
  boards->boards.push_back({{Template<BuildModelQuestSO>([](auto& t) { t.targetPercent = 0.3f; }),
                             Template<PlaceNBlocksQuestSO>([](auto& t) { t.blocksCount = 20; })}});
  return boards;
}

// A random source whose every draw is the closed range's low end (0) or high end (1).
inline std::unique_ptr<platform::core::Random> FixedRandom(bool high) {
  return std::make_unique<platform::core::Random>([high] { return high ? ~std::uint64_t{0} : std::uint64_t{0}; });
}

class QuestScene : public leveltest::LevelScene {
 public:
  explicit QuestScene(economytest::RemoteValues values = {}, std::filesystem::path rootFolder = {})
      : LevelScene(Models(), values, std::move(rootFolder)) {
    auto names = std::make_shared<game::quests::LocationsQuestDataStorage>();
    names->locations = {
        {"M", "Tall Tower", "Top It Off"}, {"N", "Red Barn", "Barn Raiser"}, {"P", "Blue Boat", "Ahoy"}};
    world.GetResources().Add(game::quests::LocationsQuestDataStorage::kResourceName, names);
    UseBoards(TestBoards());
  }

  // Replaces the boards; before Open().
  void UseBoards(std::shared_ptr<game::quests::QuestsBoardsContainer> boards) {
    world.GetResources().Add(game::quests::QuestsBoardsContainer::kResourceName, std::move(boards));
  }

  game::quests::QuestsStorage& Storage() { return Get<game::quests::QuestsStorage>(); }
  game::quests::QuestsSystemCore& Core() { return Get<game::quests::QuestsSystemCore>(); }
  QuestList& Current() { return Storage().CurrentQuests(); }
  QuestList& Completed() { return Storage().CompletedQuests(); }

  // The numbers of a list from its front (its last element) to its back.
  static std::vector<int> Numbers(const QuestList& list) {
    std::vector<int> numbers;
    for (auto it = list.rbegin(); it != list.rend(); ++it) numbers.push_back((*it)->QuestNumber);
    return numbers;
  }

  // The quest reports so far: "start <number>" / "complete <number>".
  std::vector<std::string> Reports() const {
    std::vector<std::string> out;
    for (const auto& e : analyticsService.events) {
      if (e.name != "game_quest_start" && e.name != "game_quest_complete") continue;
      const auto* number = e.params.Find("quest_number");
      out.push_back(std::string(e.name == "game_quest_start" ? "start " : "complete ") +
                    (number ? std::to_string(std::get<std::int32_t>(*number)) : "?"));
    }
    return out;
  }
  void ClearReports() { analyticsService.events.clear(); }

  // What the owners of the signals raise: the hold hint finished, a reward offer claimed.
  void FinishHoldHint() {
    Bus().Fire(game::foundation::OnHoldButtonTutorial{game::foundation::TutorialStateEnum::Finish});
  }
  void Claim(Source source) { Bus().Fire(game::foundation::MonetizationPopupAcceptedSignal(source)); }
};

}  // namespace questtest
