#pragma once
// How any component opens or closes a window: a fresh command object per use, from a provider.
//
//   showModalWindowCommandProvider.Create()->Execute<LevelupPopupController>();
//   hideModalWindowCommandProvider.Create()->Execute(this);   // a popup closing itself
//
// Commands (each holds the WindowsController, injected by the container):
//   ShowWindowCommand::Execute<T>()       WindowsController::ShowWindow<T>()
//   ShowModalWindowCommand::Execute<T>()  WindowsController::ShowModalWindow<T>()
//   HideWindowCommand::Execute(self)      WindowsController::HideWindow(self)
//   HideModalWindowCommand::Execute(self) WindowsController::HideModalWindow(self)
// A window that closes itself passes itself as `self`, so its own entry is closed whatever lies above it;
// without it the top window is closed.
// Factories (the container's factory of each command: every Create() is a new command) and providers
// (each holds its factory; Create() returns factory.Create()). The Ui scene's start takes the show
// factory directly; everything else takes a provider. Ui-scene singles of the window system. Main
// thread only.
#include <memory>

#include "platform/di/Deps.h"
#include "platform/di/Factory.h"
#include "ui/windows/WindowsController.h"

namespace game::ui {

class IWindowController;

class BaseWindowCommand {
 public:
  using Deps = platform::di::Deps<WindowsController&>;
  explicit BaseWindowCommand(WindowsController& windowsController) : windowsController_(windowsController) {}

 protected:
  WindowsController& windowsController_;
};

class ShowWindowCommand : public BaseWindowCommand {
 public:
  using BaseWindowCommand::BaseWindowCommand;
  template <class T>
  bool Execute() {
    return windowsController_.ShowWindow<T>();
  }
};

class ShowModalWindowCommand : public BaseWindowCommand {
 public:
  using BaseWindowCommand::BaseWindowCommand;
  template <class T>
  bool Execute() {
    return windowsController_.ShowModalWindow<T>();
  }
};

class HideWindowCommand : public BaseWindowCommand {
 public:
  using BaseWindowCommand::BaseWindowCommand;
  void Execute(const IWindowController* self = nullptr) { windowsController_.HideWindow(self); }
};

class HideModalWindowCommand : public BaseWindowCommand {
 public:
  using BaseWindowCommand::BaseWindowCommand;
  void Execute(const IWindowController* self = nullptr) { windowsController_.HideModalWindow(self); }
};

class ShowWindowCommandFactory : public platform::di::Factory<ShowWindowCommand> {
  using Factory::Factory;
};
class ShowModalWindowCommandFactory : public platform::di::Factory<ShowModalWindowCommand> {
  using Factory::Factory;
};
class HideWindowCommandFactory : public platform::di::Factory<HideWindowCommand> {
  using Factory::Factory;
};
class HideModalWindowCommandFactory : public platform::di::Factory<HideModalWindowCommand> {
  using Factory::Factory;
};

template <class TFactory, class TCommand>
class WindowCommandProvider {
 public:
  using Deps = platform::di::Deps<TFactory&>;
  explicit WindowCommandProvider(TFactory& factory) : factory_(factory) {}
  std::unique_ptr<TCommand> Create() { return factory_.Create(); }

 private:
  TFactory& factory_;
};

class ShowWindowCommandProvider : public WindowCommandProvider<ShowWindowCommandFactory, ShowWindowCommand> {
  using WindowCommandProvider::WindowCommandProvider;
};
class ShowModalWindowCommandProvider
    : public WindowCommandProvider<ShowModalWindowCommandFactory, ShowModalWindowCommand> {
  using WindowCommandProvider::WindowCommandProvider;
};
class HideWindowCommandProvider : public WindowCommandProvider<HideWindowCommandFactory, HideWindowCommand> {
  using WindowCommandProvider::WindowCommandProvider;
};
class HideModalWindowCommandProvider
    : public WindowCommandProvider<HideModalWindowCommandFactory, HideModalWindowCommand> {
  using WindowCommandProvider::WindowCommandProvider;
};

}  // namespace game::ui
