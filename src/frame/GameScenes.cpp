#include "frame/GameScenes.h"

#include <memory>

#include "frame/GameSceneInstaller.h"
#include "frame/LoadingSceneInstaller.h"
#include "frame/SplashSceneInstaller.h"
#include "frame/UiSceneInstaller.h"
#include "gameplay/DetailCreationFabric.h"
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
  engine::World& world = engine::World::Current();
  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.GetTransform().SetPosition({14.0f, 13.0f, -14.0f});
  camera.GetTransform().LookAt(glm::vec3(0.0f, 4.0f, 0.0f));
  camera.AddComponent<engine::Camera>().farClipPlane = 200.0f;

  engine::GameObject& sun = engine::GameObject::Create("Directional Light");
  sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<engine::Light>().intensity = 1.0f;

  engine::RenderSettings& settings = world.GetRenderSettings();
  settings.ambientLight = engine::Color(0.45f, 0.47f, 0.52f);
  auto sky = std::make_shared<engine::Material>(world.GetShaderGlobals().RegisterShader("Skybox"), "Sky");
  sky->SetColor("_TopColor", engine::Color(0.36f, 0.62f, 0.93f));
  sky->SetColor("_BottomColor", engine::Color(0.86f, 0.93f, 0.99f));
  settings.skybox = std::move(sky);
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
