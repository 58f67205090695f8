#pragma once
// The Ui scene's start: when the component starts it shows the play screen and then, when the
// installed version is older than the remote minimum (AppVersionComparerService::IsUpdateApp), the
// app-update window over it; an equal version shows none.
//
// Until the window system is there, the two windows are what it would show: the play screen and the
// update window are logged ("Ui: the play screen is shown", "Ui: the update window is shown") and
// kept in Shown(). With the window system, Construct takes its ShowWindowCommandFactory and
// ShowModalWindowCommandProvider, and the two Show steps become
// ShowWindowCommand.Execute<GameScreenWindowController>() and
// ShowModalWindowCommand.Execute<AppUpdateWindowController>().
// A component of the Ui scene, injected by the scene's context. Main thread only.
#include <string>
#include <vector>

#include "platform/di/Deps.h"
#include "platform/engine/Component.h"

namespace game::services {
class AppVersionComparerService;
}

namespace game::frame {

class UiSceneController : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr const char* kGameScreenWindow = "GameScreenWindow";
  static constexpr const char* kAppUpdateWindow = "AppUpdateWindow";

  void Construct(services::AppVersionComparerService& appVersionComparerService);
  void InjectDependencies(platform::di::Injector& injector) override;

  // The windows shown at start, in order.
  const std::vector<std::string>& Shown() const { return shown_; }

 protected:
  void Start() override;

 private:
  void Show(const char* window);

  services::AppVersionComparerService* appVersionComparerService_ = nullptr;
  std::vector<std::string> shown_;
};

}  // namespace game::frame
