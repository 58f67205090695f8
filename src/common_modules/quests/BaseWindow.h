#pragma once
// BaseWindow: the quest module's own small window, shown and hidden with two animator clips ("Appear"
// and "Disappear") on the window's content object (Root). Separate from the game's window system.
//
// What a caller may rely on:
//   - Show() activates Root at once, then plays "Appear"; Hide() / HideAwaitable() play "Disappear" and
//     then deactivate Root. Show and Hide are started without waiting; the awaited clips run on game
//     time and end with the window (a destroyed window resumes nothing).
//   - HideAwaitable() completes true once Root is off. When the window is shown again while its
//     "Disappear" plays, Root stays on and the task completes false, so a caller's clean-up after the
//     hide can tell the window is open again.
//   - A missing clip fails the show or hide (logged): a window then stays shown, or Root stays on.
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"

namespace game::common_modules::quests {

class BaseWindow : public platform::engine::Component {
 public:
  static constexpr const char* kAppear = "Appear";
  static constexpr const char* kDisappear = "Disappear";

  platform::engine::Ref<platform::engine::Animator> Animator;
  platform::engine::Ref<platform::engine::Transform> Root;

  virtual void Show();
  virtual void Hide();
  virtual platform::tasks::Task<bool> HideAwaitable();

 private:
  platform::tasks::Task<> ShowRoutine();
  platform::tasks::Task<bool> HideRoutine();

  int shows_ = 0;  // Show calls so far, so a hide knows whether the window was shown again meanwhile
};

}  // namespace game::common_modules::quests
