/*
 * Registers the window commands, factories, providers and controller as singles in the container
 * it is given, and hands on the three references it was constructed with.
 */
#include "frame/WindowsSystemInstaller.h"

#include <functional>

#include "platform/di/Container.h"
#include "platform/widgets/RectTransform.h"
#include "ui/windows/WindowCommands.h"
#include "ui/windows/WindowControllersFactory.h"
#include "ui/windows/WindowViewsFactory.h"
#include "ui/windows/WindowsController.h"
#include "ui/windows/WindowsViewContainer.h"

namespace game::frame {

void WindowsSystemInstaller::InstallBindings(platform::di::Container& c) {
  c.Bind<ui::HideWindowCommandFactory>().AsSingle();
  c.Bind<ui::HideModalWindowCommandFactory>().AsSingle();
  c.Bind<ui::ShowWindowCommandFactory>().AsSingle();
  c.Bind<ui::ShowModalWindowCommandFactory>().AsSingle();

  c.Bind<ui::WindowControllersFactory>().AsSingle();
  // The asset goes in through std::ref and the roots as pointers, so the arguments refer to the
  // caller's own objects and not to copies; those objects must outlive the bindings that use them.
  c.Bind<ui::WindowViewsFactory>().AsSingle().WithArguments(std::ref(windowsViewContainer_), &viewsRoot_,
                                                            &autoScaleRoot_);

  c.Bind<ui::ShowWindowCommandProvider>().AsSingle();
  c.Bind<ui::HideWindowCommandProvider>().AsSingle();
  c.Bind<ui::ShowModalWindowCommandProvider>().AsSingle();
  c.Bind<ui::HideModalWindowCommandProvider>().AsSingle();

  c.BindInterfacesAndSelfTo<ui::WindowsController>().AsSingle();
}

}  // namespace game::frame
