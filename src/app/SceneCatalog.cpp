#include "app/SceneCatalog.h"

#include <stdexcept>

#include "app/AppShellStandIn.h"
#include "app/BootFlow.h"
#include "app/DemoScenes.h"
#include "app/Sdks.h"
#include "common/DataContainer.h"
#include "common/SaveSystemInstaller.h"
#include "common/UserProfileInstaller.h"
#include "common/core/VibrationInstaller.h"
#include "config/GameRemoteConfig.h"
#include "config/RemoteConfigInstaller.h"
#include "foundation/FPSProvider.h"
#include "foundation/Signals.h"
#include "frame/MonoEventsBroadcaster.h"
#include "gameplay/DataController.h"
#include "gameplay/DataControllerInstaller.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/data/PlayerData.h"
#include "gameplay/input/MobilePlayerInput.h"
#include "gameplay/input/PlayerInputSettings.h"
#include "platform/core/DataFolder.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/World.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/InstallReffererBridge.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSetup.h"
#include "services/backend/IntegrationInstaller.h"
#include "services/haptics/TapticController.h"
#include "services/haptics/VibrationSettings.h"
#include "services/version/AppVersionComparerInstaller.h"

// Sections: SceneCatalog · the game's composition (project context, "Game" scene) · GameCatalog

namespace app {
namespace {

namespace di = platform::di;
namespace engine = platform::engine;

bool IsGameScene(std::string_view name) {
  return name == SceneCatalog::kSplash || name == SceneCatalog::kLoading || name == SceneCatalog::kGame ||
         name == SceneCatalog::kUi;
}

}  // namespace

void SceneCatalog::AddProjectInstaller(InstallerMaker make) { project_.push_back(std::move(make)); }

void SceneCatalog::AddToScene(std::string_view scene, engine::SceneBuilder step) {
  if (!IsGameScene(scene)) throw std::logic_error("AddToScene: \"" + std::string(scene) + "\" is not a game scene");
  steps_[std::string(scene)].push_back(std::move(step));
}

void SceneCatalog::AddDemoScene(std::string name, engine::SceneBuilder builder) {
  if (IsGameScene(name)) throw std::logic_error("AddDemoScene: \"" + name + "\" is a game scene");
  demos_[std::move(name)] = std::move(builder);
}

bool SceneCatalog::HasDemoScene(std::string_view name) const { return demos_.find(name) != demos_.end(); }

std::vector<std::string> SceneCatalog::DemoSceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, _] : demos_) names.push_back(name);
  return names;
}

void SceneCatalog::InstallProject(platform::di::Context& project) const {
  for (const auto& make : project_) project.AddInstaller(make());
}

void SceneCatalog::RegisterScenes(engine::SceneManager& scenes) const {
  for (std::string_view name : {kSplash, kLoading, kGame, kUi}) {
    std::vector<engine::SceneBuilder> steps;
    if (auto it = steps_.find(name); it != steps_.end()) steps = it->second;
    engine::SceneOptions options;
    if (name == kUi) options.parentScene = std::string(kGame);
    scenes.Register(
        std::string(name),
        [steps = std::move(steps)](engine::SceneSetup& setup) {
          for (const auto& step : steps) step(setup);
        },
        std::move(options));
  }
  for (const auto& [name, builder] : demos_) scenes.Register(name, builder);
}

// ---- the game's composition

namespace {

// One installer step written in place.
class StepInstaller : public di::Installer {
 public:
  using Step = std::function<void(di::Container&)>;
  explicit StepInstaller(Step step) : step_(std::move(step)) {}
  void InstallBindings(di::Container& c) override { step_(c); }

 private:
  Step step_;
};

SceneCatalog::InstallerMaker Step(StepInstaller::Step step) {
  return [step = std::move(step)] { return std::make_unique<StepInstaller>(step); };
}

template <class I>
SceneCatalog::InstallerMaker Plain() {
  return [] { return std::make_unique<I>(); };
}

// The project context. The save container comes first: the profile, the player record and analytics
// register their records with it while they install.
void AddProjectServices(SceneCatalog& catalog) {
  catalog.AddProjectInstaller(Plain<game::common::SaveSystemInstaller>());
  catalog.AddProjectInstaller(Plain<game::common::UserProfileInstaller>());
  // The player record, registered here until the app shell does it.
  catalog.AddProjectInstaller(Step([](di::Container& c) {
    c.Resolve<game::common::DataContainer>().RegisterSaveable(std::make_unique<game::gameplay::PlayerData>());
  }));
  // The installers that take an SDK find the run's SDKs bound ahead of them by the program (Sdks.h).
  catalog.AddProjectInstaller(Step(
      [](di::Container& c) { game::services::IntegrationInstaller(c.Resolve<Sdks>().backend).InstallBindings(c); }));
  catalog.AddProjectInstaller(Plain<game::config::RemoteConfigInstaller>());
  catalog.AddProjectInstaller(Plain<game::services::AppVersionComparerInstaller>());
  catalog.AddProjectInstaller(Plain<game::gameplay::DataControllerInstaller>());
  catalog.AddProjectInstaller(Step([](di::Container& c) {
    using game::services::AnalyticsKeys;
    const AnalyticsKeys keys = AnalyticsKeys::Load(platform::core::ContentFolder() / AnalyticsKeys::kContentPath);
    game::services::AnalyticsInstaller(c.Resolve<Sdks>().analytics, keys).InstallBindings(c);
  }));
  catalog.AddProjectInstaller(Step([](di::Container& c) { game::foundation::BindSignalBus(c); }));
  // The focus and pause events for plain services, on their own persistent object.
  catalog.AddProjectInstaller(Step([](di::Container& c) {
    using game::frame::MonoEventsBroadcaster;
    MonoEventsBroadcaster::RegisterTemplate();
    c.Bind<MonoEventsBroadcaster>()
        .FromMethod([](di::Container& c) {
          return &engine::bind::FromTemplate<MonoEventsBroadcaster>(
              c, engine::GetTemplates().Find(MonoEventsBroadcaster::kResourcePath));
        })
        .AsSingle()
        .NonLazy();
  }));
  catalog.AddProjectInstaller(
      Step([](di::Container& c) { c.Bind<platform::sdk::Haptics>().FromInstance(c.Resolve<Sdks>().haptics); }));
  catalog.AddProjectInstaller(Plain<game::common::VibrationInstaller>());
  // The install referrer's bridge object (the Android side answers it by name) and the attribution
  // SDK's callback object, both in the persistent scene, made before analytics starts.
  catalog.AddProjectInstaller(Step([](di::Container& c) {
    using game::services::InstallReffererBridge;
    c.Bind<InstallReffererBridge>()
        .FromMethod([](di::Container& c) {
          return &engine::bind::OnNewObject<InstallReffererBridge>(c, InstallReffererBridge::kObjectName);
        })
        .AsSingle()
        .NonLazy();
    c.Bind<platform::sdk::AttributionCallbacks>()
        .FromMethod([](di::Container& c) { return &engine::bind::OnNewObject<platform::sdk::AttributionCallbacks>(c); })
        .AsSingle()
        .NonLazy();
    c.BindInterfacesAndSelfTo<AppShellStandIn>().AsSingle().NonLazy();
  }));
}

// The "Game" scene's services, in the order of the game scene's installer, for the modules there are.
class GameSceneBindings : public di::Installer {
 public:
  explicit GameSceneBindings(engine::Scene& scene) : scene_(scene) {}

  void InstallBindings(di::Container& c) override {
    using namespace game;
    engine::Scene& scene = scene_;
    c.BindInterfacesAndSelfTo<foundation::FPSProvider>().AsSingle().NonLazy();
    c.Bind<gameplay::PlayerInputSettings>()
        .FromInstance(std::make_unique<gameplay::PlayerInputSettings>())
        .AsSingle()
        .NonLazy();
    c.Bind<services::VibrationSettings>()
        .FromInstance(std::make_unique<services::VibrationSettings>())
        .AsSingle()
        .NonLazy();
    c.Bind<gameplay::DetailCreationFabric>()
        .FromMethod([&scene] { return &engine::bind::InScene<gameplay::DetailCreationFabric>(scene); })
        .AsSingle()
        .NonLazy();
    c.BindInterfacesAndSelfTo<services::TapticController>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<gameplay::MobilePlayerInput>().AsSingle();
    c.Bind<services::AudioManager>()
        .FromMethod([&scene] { return &engine::bind::InScene<services::AudioManager>(scene); })
        .AsSingle();
    c.BindMemoryPool<services::SoundSourceContainer::Pool>(2).WithArguments(services::AudioSetup::PoolSettings());
  }

 private:
  engine::Scene& scene_;
};

// The Game scene's stage (designer data): the main camera looking at the building spot, the sun, the
// ambient light and the sky gradient behind the model.
void AddGameSceneStage() {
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

void AddGameScene(SceneCatalog& catalog) {
  catalog.AddToScene(SceneCatalog::kGame, [](engine::SceneSetup& s) {
    AddGameSceneStage();
    engine::GameObject::Create("DetailCreationFabric").AddComponent<game::gameplay::DetailCreationFabric>();
    game::services::AudioSetup::BuildAudioManager();
    s.context.AddInstaller(std::make_unique<GameSceneBindings>(s.scene));
  });
}

}  // namespace

// ---- GameCatalog

SceneCatalog GameCatalog() {
  SceneCatalog catalog;
  AddBootFlow(catalog);
  AddProjectServices(catalog);
  AddGameScene(catalog);
  AddDemoScenes(catalog);
  return catalog;
}

}  // namespace app
