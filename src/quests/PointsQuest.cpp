/*
 * Keeps a quest's completion handlers and the list of undo actions through which its listeners are
 * taken off again.
 */
#include "quests/PointsQuest.h"

#include "platform/core/Log.h"

namespace game::quests {

PointsQuest::~PointsQuest() { StopListening(); }

platform::EventToken PointsQuest::AddQuestComplete(CompleteHandler handler) {
  return questComplete_.Add(std::move(handler));
}

void PointsQuest::RemoveQuestComplete(platform::EventToken token) { questComplete_.Remove(token); }

void PointsQuest::StopListening() {
  std::vector<std::function<void()>> undo;
  // The list is emptied before the undos run, so a nested StopListening finds nothing to repeat
  // and a nested Listen cannot disturb this loop.
  undo.swap(undo_);
  for (auto& u : undo) u();
}

void PointsQuest::BeginResolve() {
  StopListening();
  if (currentPoints < 0) {
    platform::log::Warning("Quest {}: saved points {} taken back to 0", QuestNumber, currentPoints);
    currentPoints = 0;
  }
}

}  // namespace game::quests
