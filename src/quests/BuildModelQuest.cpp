/*
 * Follows the level's built share as whole percent and completes the quest when it reaches the
 * target. Resolving stores the name storage for Description and subscribes to the progress event,
 * whose handler updates the points. Target and points pass through the same float-to-int cut, so
 * they compare on one scale.
 */
#include "quests/BuildModelQuest.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "gameplay/level/GameController.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "quests/LocationsQuestDataStorage.h"

namespace game::quests {

// The range is checked first because converting NaN or an out-of-range float to int is undefined
// behaviour in C++.
int BuildModelQuest::CutToInt(float x) {
  if (std::isnan(x)) return 0;
  // 2^31 is exact in float; every float below it and at or above -2^31 fits an int.
  if (x >= 2147483648.0f) return std::numeric_limits<int>::max();
  // Exactly -2^31 passes this test and is converted by the cast below.
  if (x < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

// Same product and cut as for the points: a TargetPercent of 0.75 and a built share of 0.75 both
// give 75.
int BuildModelQuest::TargetPoints() { return CutToInt(questData.TargetPercent * 100.0f); }

std::string BuildModelQuest::Description() {
  const LocationQuestData* entry = locations_ ? locations_->Find(modelId) : nullptr;
  if (!entry) {
    if (!textErrorLogged_)
      platform::log::Error("BuildModelQuest {}: no quest names for model \"{}\"{}", QuestNumber, modelId,
                           locations_ ? "" : " (the quest is not resolved)");
    // Stays set for the life of this object, even across Unresolve, so repeated reads of the text
    // do not flood the log.
    textErrorLogged_ = true;
    return {};
  }
  return fmt::format("Complete the {} model on {}%", entry->beautifulLocationName, TargetPoints());
}

void BuildModelQuest::ResolveDependencies(platform::di::Container& container) {
  BeginResolve();
  auto& game = container.Resolve<gameplay::GameController>();
  // Stored before the completion check, so a quest that is already completed can still show its
  // description.
  locations_ = &container.Resolve<LocationsQuestDataStorage>();
  if (IsCompleted()) return;
  const platform::EventToken token = game.UpdateLevelProgress.Add([this](float fraction) {
    currentPoints = CutToInt(fraction * 100.0f);
    if (!IsCompleted()) return;
    StopListening();
    Complete();
  });
  Listen([&game, token] { game.UpdateLevelProgress.Remove(token); });
}

void BuildModelQuest::Unresolve() {
  StopListening();
  // Description falls back to the empty text from here until the next resolve.
  locations_ = nullptr;
}

}  // namespace game::quests
