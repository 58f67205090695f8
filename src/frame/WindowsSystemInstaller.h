#pragma once
// The Ui scene's installer of the window system, attached after UiSceneInstaller. Its three designer-set
// fields are the views asset (WindowsViewContainer) and the two UI rectangles that parent the window
// views: viewsRoot for every window, autoScaleRoot (drawn above it) for the shop and settings views.
// Binds, in this order, every binding a single made on first use:
//   1. the command factories of HideWindowCommand, HideModalWindowCommand, ShowWindowCommand,
//      ShowModalWindowCommand;
//   2. WindowControllersFactory; WindowViewsFactory with the asset and the two roots;
//   3. the providers ShowWindowCommandProvider, HideWindowCommandProvider,
//      ShowModalWindowCommandProvider, HideModalWindowCommandProvider;
//   4. WindowsController (with its dispose, which disposes the windows when the scene ends).
// No controller or view is bound: controllers exist only through WindowsController.
#include "platform/di/Installer.h"

namespace platform::widgets {
class RectTransform;
}
namespace game::ui {
class WindowsViewContainer;
}

namespace game::frame {

class WindowsSystemInstaller : public platform::di::Installer {
 public:
  WindowsSystemInstaller(ui::WindowsViewContainer& windowsViewContainer, platform::widgets::RectTransform& viewsRoot,
                         platform::widgets::RectTransform& autoScaleRoot)
      : windowsViewContainer_(windowsViewContainer), viewsRoot_(viewsRoot), autoScaleRoot_(autoScaleRoot) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  ui::WindowsViewContainer& windowsViewContainer_;
  platform::widgets::RectTransform& viewsRoot_;
  platform::widgets::RectTransform& autoScaleRoot_;
};

}  // namespace game::frame
