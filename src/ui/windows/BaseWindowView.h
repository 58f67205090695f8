#pragma once
// The base of every window and popup view: a component on the root UI rectangle of a window template.
//
// Show activates the view's object and moves it last among its siblings, so it is drawn above the other
// windows under the same parent. Hide deactivates it and then raises WindowHidden.
//
// WindowHidden is one event for the whole process, shared by every view; it is raised once per base
// Hide, after the view is inactive (a raise with no handler reaches nobody). The automatic interstitial
// listens to it. A view that overrides Hide without calling the base raises nothing.
//
// kUnderAutoScaleRoot: the views factory parents a view under the scene's auto-scaled root instead of
// the common views root when its class sets it (the shop window and the settings popup do). Main thread
// only.
#include "platform/core/Event.h"
#include "platform/engine/Component.h"

namespace game::ui {

class BaseWindowView : public platform::engine::Component {
 public:
  static constexpr bool kUnderAutoScaleRoot = false;

  static platform::Event<> WindowHidden;

  virtual void Show();
  virtual void Hide();
};

}  // namespace game::ui
