/*
 * Turns a level number into a chain of quest objects and gives access to the two quest lists in
 * the player's save. A chain is built in a local list from remote rewards and either the fixed
 * first-model set or a designer board, so a failure on the way leaves the saved lists alone.
 * Building, resolving and storing are separate steps: a new chain has to go through
 * InitializeQuests before its quests can use services, and through SetCurrentQuests before it is
 * saved. Quests are owned by the list they sit in, and moving a list keeps each quest at its
 * address.
 */
#include "quests/QuestsStorage.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

#include "config/GameRemoteConfig.h"
#include "foundation/ListExtensions.h"
#include "gameplay/DataController.h"
#include "platform/core/Log.h"
#include "quests/AdsQuest.h"
#include "quests/AdsQuestLazy.h"
#include "quests/BoostMinerQuest.h"
#include "quests/BuildDetailsQuest.h"
#include "quests/BuildModelQuest.h"
#include "quests/FinishModelQuest.h"
#include "quests/HoldButtonQuest.h"
#include "quests/PlaceNBlocksQuest.h"
#include "quests/QuestSO.h"
#include "quests/QuestsBoardsContainer.h"
#include "quests/UpgradeLevelQuest.h"

namespace game::quests {

namespace {

using foundation::ListExtensions;

// The reward at `index` of a remote list; an index the list does not have fails the chain.
int RewardAt(const std::shared_ptr<const foundation::JsonIntArray>& list, std::size_t index, const char* key) {
  // A missing list counts as an empty one, so it ends in the same exception as a short list. With
  // 3 rewards, index 2 is the last that passes and index 3 throws.
  const std::size_t size = list ? list->value.size() : 0;
  if (index >= size)
    throw std::runtime_error(fmt::format("\"{}\" has {} rewards, reward {} is needed", key, size, index));
  return list->value[index];
}

}  // namespace

QuestsStorage::QuestsStorage(gameplay::DataController& dataController, platform::di::Container& container,
                             QuestsBoardsContainer& boardsContainer, config::GameRemoteConfig& remoteConfig)
    : dataController_(dataController),
      container_(container),
      boardsContainer_(boardsContainer),
      remoteConfig_(remoteConfig) {}

gameplay::QuestsData& QuestsStorage::Data() { return dataController_.PlayerData().questsData; }

QuestsStorage::QuestList& QuestsStorage::CurrentQuests() {
  auto& list = Data().currentQuests;
  // Filling the null here keeps the returned reference usable even before Initialize has run. This
  // path raises no event.
  if (!list) list.emplace();
  return *list;
}

void QuestsStorage::SetCurrentQuests(QuestList quests) {
  // The assignment destroys the quests that were in the list before the event is raised. A caller
  // whose listeners still need the old quests must move them out first, as QuestsSystemCore does.
  Data().currentQuests = std::move(quests);
  CurrentQuestsUpdated.Raise();
}

QuestsStorage::QuestList& QuestsStorage::CompletedQuests() {
  auto& list = Data().completedQuests;
  if (!list) list.emplace();
  return *list;
}

void QuestsStorage::SetCompletedQuests(QuestList quests) { Data().completedQuests = std::move(quests); }

void QuestsStorage::Initialize() {
  gameplay::QuestsData& data = Data();
  // These two checks make the dereferences of both lists below valid.
  if (!data.currentQuests) SetCurrentQuests({});
  if (!data.completedQuests) SetCompletedQuests({});
  if (dataController_.CurrentLevel()) {
    InitializeQuests(*data.currentQuests);
  } else if (!data.currentQuests->empty()) {
    platform::log::Warning("Quests: no current model; the {} quests of the chain wait unresolved",
                           data.currentQuests->size());
  }
  InitializeQuests(*data.completedQuests);
}

void QuestsStorage::Dispose() {
  for (auto& quest : CurrentQuests()) quest->Unresolve();
  for (auto& quest : CompletedQuests()) quest->Unresolve();
}

QuestsStorage::QuestList QuestsStorage::CreateNewQuests(int level) {
  gameplay::LevelData* current = dataController_.CurrentLevel();
  if (!current) throw std::runtime_error("no current model to make a quest chain for");
  // Taken once and passed on, so the build and finish quests of one chain refer to the same model.
  const std::string modelId = current->ModelId();
  QuestList quests;
  if (level == 1) {
    const auto& r = remoteConfig_.QuestsRewardInitial();
    const char* key = "quests_reward_initial";
    // Enqueue order is play order. Since the front is the last element, this quest ends at index 5
    // and the finish quest at index 0. The reward index is one less than the quest number.
    ListExtensions::Enqueue(quests, std::make_unique<HoldButtonQuest>(RewardAt(r, 0, key), 1));
    ListExtensions::Enqueue(quests,
                            std::make_unique<BuildDetailsQuest>(BuildDetailsQuestData{3, 30}, RewardAt(r, 1, key), 2));
    ListExtensions::Enqueue(quests, std::make_unique<BoostMinerQuest>(RewardAt(r, 2, key), 3));
    ListExtensions::Enqueue(
        quests,
        std::make_unique<AdsQuest>(foundation::MonetizationAcceptedSignalSources::TimeTravel, RewardAt(r, 3, key), 4));
    ListExtensions::Enqueue(
        quests, std::make_unique<BuildModelQuest>(BuildModelQuestData{0.5f}, modelId, RewardAt(r, 4, key), 5));
    ListExtensions::Enqueue(quests, std::make_unique<FinishModelQuest>(modelId, RewardAt(r, 5, key), 6));
    return quests;
  }
  const auto& boards = boardsContainer_.Boards();
  if (boards.empty()) throw std::runtime_error("there are no quest boards");
  const auto count = static_cast<std::int64_t>(boards.size());
  // The 64-bit arithmetic keeps the subtraction from overflowing for the lowest int. The second
  // modulo lifts negative remainders: with 3 boards, level 5 gives 3 % 3 = 0, while level 0 gives
  // -2, then 1.
  const std::int64_t index = ((static_cast<std::int64_t>(level) - 2) % count + count) % count;
  const QuestBoard& board = boards[static_cast<std::size_t>(index)];
  const auto& r = remoteConfig_.QuestsReward();
  const char* key = "quests_reward";
  for (std::size_t k = 0; k < board.quests.size(); ++k)
    ListExtensions::Enqueue(quests,
                            CreateQuest(board.quests[k].get(), RewardAt(r, k, key), static_cast<int>(k) + 1, modelId));
  // The numbers and reward indexes of the last two quests are constants, not counted from the
  // board. With a board of two templates the chain is numbered 1, 2, 3, 4 and uses rewards 0 to 3.
  ListExtensions::Enqueue(quests, std::make_unique<AdsQuestLazy>(RewardAt(r, 2, key), 3));
  ListExtensions::Enqueue(quests, std::make_unique<FinishModelQuest>(modelId, RewardAt(r, 3, key), 4));
  return quests;
}

// Picks the quest class by the template's runtime type. A null template fails every cast as well,
// so it reaches the throw at the end like an unknown kind does.
std::unique_ptr<gameplay::Quest> QuestsStorage::CreateQuest(const QuestSO* questSO, int reward, int questNumber,
                                                            const std::string& modelId) {
  if (dynamic_cast<const BoostMinerQuestSO*>(questSO)) return std::make_unique<BoostMinerQuest>(reward, questNumber);
  if (auto* so = dynamic_cast<const BuildDetailsQuestSO*>(questSO))
    return std::make_unique<BuildDetailsQuest>(so->GenerateQuestData(), reward, questNumber);
  if (auto* so = dynamic_cast<const BuildModelQuestSO*>(questSO))
    return std::make_unique<BuildModelQuest>(so->GenerateData(), modelId, reward, questNumber);
  if (auto* so = dynamic_cast<const PlaceNBlocksQuestSO*>(questSO))
    return std::make_unique<PlaceNBlocksQuest>(so->GenerateData(), reward, questNumber);
  if (auto* so = dynamic_cast<const UpgradeLevelQuestSO*>(questSO))
    return std::make_unique<UpgradeLevelQuest>(*so, reward, questNumber);
  throw std::runtime_error("Unknown Quest SO");
}

void QuestsStorage::InitializeQuests(QuestList& quests) {
  for (auto& quest : quests) quest->ResolveDependencies(container_);
}

// The list is returned without being stored, so it is up to the caller to pass it to
// SetCurrentQuests.
QuestsStorage::QuestList QuestsStorage::LoadQuests(int level) {
  QuestList quests = CreateNewQuests(level);
  InitializeQuests(quests);
  return quests;
}

}  // namespace game::quests
