#include "frame/GameScenes.h"

#include <memory>

#include "frame/GameSceneInstaller.h"
#include "frame/LoadingSceneInstaller.h"
#include "frame/SplashSceneInstaller.h"
#include "frame/UiSceneInstaller.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/GameStage.h"
#include "gameplay/buildbutton/BuildButtonTemplates.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "services/audio/AudioSetup.h"

namespace game::frame {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;

// The Game scene's stage: the main camera looking at the building spot, the sun, the ambient light and
// the sky gradient behind the model.
void BuildGameStage() {
  // The orbit camera, light and sky, clouds, placing and confetti effects (gameplay/GameStage.h), and
  // the build-button templates the play screen makes its list from.
  gameplay::GameStage::Build();
  gameplay::BuildButtonTemplates::Register();
}

}  // namespace

void BuildSplashScene(engine::SceneSetup& s) { s.context.AddInstaller(std::make_unique<SplashSceneInstaller>()); }

void BuildLoadingScene(engine::SceneSetup& s) { s.context.AddInstaller(std::make_unique<LoadingSceneInstaller>()); }

void BuildGameScene(engine::SceneSetup& s) {
  BuildGameStage();
  engine::GameObject::Create("DetailCreationFabric").AddComponent<gameplay::DetailCreationFabric>();
  services::AudioSetup::BuildAudioManager();
  s.context.AddInstaller(std::make_unique<GameSceneInstaller>(s.scene));
}

void BuildUiScene(engine::SceneSetup& s) {
  widgets::RectTransform& root = widgets::CreateUiObject("Canvas", nullptr);
  root.GetGameObject().AddComponent<widgets::Canvas>();
  root.GetGameObject().AddComponent<widgets::CanvasScaler>();
  s.context.AddInstaller(std::make_unique<UiSceneInstaller>(s.scene));
}

}  // namespace game::frame
