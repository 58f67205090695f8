/*
 * Moves quests from the current chain to the claim queue as they complete, and swaps in a new
 * chain when a model starts for the first time. Only the front quest is subscribed to, and
 * listening_, listeningLife_ and completeToken_ together describe that one subscription. Its
 * completion leads to OnCurrentQuestComplete, which advances the chain and then informs the
 * subscribers of QuestCompleted. The lists themselves stay in QuestsStorage, so each step fetches
 * them from there.
 */
#include "quests/QuestsSystemCore.h"

#include <exception>

#include "config/GameRemoteConfig.h"
#include "foundation/ListExtensions.h"
#include "gameplay/DataController.h"
#include "gameplay/level/GameController.h"
#include "platform/core/Log.h"
#include "quests/QuestsStorage.h"

namespace game::quests {

using foundation::ListExtensions;

QuestsSystemCore::QuestsSystemCore(gameplay::GameController& gameController, QuestsStorage& questsStorage,
                                   gameplay::DataController& dataController, config::GameRemoteConfig& remoteConfig)
    : gameController_(gameController),
      questsStorage_(questsStorage),
      dataController_(dataController),
      remoteConfig_(remoteConfig) {}

bool QuestsSystemCore::HasQuest() { return !questsStorage_.CurrentQuests().empty(); }

// The pointer is borrowed: the list keeps ownership, and the quest dies once it is dropped or
// claimed.
gameplay::Quest* QuestsSystemCore::CurrentQuest() {
  auto& current = questsStorage_.CurrentQuests();
  return current.empty() ? nullptr : current.back().get();
}

QuestsSystemCore::QuestList& QuestsSystemCore::CompletedQuests() { return questsStorage_.CompletedQuests(); }

QuestsSystemCore::QuestList& QuestsSystemCore::CurrentQuests() { return questsStorage_.CurrentQuests(); }

void QuestsSystemCore::SetCurrentQuests(QuestList quests) { questsStorage_.SetCurrentQuests(std::move(quests)); }

void QuestsSystemCore::HandleCompletedQuest() {
  auto& completed = questsStorage_.CompletedQuests();
  if (completed.empty()) {
    platform::log::Warning("Quests: no completed quest to hand over");
    return;
  }
  // The dequeued quest is not kept, so it is destroyed here and pointers to it become invalid.
  ListExtensions::Dequeue(completed);
}

void QuestsSystemCore::Initialize() {
  levelStartToken_ = gameController_.FirstLevelStart.Add([this] { OnLevelStarted(); });
  remoteToken_ = remoteConfig_.OnUpdated.Add([this](bool) {
    // Acts only while a quest is present and none is listened to, so an update does not start a
    // running quest again.
    if (HasQuest() && !listening_) ListenAndStartCurrent();
  });
  if (HasQuest()) ListenAndStartCurrent();
}

void QuestsSystemCore::Dispose() {
  gameController_.FirstLevelStart.Remove(levelStartToken_);
  remoteConfig_.OnUpdated.Remove(remoteToken_);
  StopListening();
}

bool QuestsSystemCore::ListenAndStartCurrent() {
  StopListening();
  // Peek needs a non-empty list, which every caller checks first.
  gameplay::Quest& quest = *ListExtensions::Peek(questsStorage_.CurrentQuests());
  try {
    completeToken_ = quest.AddQuestComplete([this](gameplay::Quest&) { OnCurrentQuestComplete(); });
    // Recorded before StartQuest, so a completion raised inside that call already matches the
    // check in OnCurrentQuestComplete.
    listening_ = &quest;
    listeningLife_ = quest.Life();
    quest.StartQuest();
    return true;
  } catch (const std::exception& e) {
    platform::log::Error("Quests: quest {} cannot be started ({}); it waits", quest.QuestNumber, e.what());
    return false;
  }
}

void QuestsSystemCore::StopListening() {
  // The quest may have been destroyed along with a replaced list, so the raw pointer is used only
  // while its lifetime reference is alive.
  if (listening_ && listeningLife_.Alive()) listening_->RemoveQuestComplete(completeToken_);
  listening_ = nullptr;
  listeningLife_ = {};
}

void QuestsSystemCore::OnCurrentQuestComplete() {
  auto& current = questsStorage_.CurrentQuests();
  auto& completed = questsStorage_.CompletedQuests();
  // The completion must come from the front quest, because the code below dequeues the front
  // without looking at which quest raised it.
  if (current.empty() || current.back().get() != listening_) {
    platform::log::Error("Quests: a completion that is not the current quest's; ignored");
    return;
  }
  StopListening();
  ListExtensions::Enqueue(completed, ListExtensions::Dequeue(current));
  // Quests listen from their chain's creation: those behind that are complete already are passed over.
  while (!current.empty() && ListExtensions::Peek(current)->IsCompleted()) {
    // With A just completed, B complete and C not, B follows A into the claim queue and C becomes
    // current. A failed start is only logged, and the passed quest can still be claimed.
    auto passed = ListExtensions::Dequeue(current);
    try {
      passed->StartQuest();
    } catch (const std::exception& e) {
      platform::log::Error("Quests: quest {} cannot be started ({})", passed->QuestNumber, e.what());
    }
    ListExtensions::Enqueue(completed, std::move(passed));
  }
  // The next quest is started before the event, so subscribers find both lists already up to date.
  if (!current.empty()) ListenAndStartCurrent();
  QuestCompleted.Raise();
}

void QuestsSystemCore::OnLevelStarted() {
  const int level = dataController_.PlayerData().level;
  QuestList fresh;
  try {
    fresh = questsStorage_.CreateNewQuests(level);
    questsStorage_.InitializeQuests(fresh);
  } catch (const std::exception& e) {
    platform::log::Error("Quests: no new quest chain for level {} ({}); the chain stays as it was", level, e.what());
    return;
  }
  StopListening();
  auto& current = questsStorage_.CurrentQuests();
  auto& completed = questsStorage_.CompletedQuests();
  // The dropped quests live until the analytics has let go of them (CurrentQuestsUpdated below).
  QuestList dropped;
  // Stops at the first incomplete quest. If A is complete, B is not and C is, only A can be
  // claimed; B and C are both dropped.
  while (!current.empty()) {
    if (!ListExtensions::Peek(current)->IsCompleted()) {
      dropped = std::move(current);
      // A moved-from list has no guaranteed content, so it is emptied explicitly.
      current.clear();
      break;
    }
    ListExtensions::Enqueue(completed, ListExtensions::Dequeue(current));
  }
  questsStorage_.SetCurrentQuests(std::move(fresh));
  for (auto& quest : dropped) quest->Unresolve();
  dropped.clear();
  if (HasQuest()) ListenAndStartCurrent();
}

}  // namespace game::quests
