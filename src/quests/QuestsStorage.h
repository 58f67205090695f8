#pragma once
// QuestsStorage: builds the quest chain of a model and keeps the two saved quest lists inside
// PlayerData (QuestsData: the chain still to do, and the completed quests waiting for their claim, both
// queues whose front is their last element).
//
// What a caller may rely on:
//   - CurrentQuests / CompletedQuests: the lists in PlayerData. SetCurrentQuests stores a list there
//     and raises CurrentQuestsUpdated (the quest analytics follows the chain so); SetCompletedQuests
//     raises nothing.
//   - Initialize: a list the save file held as null becomes an empty list (the current one through
//     SetCurrentQuests); with a current model every quest of the current list is resolved, then, in
//     any case, every completed quest (its texts need the assets; a complete quest takes no listener).
//   - Dispose (the Game scene ends): every quest of both lists is unresolved, so none listens to the
//     scene's services or signals once the scene is gone; the lists stay in PlayerData.
//   - CreateNewQuests(level): a new chain, not yet resolved, for the current model. Level 1: the six
//     quests of the first model (hold the button; 30 details of block type 3; a miner upgrade; time
//     travel; half the model; finish it), rewards "quests_reward_initial" 0 to 5. Any other level: the
//     board at index (level - 2) mod the number of boards (never negative), one quest per template
//     numbered from 1 with "quests_reward" at the template's index, then the advertisement quest
//     (number 3, reward index 2) and the finish quest (number 4, reward index 3). Throws
//     std::runtime_error naming the cause (nothing else changes) when there is no current model, no
//     board, a reward list too short for an index read, or a template of no known kind
//     ("Unknown Quest SO").
//   - InitializeQuests(list): ResolveDependencies on each quest, from index 0 upward.
//   - LoadQuests(level): CreateNewQuests then InitializeQuests.
// A single of the Game scene's container, bound with its interfaces. Main thread only.
#include <memory>

#include "gameplay/data/QuestsData.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::config {
class GameRemoteConfig;
}
namespace game::gameplay {
class DataController;
}

namespace game::quests {

class QuestSO;
class QuestsBoardsContainer;

class QuestsStorage : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using QuestList = gameplay::QuestsData::QuestList;
  using Deps = platform::di::Deps<gameplay::DataController&, platform::di::Container&, QuestsBoardsContainer&,
                                  config::GameRemoteConfig&>;
  QuestsStorage(gameplay::DataController& dataController, platform::di::Container& container,
                QuestsBoardsContainer& boardsContainer, config::GameRemoteConfig& remoteConfig);

  QuestList& CurrentQuests();
  void SetCurrentQuests(QuestList quests);
  QuestList& CompletedQuests();
  void SetCompletedQuests(QuestList quests);

  platform::Event<> CurrentQuestsUpdated;

  void Initialize() override;
  void Dispose() override;

  QuestList CreateNewQuests(int level);
  void InitializeQuests(QuestList& quests);
  QuestList LoadQuests(int level);

 private:
  std::unique_ptr<gameplay::Quest> CreateQuest(const QuestSO* questSO, int reward, int questNumber,
                                               const std::string& modelId);
  gameplay::QuestsData& Data();

  gameplay::DataController& dataController_;
  platform::di::Container& container_;
  QuestsBoardsContainer& boardsContainer_;
  config::GameRemoteConfig& remoteConfig_;
};

}  // namespace game::quests
