#pragma once
// The base of every window controller: the controller of view class TView (a BaseWindowView).
//
// Built by WindowControllersFactory (the container), whose injection step does, in this order:
//   1. InjectViewFactory: the view is created from its template, inactive (WindowViewsFactory);
//   2. Initialize: DoInitialize, where the window subscribes to its view's and its model's events, once,
//      before it is first shown.
// Without a template the view is null: DoInitialize does not run, HasView() is false, and the window
// stack drops the controller (a later request tries again from the start).
//
// ShowWindow shows the view and reports true; a window may override it to refuse (report false) or to do
// work around the base call. HideWindow hides the view. Dispose runs DoDispose, once, after a
// DoInitialize: the window stack disposes its controllers when the Ui scene ends, so none keeps a
// subscription to a service that outlives it. The view is reached through a handle: once it is gone (the
// scene ends), show and hide do nothing. Main thread only.
#include <stdexcept>

#include "platform/di/Container.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Ref.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/WindowViewsFactory.h"

namespace game::ui {

template <class TView>
class BaseWindowController : public IWindowController,
                             public platform::di::IInjectable,
                             public platform::di::IInitializable,
                             public platform::di::IDisposable {
 public:
  void InjectDependencies(platform::di::Injector& injector) override {
    injector.Invoke(*this, &BaseWindowController::InjectViewFactory);
    Initialize();
  }
  void InjectViewFactory(WindowViewsFactory& windowViewsFactory) {
    view_ = windowViewsFactory.template CreateView<TView>();
  }

  void Initialize() override {
    if (!view_ || initialized_) return;
    initialized_ = true;
    DoInitialize();
  }
  void Dispose() override {
    if (!initialized_) return;
    initialized_ = false;
    DoDispose();
  }

  bool ShowWindow() override {
    TView* view = view_.Get();
    if (!view) return false;
    view->Show();
    return true;
  }
  void HideWindow() override {
    if (TView* view = view_.Get()) view->Hide();
  }

  bool HasView() const { return static_cast<bool>(view_); }
  // The controller's own view; a programming error (std::logic_error) once it is gone.
  TView& WindowView() const { return *view_; }
  // The view, or null once it is gone (the scene ends).
  TView* WindowViewIfAlive() const { return view_.Get(); }

 protected:
  virtual void DoInitialize() {}
  virtual void DoDispose() {}

 private:
  platform::engine::Ref<TView> view_;
  bool initialized_ = false;
};

}  // namespace game::ui
