#include "frame/UiSceneController.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "services/version/AppVersionComparerService.h"

namespace game::frame {

void UiSceneController::Construct(services::AppVersionComparerService& appVersionComparerService) {
  appVersionComparerService_ = &appVersionComparerService;
}

void UiSceneController::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &UiSceneController::Construct);
}

void UiSceneController::Start() {
  Show(kGameScreenWindow);
  if (appVersionComparerService_ && appVersionComparerService_->IsUpdateApp()) Show(kAppUpdateWindow);
}

void UiSceneController::Show(const char* window) {
  shown_.emplace_back(window);
  platform::log::Info("Ui: the {} is shown",
                      window == std::string_view(kGameScreenWindow) ? "play screen" : "update window");
}

}  // namespace game::frame
