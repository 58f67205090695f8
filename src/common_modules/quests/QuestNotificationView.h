#pragma once
// QuestNotificationView: the "ACHIEVEMENT UNLOCKED" / "MISSION UNLOCKED" banner that
// ShowNotificationCommand plays.
//
// What a caller may rely on:
//   - Show(type, data, stage) sets the icon of the kind, the header and the task's description with
//     the target of the stage (clamped onto the ladder) at once, then plays the animator clip "Appear"
//     and completes when it has played, leaving the animator in its clipless "Empty" state. The
//     "Appear" clip is the banner's whole life (in, hold, out).
//   - A missing "Appear" clip fails the task; a banner destroyed while it plays ends it canceled.
#include "common_modules/quests/QuestConfig.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::quests {

class QuestNotificationView : public platform::engine::Component {
 public:
  static constexpr const char* kAchievementHeader = "ACHIEVEMENT UNLOCKED";
  static constexpr const char* kDailyHeader = "MISSION UNLOCKED";
  static constexpr const char* kEmptyState = "Empty";

  platform::engine::Ref<platform::widgets::Text> _description;
  platform::engine::Ref<platform::engine::Animator> _animator;
  platform::engine::Ref<platform::widgets::Text> _header;
  platform::engine::Ref<platform::engine::Transform> _dailyIcon;
  platform::engine::Ref<platform::engine::Transform> _achievementIcon;

  // `data` must outlive the banner (the settings assets do).
  virtual platform::tasks::Task<> Show(NotificationType type, const TaskData& data, int stage);

 private:
  platform::tasks::Task<> Play(NotificationType type, const TaskData& data, int stage);
};

}  // namespace game::common_modules::quests
