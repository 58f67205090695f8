#pragma once
// Drawing steps shared by the quest rows and the extra-reward panel.
//   - Progress towards a target on a bar: the bar gets the unclamped fraction (7 of 5 fills 1.4), the
//     label "progress/target" with the progress clamped to 0..target ("5/5"). A target of 0 or less (a
//     settings error) draws the bar full, never a division by zero.
//   - Showing or hiding a designer-wired part (a part that is not wired is skipped).
//   - The picture of a reward's currency on a reward icon: the key for "keys", the coin otherwise.
#include <string>

#include "common_modules/utils/EngineExtensions.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace game::common_modules::utils {
class MaskableProgress;
}

namespace game::common_modules::quests {

float ProgressFraction(int progress, int target);
std::string ProgressLabel(int progress, int target);
// Both onto the bar (a missing bar is skipped).
void DrawProgressBar(utils::MaskableProgress* bar, int progress, int target);

void ShowRewardIcon(const platform::engine::Ref<platform::engine::Transform>& icon, const std::string& type);

inline void ShowPart(const platform::engine::Ref<platform::engine::Transform>& part, bool shown) {
  if (part) utils::EngineExtensions::SetActive(*part, shown);
}
template <class C>
void ShowPart(const platform::engine::Ref<C>& part, bool shown) {
  if (part) utils::EngineExtensions::SetActive(part->GetTransform(), shown);
}

}  // namespace game::common_modules::quests
