/*
 * Turns a quest's integer progress into the fill and label of a bar and picks the sprite for a
 * reward, keeping no state between calls.
 */
#include "common_modules/quests/QuestDrawing.h"

#include <algorithm>

#include "common/Currencies.h"
#include "common_modules/utils/MaskableProgress.h"
#include "platform/core/Text.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"

namespace game::common_modules::quests {

float ProgressFraction(int progress, int target) {
  return target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.0f;
}

std::string ProgressLabel(int progress, int target) {
  // std::clamp needs a lower bound that is not above the upper one, so a negative target is raised
  // to 0 for the bound only: progress 2 with target -3 gives "0/-3".
  return platform::core::FormatText("{0}/{1}", std::clamp(progress, 0, std::max(target, 0)), target);
}

void DrawProgressBar(utils::MaskableProgress* bar, int progress, int target) {
  if (!bar) return;
  bar->DrawProgress(ProgressFraction(progress, target));
  bar->DrawLabel(ProgressLabel(progress, target));
}

void ShowRewardIcon(const platform::engine::Ref<platform::engine::Transform>& icon, const std::string& type) {
  if (!icon) return;
  if (auto* image = icon->GetGameObject().GetComponent<platform::widgets::Image>())
    image->SetSprite(type == common::Currencies::KEYS ? "key" : "coin");
}

}  // namespace game::common_modules::quests
