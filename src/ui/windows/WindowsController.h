#pragma once
// The window stack and the registry of window controllers: one controller per controller class, made on
// the first request for it and kept for the life of the Ui scene, and the stack of open windows (the top
// is the window in front). Components never call it directly: they execute commands (WindowCommands.h).
//
// ShowWindow<T>() opens T full-screen, ShowModalWindow<T>() as a popup over the current window. Both
// first make T's controller if there is none (its view from its template, its DoInitialize); without a
// template nothing is kept, pushed or hidden (the container logs the missing view). Then:
//   - Modal: when T is already open anywhere on the stack nothing happens; otherwise T's ShowWindow runs
//     and T is pushed only when it reports that it showed (a popup that refuses to open leaves no entry).
//   - Full-screen, T not open: the top window is hidden (it stays on the stack), then T is shown and
//     pushed as above; when T refuses, the hidden top is shown again.
//   - Full-screen, T open: on top, nothing; lower down, the windows above it close in turn (top first)
//     and T's ShowWindow runs again.
// Each returns true when it showed T.
//
// HideWindow(self) and HideModalWindow(self) close a window. `self` is the window that closes itself
// (its hide command carries it); without it the top is meant. When that window is the play screen
// (GameScreenWindowController), or the stack is empty, the request is refused with the log "Try To Close
// GameScreenWindow!" and nothing changes; a window that is not open is ignored. Otherwise:
//   - on top: it is popped and hidden; HideWindow then shows the new top again (its own show logic
//     runs), HideModalWindow does not (the window below was never hidden);
//   - lower down: its entry goes and it is hidden; the windows above it and their order stay.
// So a popup that closes itself after a coin flight never closes a popup opened over it meanwhile.
//
// Dispose (the Ui scene ends) disposes every controller, newest first, so none keeps a subscription to
// a service of another scene; the stack is then empty. A Ui-scene single of the window system (with its
// dispose). Main thread only.
#include <algorithm>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/WindowControllersFactory.h"

namespace game::ui {

class WindowsController : public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<WindowControllersFactory&>;
  explicit WindowsController(WindowControllersFactory& windowControllersFactory)
      : windowControllersFactory_(windowControllersFactory) {}
  ~WindowsController() override;
  WindowsController(const WindowsController&) = delete;
  WindowsController& operator=(const WindowsController&) = delete;

  template <class T>
  bool ShowWindow() {
    IWindowController* controller = GetOrCreate<T>();
    return controller && ShowFullScreen(*controller);
  }
  template <class T>
  bool ShowModalWindow() {
    IWindowController* controller = GetOrCreate<T>();
    return controller && Show(*controller);
  }
  void HideWindow(const IWindowController* self = nullptr) { Hide(self, true); }
  void HideModalWindow(const IWindowController* self = nullptr) { Hide(self, false); }

  void Dispose() override;

  // The open windows, bottom first.
  const std::vector<IWindowController*>& OpenedWindows() const { return openedWindows_; }
  IWindowController* Top() const { return openedWindows_.empty() ? nullptr : openedWindows_.back(); }
  bool IsOpen(const IWindowController& controller) const;
  // The controller of class T, when one was made.
  template <class T>
  T* Find() const {
    IWindowController* controller = Registered(typeid(T));
    return controller ? dynamic_cast<T*>(controller) : nullptr;
  }

 private:
  struct Entry {
    std::type_index type;
    std::unique_ptr<IWindowController> controller;
    platform::di::IDisposable* disposable;
  };

  template <class T>
  IWindowController* GetOrCreate() {
    if (IWindowController* existing = Registered(typeid(T))) return existing;
    std::unique_ptr<T> made = windowControllersFactory_.Create<T>();
    if (!made || !made->HasView()) return nullptr;
    T& controller = *made;
    windows_.push_back(Entry{typeid(T), std::move(made), &controller});
    return &controller;
  }
  IWindowController* Registered(std::type_index type) const;
  bool IsPlayScreen(const IWindowController& controller) const;
  bool Show(IWindowController& controller);
  bool ShowFullScreen(IWindowController& controller);
  void Hide(const IWindowController* self, bool showBelow);

  WindowControllersFactory& windowControllersFactory_;
  std::vector<Entry> windows_;  // in creation order
  std::vector<IWindowController*> openedWindows_;
};

}  // namespace game::ui
