/*
 * Opens the first windows of the Ui scene and records their names. The injector calls Construct
 * with the services, and Start uses them later, so injection has to come before the component
 * starts.
 */
#include "frame/UiSceneController.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "services/version/AppVersionComparerService.h"
#include "ui/gamescreen/GameScreenWindowController.h"
#include "ui/windows/WindowCommands.h"

namespace game::frame {

void UiSceneController::Construct(ui::ShowWindowCommandFactory& showWindowCommandFactory,
                                  services::AppVersionComparerService& appVersionComparerService,
                                  ui::ShowModalWindowCommandProvider& showModalWindowCommandProvider) {
  showWindowCommandFactory_ = &showWindowCommandFactory;
  appVersionComparerService_ = &appVersionComparerService;
  showModalWindowCommandProvider_ = &showModalWindowCommandProvider;
}

void UiSceneController::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &UiSceneController::Construct);
}

void UiSceneController::Start() {
  // The pointers stay null until Construct runs, so a component placed in a scene without
  // injection logs an error and shows nothing.
  if (!showWindowCommandFactory_) {
    platform::log::Error("Ui: the scene controller was not injected");
    return;
  }
  // The name is recorded only if the command reports success.
  if (showWindowCommandFactory_->Create()->Execute<ui::GameScreenWindowController>())
    shown_.emplace_back(kGameScreenWindow);
  // This check does not depend on the play screen's result, so the update step can run even when
  // that window was not shown.
  if (appVersionComparerService_ && appVersionComparerService_->IsUpdateApp()) {
    shown_.emplace_back(kAppUpdateWindow);
    platform::log::Info("Ui: the update window is shown");
  }
}

}  // namespace game::frame
