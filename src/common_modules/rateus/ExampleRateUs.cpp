/*
 * Raises the saved level and asks for the rate prompt from two scene buttons. A click goes from
 * the button to an event of the view and on to the controller, which calls the model or the rate
 * service. After a level change the controller pushes the new number back to the view, which never
 * reads the model itself. The model and the conditional provider use the same UserData record, so
 * the raised level counts at the next prompt request.
 */
#include "common_modules/rateus/ExampleRateUs.h"

#include "common/UserData.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::rateus {

int ExampleRateConditionalProvider::GetConditionalValue() { return dataContainer_.GetData<common::UserData>().Level; }

// Changes the record in place and asks for no save here.
void ExampleRateSceneModel::RecalculateConditional() { dataContainer_.GetData<common::UserData>().Level += 1; }

int ExampleRateSceneModel::Level() const { return dataContainer_.GetData<common::UserData>().Level; }

void ExampleRateSceneView::Awake() {
  // Both buttons are optional; OnDestroy names the same object and method so that exactly this
  // listener comes off.
  if (showRateButton) showRateButton->onClick.Add(this, &ExampleRateSceneView::ShowRateClicked);
  if (upConditionalButton) upConditionalButton->onClick.Add(this, &ExampleRateSceneView::UpClicked);
}

void ExampleRateSceneView::OnDestroy() {
  if (showRateButton) showRateButton->onClick.Remove(this, &ExampleRateSceneView::ShowRateClicked);
  if (upConditionalButton) upConditionalButton->onClick.Remove(this, &ExampleRateSceneView::UpClicked);
}

void ExampleRateSceneView::ShowLevel(int level) {
  if (levelLabel) levelLabel->SetText("Level " + std::to_string(level));
}

void ExampleRateSceneController::Initialize() {
  view_.OnRecalculateConditional.Add(this, &ExampleRateSceneController::ViewOnRecalculateConditional);
  view_.OnShowRateWindow.Add(this, &ExampleRateSceneController::ViewOnShowRateWindow);
  // Fills the label at the start, which otherwise changes only after a level click.
  view_.ShowLevel(model_.Level());
}

// Without this the view's events could still call a controller that is gone.
void ExampleRateSceneController::Dispose() {
  view_.OnRecalculateConditional.Remove(this, &ExampleRateSceneController::ViewOnRecalculateConditional);
  view_.OnShowRateWindow.Remove(this, &ExampleRateSceneController::ViewOnShowRateWindow);
}

void ExampleRateSceneController::ViewOnRecalculateConditional() {
  model_.RecalculateConditional();
  view_.ShowLevel(model_.Level());
}

void ExampleRateUsInstaller::InstallBindings(platform::di::Container& container) {
  // A local reference lets the factory below capture the scene itself instead of this installer.
  platform::engine::Scene& scene = scene_;
  container.BindInterfacesAndSelfTo<ExampleRateSceneController>().AsSingle();
  container.Bind<ExampleRateSceneModel>().AsSingle();
  container.Bind<ExampleRateSceneView>()
      .FromMethod([&scene] { return &platform::engine::bind::InScene<ExampleRateSceneView>(scene); })
      .AsSingle();
  container.Bind<IRateConditionalProvider>().To<ExampleRateConditionalProvider>().AsSingle();
}

}  // namespace game::common_modules::rateus
