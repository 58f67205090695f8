/*
 * Keeps two lists: windows_ owns the controllers, and openedWindows_ holds plain pointers to those
 * now open. Closing a window therefore only drops its pointer, and the next request finds the same
 * controller again through Registered.
 */
#include "ui/windows/WindowsController.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "ui/gamescreen/GameScreenWindowController.h"

namespace game::ui {

WindowsController::~WindowsController() { Dispose(); }

void WindowsController::Dispose() {
  openedWindows_.clear();
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if (it->disposable) {
      // The pointer is cleared before the call, so a second Dispose, such as the destructor's
      // after the scene's, skips this controller.
      platform::di::IDisposable* disposable = std::exchange(it->disposable, nullptr);
      platform::Guarded("window dispose", [&] { disposable->Dispose(); });
    }
}

bool WindowsController::IsOpen(const IWindowController& controller) const {
  return std::find(openedWindows_.begin(), openedWindows_.end(), &controller) != openedWindows_.end();
}

IWindowController* WindowsController::Registered(std::type_index type) const {
  for (const Entry& entry : windows_)
    if (entry.type == type) return entry.controller.get();
  return nullptr;
}

bool WindowsController::IsPlayScreen(const IWindowController& controller) const {
  // Until the play screen's controller is made, Registered gives null and no window matches.
  return &controller == Registered(typeid(GameScreenWindowController));
}

bool WindowsController::Show(IWindowController& controller) {
  if (IsOpen(controller)) return false;
  if (!controller.ShowWindow()) return false;
  openedWindows_.push_back(&controller);
  return true;
}

bool WindowsController::ShowFullScreen(IWindowController& controller) {
  if (IsOpen(controller)) {
    if (Top() == &controller) return false;
    // With A, B, C open and A requested, C and then B are popped and hidden, and A is shown again.
    // Each entry leaves the stack before its HideWindow runs, so handlers of the hide see the
    // stack without it.
    while (Top() != &controller) {
      IWindowController* above = openedWindows_.back();
      openedWindows_.pop_back();
      above->HideWindow();
    }
    return controller.ShowWindow();
  }
  // Null on an empty stack, in which case there is nothing to hide or to bring back.
  IWindowController* hidden = Top();
  if (hidden) hidden->HideWindow();
  if (Show(controller)) return true;
  if (hidden) hidden->ShowWindow();
  return false;
}

void WindowsController::Hide(const IWindowController* self, bool showBelow) {
  const IWindowController* target = self ? self : Top();
  if (!target || IsPlayScreen(*target)) {
    platform::log::Info("Try To Close GameScreenWindow!");
    return;
  }
  auto it = std::find(openedWindows_.begin(), openedWindows_.end(), target);
  if (it == openedWindows_.end()) return;  // closed already
  // Worked out before the erase, which invalidates the iterator.
  const bool onTop = std::next(it) == openedWindows_.end();
  IWindowController* closing = *it;
  openedWindows_.erase(it);
  closing->HideWindow();
  if (onTop && showBelow && !openedWindows_.empty()) openedWindows_.back()->ShowWindow();
}

}  // namespace game::ui
