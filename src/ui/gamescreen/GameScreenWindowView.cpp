#include "ui/gamescreen/GameScreenWindowView.h"

#include "gameplay/DataController.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/widgets/Button.h"

namespace game::ui {

void GameScreenWindowView::Construct(gameplay::DataController& data) { dataController = &data; }

void GameScreenWindowView::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &GameScreenWindowView::Construct);
}

void GameScreenWindowView::Awake() {
  if (wired_) return;
  if (openLocationButton) openLocationButton->onClick.Add(this, &GameScreenWindowView::LocationClicked);
  // The arrow nudges towards the location button, so the eye follows it.
  if (arrowImage && !arrowImage->GetTransform().Children().empty()) {
    platform::engine::Transform& icon = *arrowImage->GetTransform().Children().front();
    platform::tween::LocalMoveX(icon, kArrowNudge, kArrowNudgeSeconds).SetLoops(-1, platform::tween::LoopType::Yoyo);
  }
  wired_ = true;
}

void GameScreenWindowView::OnDestroy() {
  if (!wired_) return;
  if (openLocationButton) openLocationButton->onClick.Remove(this, &GameScreenWindowView::LocationClicked);
  wired_ = false;
}

void GameScreenWindowView::Update() {
  if (arrowImage && dataController) {
    const bool noModel = dataController->InProgressModel() == nullptr;
    if (arrowImage->ActiveSelf() != noModel) arrowImage->SetActive(noModel);
  }
}

void GameScreenWindowView::LocationClicked() { OnLocationClick.Raise(); }

void GameScreenWindowView::EnableTapScreenTutorial() {
  if (tapScreenTutorialObject) tapScreenTutorialObject->SetActive(true);
}

void GameScreenWindowView::DisableTapScreenTutorial() {
  if (tapScreenTutorialObject) tapScreenTutorialObject->SetActive(false);
}

}  // namespace game::ui
