#pragma once
// QuestsSystemCore: runs the quest chain. One quest at a time is current (the front of the current
// list); the core listens to its completion only, starts it, moves completed quests to the claim queue,
// replaces the chain at the first start of each model and tells the quest popup.
//
// What a caller may rely on:
//   - Initialize: listens to GameController::FirstLevelStart; a current quest is listened to and started
//     (so a restored chain's current quest is started again at every launch).
//   - When the current quest completes: it goes to the back of the claim queue; every quest behind it
//     that completed while it waited is started and follows it, in chain order; the next incomplete
//     quest becomes current (listened to and started); then QuestCompleted is raised, once.
//   - FirstLevelStart: the new chain is made and resolved first. A chain that cannot be made is logged
//     as an error and the old chain stays as it was, still current and listened to. Otherwise the old
//     chain's complete quests go to the claim queue (in chain order, up to its first incomplete one) and
//     the rest is dropped without reward; the new chain is set (CurrentQuestsUpdated) and its front is
//     listened to and started. QuestCompleted is not raised. A model started again changes nothing.
//   - A current quest that cannot be listened to or started (an advertisement quest with no offer to
//     draw) is logged as an error and left waiting; the core tries again at each update of the remote
//     configuration, and QuestCompleted is still raised for the quest that completed before it.
//   - HasQuest / CurrentQuest (null when none) / CompletedQuests (its last element is the oldest, the
//     next to claim). HandleCompletedQuest removes that oldest one after the popup has paid it; with
//     none it logs a warning and does nothing.
//   - Dispose: no listener of the core is left on the level flow, the remote configuration or a quest.
// A single of the Game scene's container, created at once and bound with its interfaces. Main thread
// only; everything runs inside the event that causes it.
#include "gameplay/data/QuestsData.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::config {
class GameRemoteConfig;
}
namespace game::gameplay {
class DataController;
class GameController;
}  // namespace game::gameplay

namespace game::quests {

class QuestsStorage;

class QuestsSystemCore : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using QuestList = gameplay::QuestsData::QuestList;
  using Deps = platform::di::Deps<gameplay::GameController&, QuestsStorage&, gameplay::DataController&,
                                  config::GameRemoteConfig&>;
  QuestsSystemCore(gameplay::GameController& gameController, QuestsStorage& questsStorage,
                   gameplay::DataController& dataController, config::GameRemoteConfig& remoteConfig);

  bool HasQuest();
  gameplay::Quest* CurrentQuest();
  QuestList& CompletedQuests();
  QuestList& CurrentQuests();
  void SetCurrentQuests(QuestList quests);
  void HandleCompletedQuest();

  platform::Event<> QuestCompleted;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnCurrentQuestComplete();
  void OnLevelStarted();
  // Listens to the front of the current list and starts it; false (logged) when it cannot.
  bool ListenAndStartCurrent();
  void StopListening();

  gameplay::GameController& gameController_;
  QuestsStorage& questsStorage_;
  gameplay::DataController& dataController_;
  config::GameRemoteConfig& remoteConfig_;

  gameplay::Quest* listening_ = nullptr;  // the current quest the core listens to
  platform::core::LifetimeRef listeningLife_;
  platform::EventToken completeToken_;
  platform::EventToken levelStartToken_;
  platform::EventToken remoteToken_;
};

}  // namespace game::quests
