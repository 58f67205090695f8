/*
 * Supplies the base quest's out-of-line bodies, including the destructor, which derived
 * destructors call although it is declared pure.
 */
#include "gameplay/data/Quest.h"

namespace game::gameplay {

Quest::~Quest() = default;

void Quest::StartQuest() { QuestStart.Raise(*this); }

float Quest::Progress() {
  const int target = TargetPoints();
  if (target <= 0) return 1.0f;
  return static_cast<float>(CurrentPoints()) / static_cast<float>(target);
}

}  // namespace game::gameplay
