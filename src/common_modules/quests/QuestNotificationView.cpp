/*
 * Fills the banner's icons and texts for an achievement or a daily quest and then plays its clip
 * as an awaitable task.
 */
#include "common_modules/quests/QuestNotificationView.h"

#include <stdexcept>

#include "common_modules/utils/EngineExtensions.h"

namespace game::common_modules::quests {

using utils::EngineExtensions;

platform::tasks::Task<> QuestNotificationView::Show(NotificationType type, const TaskData& data, int stage) {
  // Play uses members again after its co_await, so the task is bound to the component's lifetime
  // and cannot resume on a destroyed banner.
  return Play(type, data, stage).BindTo(GetLifetime());
}

platform::tasks::Task<> QuestNotificationView::Play(NotificationType type, const TaskData& data, int stage) {
  const bool achievement = type == NotificationType::Achievement;
  if (_dailyIcon) EngineExtensions::SetActive(*_dailyIcon, !achievement);
  if (_achievementIcon) EngineExtensions::SetActive(*_achievementIcon, achievement);
  if (_header) _header->SetText(achievement ? kAchievementHeader : kDailyHeader);
  if (_description) _description->SetText(data.DescriptionFor(stage));
  if (!_animator) throw std::runtime_error("quest banner \"" + GetName() + "\" has no animator");
  co_await EngineExtensions::PlayAwaitable(*_animator, "Appear");
  // Tested again because the animator may have gone away during the await.
  if (_animator) _animator->Play(kEmptyState);
}

}  // namespace game::common_modules::quests
