/*
 * Ties the window's Root object to its two clips: showing switches Root on before its clip starts,
 * hiding switches it off after its clip ends. The shows_ counter is shared by both, so a waiting
 * hide can notice a later show.
 */
#include "common_modules/quests/BaseWindow.h"

#include <stdexcept>

#include "common_modules/utils/EngineExtensions.h"

namespace game::common_modules::quests {

using utils::EngineExtensions;

void BaseWindow::Show() {
  ++shows_;
  ShowRoutine().BindTo(GetLifetime()).Forget();
}

void BaseWindow::Hide() { HideAwaitable().Forget(); }

platform::tasks::Task<bool> BaseWindow::HideAwaitable() { return HideRoutine().BindTo(GetLifetime()); }

platform::tasks::Task<> BaseWindow::ShowRoutine() {
  if (!Root || !Animator) throw std::runtime_error("window \"" + GetName() + "\" has no Root or Animator");
  EngineExtensions::SetActive(*Root, true);
  co_await EngineExtensions::PlayAwaitable(*Animator, kAppear);
}

platform::tasks::Task<bool> BaseWindow::HideRoutine() {
  if (!Root || !Animator) throw std::runtime_error("window \"" + GetName() + "\" has no Root or Animator");
  const int showsBefore = shows_;
  co_await EngineExtensions::PlayAwaitable(*Animator, kDisappear);
  // A hide begun at shows_ 1 finds 2 if Show ran during the clip, and leaves Root on. Root is
  // tested again because it may have gone during the wait.
  if (shows_ != showsBefore || !Root) co_return false;
  EngineExtensions::SetActive(*Root, false);
  co_return true;
}

}  // namespace game::common_modules::quests
