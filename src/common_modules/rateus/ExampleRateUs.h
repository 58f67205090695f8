#pragma once
// The rate-us prompt's demo: the supplied value is the library's saved UserData.Level; a "Level +1"
// button raises it and a "Show rate" button asks the service for the prompt.
//
// ExampleRateConditionalProvider: GetConditionalValue() is UserData.Level.
// ExampleRateSceneModel: RecalculateConditional() adds 1 to UserData.Level.
// ExampleRateSceneView (scene component): showRateButton raises OnShowRateWindow, upConditionalButton
// OnRecalculateConditional; the listeners are removed when the view is destroyed. levelLabel (optional)
// shows the level.
// ExampleRateSceneController (initialised and disposed): the view's two events go to the model and to
// RateUsService.ShowRateWindow.
// ExampleRateUsInstaller (scene), each one instance: the controller with its lifecycle, the model, the
// scene's view (inactive included), IRateConditionalProvider as ExampleRateConditionalProvider.
#include <string>

#include "common/DataContainer.h"
#include "common_modules/rateus/IRateUs.h"
#include "common_modules/rateus/RateUsService.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Scene;
}
namespace platform::widgets {
class Button;
class Text;
}  // namespace platform::widgets

namespace game::common_modules::rateus {

class ExampleRateConditionalProvider : public IRateConditionalProvider {
 public:
  using Deps = platform::di::Deps<common::DataContainer&>;
  explicit ExampleRateConditionalProvider(common::DataContainer& dataContainer) : dataContainer_(dataContainer) {}
  int GetConditionalValue() override;

 private:
  common::DataContainer& dataContainer_;
};

class ExampleRateSceneModel {
 public:
  using Deps = platform::di::Deps<common::DataContainer&>;
  explicit ExampleRateSceneModel(common::DataContainer& dataContainer) : dataContainer_(dataContainer) {}
  void RecalculateConditional();
  int Level() const;

 private:
  common::DataContainer& dataContainer_;
};

class ExampleRateSceneView : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::widgets::Button> showRateButton;
  platform::engine::Ref<platform::widgets::Button> upConditionalButton;
  platform::engine::Ref<platform::widgets::Text> levelLabel;

  platform::Event<> OnShowRateWindow;
  platform::Event<> OnRecalculateConditional;

  void ShowLevel(int level);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowRateClicked() { OnShowRateWindow.Raise(); }
  void UpClicked() { OnRecalculateConditional.Raise(); }
};

class ExampleRateSceneController : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<ExampleRateSceneModel&, ExampleRateSceneView&, RateUsService&>;
  ExampleRateSceneController(ExampleRateSceneModel& model, ExampleRateSceneView& view, RateUsService& rateUsService)
      : model_(model), view_(view), rateUsService_(rateUsService) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void ViewOnRecalculateConditional();
  void ViewOnShowRateWindow() { rateUsService_.ShowRateWindow(); }

  ExampleRateSceneModel& model_;
  ExampleRateSceneView& view_;
  RateUsService& rateUsService_;
};

class ExampleRateUsInstaller : public platform::di::Installer {
 public:
  explicit ExampleRateUsInstaller(platform::engine::Scene& scene) : scene_(scene) {}
  void InstallBindings(platform::di::Container& container) override;

 private:
  platform::engine::Scene& scene_;
};

}  // namespace game::common_modules::rateus
