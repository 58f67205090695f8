#pragma once
// The Ui scene's start: when the component starts it shows the play screen full-screen through a
// command of ShowWindowCommandFactory (the play screen is created, initialised, shown and pushed before
// that call returns) and then, when the installed version is older than the remote minimum
// (AppVersionComparerService::IsUpdateApp), the app-update window over it; an equal version shows none.
//
// The app-update window does not exist yet: that step is logged ("Ui: the update window is shown").
// Shown() lists the windows the start showed, in order ("GameScreenWindow", "AppUpdateWindow").
// A component of the Ui scene, injected by the scene's context. Main thread only.
#include <string>
#include <vector>

#include "platform/di/Deps.h"
#include "platform/engine/Component.h"

namespace game::services {
class AppVersionComparerService;
}
namespace game::ui {
class ShowModalWindowCommandProvider;
class ShowWindowCommandFactory;
}  // namespace game::ui

namespace game::frame {

class UiSceneController : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr const char* kGameScreenWindow = "GameScreenWindow";
  static constexpr const char* kAppUpdateWindow = "AppUpdateWindow";

  void Construct(ui::ShowWindowCommandFactory& showWindowCommandFactory,
                 services::AppVersionComparerService& appVersionComparerService,
                 ui::ShowModalWindowCommandProvider& showModalWindowCommandProvider);
  void InjectDependencies(platform::di::Injector& injector) override;

  // The windows shown at start, in order.
  const std::vector<std::string>& Shown() const { return shown_; }

 protected:
  void Start() override;

 private:
  ui::ShowWindowCommandFactory* showWindowCommandFactory_ = nullptr;
  services::AppVersionComparerService* appVersionComparerService_ = nullptr;
  ui::ShowModalWindowCommandProvider* showModalWindowCommandProvider_ = nullptr;
  std::vector<std::string> shown_;
};

}  // namespace game::frame
