/*
 * Completes a quest on the game's model-finished event and takes its texts from the name storage.
 * Name and Description share one look-up, which also logs a missing entry, while resolving
 * supplies the storage and adds the listener.
 */
#include "quests/FinishModelQuest.h"

#include "gameplay/level/GameController.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "quests/LocationsQuestDataStorage.h"

namespace game::quests {

// Returns null both before resolving and when the storage has no entry for modelId; the log text
// tells the two apart.
const LocationQuestData* FinishModelQuest::Entry() {
  const LocationQuestData* entry = locations_ ? locations_->Find(modelId) : nullptr;
  if (!entry && !textErrorLogged_) {
    platform::log::Error("FinishModelQuest {}: no quest names for model \"{}\"{}", QuestNumber, modelId,
                         locations_ ? "" : " (the quest is not resolved)");
    // One flag serves both texts, so reading Name and then Description logs a single error.
    textErrorLogged_ = true;
  }
  return entry;
}

std::string FinishModelQuest::Name() {
  const LocationQuestData* entry = Entry();
  return entry ? entry->questName : std::string();
}

std::string FinishModelQuest::Description() {
  const LocationQuestData* entry = Entry();
  return entry ? "Finish the " + entry->beautifulLocationName + " model" : std::string();
}

void FinishModelQuest::ResolveDependencies(platform::di::Container& container) {
  BeginResolve();
  auto& game = container.Resolve<gameplay::GameController>();
  // Set ahead of the early return below, because a completed quest still needs its texts.
  locations_ = &container.Resolve<LocationsQuestDataStorage>();
  if (IsCompleted()) return;
  // The event carries no model, so modelId plays no part in completion; it only selects the texts.
  const platform::EventToken token = game.ModelFinished.Add([this] {
    StopListening();
    // Meets the target of 1 before Complete, so completion handlers read the final points.
    currentPoints = 1;
    Complete();
  });
  Listen([&game, token] { game.ModelFinished.Remove(token); });
}

void FinishModelQuest::Unresolve() {
  StopListening();
  locations_ = nullptr;
}

}  // namespace game::quests
