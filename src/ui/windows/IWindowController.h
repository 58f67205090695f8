#pragma once
// The interface of every window controller as the window stack sees it.
//
// ShowWindow makes the window visible and reports whether it did: a window may refuse to open (a popup
// with nothing to offer), and the stack then keeps no entry for it. HideWindow makes it invisible.
// Main thread only.
namespace game::ui {

class IWindowController {
 public:
  virtual ~IWindowController() = default;
  virtual bool ShowWindow() = 0;
  virtual void HideWindow() = 0;
};

}  // namespace game::ui
