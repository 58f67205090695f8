/*
 * Tests a pool of scene components built from a registered template and filled through dependency
 * injection. Loading the scene runs an installer that binds the pool and its dependency, and the
 * tests then take the pool from that scene's container. Spawning activates an item and passes it
 * an amount; despawning resets it and makes it inactive again. Binding helpers that search a scene
 * or create objects are checked for what they return and for the errors they throw.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/ComponentPool.h"

namespace enginetest {
namespace {

namespace di = platform::di;

struct Hud {
  int coins = 0;
};

// A pooled scene component that needs the container.
class FlyMoney : public Component, public di::IInjectable {
 public:
  void InjectDependencies(di::Injector& in) override { hud = &in.Resolve<Hud>(); }
  void Reinitialize(int amount) { this->amount = amount; }
  void OnDespawned() { amount = 0; }
  Hud* hud = nullptr;
  int amount = 0;
  bool injectedAtAwake = false;

 protected:
  // Records whether injection came first. Checking hud after the spawn could not tell, since it
  // would be set by then in either order.
  void Awake() override { injectedAtAwake = hud != nullptr; }
};

class FlyMoneyPool : public ComponentPool<FlyMoney, int> {
 public:
  using ComponentPool::ComponentPool;
};

// A component the installer looks up in its scene, and one no scene has.
struct CameraView : Component {};
struct Missing : Component {};

class UiInstaller : public di::Installer {
 public:
  explicit UiInstaller(Scene& scene) : scene_(scene) {}
  void InstallBindings(di::Container& c) override {
    c.Bind<Hud>().AsSingle();
    // The lambda puts off the scene search until the binding is resolved. The component found
    // belongs to its scene object, and the container merely gets a pointer.
    c.Bind<CameraView>().FromMethod([this] { return &bind::InScene<CameraView>(scene_); }).AsSingle().NonLazy();
    // Three items are made up front, and the settings name the template to copy and the group
    // object that holds them.
    c.BindMemoryPool<FlyMoneyPool>(3).WithArguments(
        ComponentPoolSettings{GetTemplates().Find("FlyMoney"), "MemoryPool.FlyMoney", nullptr});
  }

 private:
  Scene& scene_;
};

class ComponentPoolTest : public EngineTest {
 protected:
  void SetUp() override {
    // Registered before the scene loads, because the installer looks the template up by name.
    world.GetTemplates().Register("FlyMoney", [](GameObject& root) { root.AddComponent<FlyMoney>(); });
    world.Scenes().Register("Ui", [](SceneSetup& s) {
      GameObject& camera = GameObject::Create("Camera");
      camera.AddComponent<CameraView>();
      camera.SetActive(false);  // found all the same
      s.context.AddInstaller(std::make_unique<UiInstaller>(s.scene));
    });
    world.Scenes().LoadScene("Ui");
    // The load is followed by a frame before the scene is looked up.
    Frame();
    scene = world.Scenes().GetSceneByName("Ui");
    ASSERT_NE(scene, nullptr);
    pool = &world.Scenes().ContextOf(*scene)->GetContainer().Resolve<FlyMoneyPool>();
  }
  Scene* scene = nullptr;
  FlyMoneyPool* pool = nullptr;
};

TEST_F(ComponentPoolTest, ItemsAreInjectedTemplateCopiesKeptInactiveUnderTheirGroup) {
  EXPECT_EQ(pool->NumTotal(), 3u);
  GameObject* group = FindGameObject("MemoryPool.FlyMoney");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(&group->GetScene(), scene);  // made while the scene's context started
  EXPECT_EQ(group->GetTransform().ChildCount(), 3);
  for (Transform* child : group->GetTransform().Children()) EXPECT_FALSE(child->GetGameObject().ActiveSelf());

  FlyMoney& a = pool->Spawn(25);
  EXPECT_TRUE(a.GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(a.amount, 25);
  EXPECT_TRUE(a.injectedAtAwake);
  pool->Spawn(1);
  pool->Spawn(2);
  // The three prepared items are all out, so this fourth spawn has to create one, and it must be
  // injected like the others.
  FlyMoney& d = pool->Spawn(3);  // grows on demand
  EXPECT_EQ(pool->NumTotal(), 4u);
  EXPECT_NE(d.hud, nullptr);
  pool->Despawn(a);
  EXPECT_FALSE(a.GetGameObject().ActiveSelf());
  EXPECT_EQ(a.amount, 0);
  platform::log::LogCapture capture;
  pool->Despawn(a);  // twice: logged, nothing changes
  EXPECT_EQ(capture.Count(platform::log::Level::Error), 1);
  // The other three items are still out, so the one that was despawned must come back. A second
  // entry for it would have let two users share one item.
  EXPECT_EQ(&pool->Spawn(9), &a);
}

TEST_F(ComponentPoolTest, BindingSourcesReportWhatIsMissing) {
  EXPECT_THROW(bind::InScene<Missing>(*scene), di::Error);
  // The camera object is inactive, yet the search includes it.
  EXPECT_EQ(bind::AllInScene<CameraView>(*scene).size(), 1u);
  di::Container& c = world.Scenes().ContextOf(*scene)->GetContainer();
  FlyMoney& made = bind::OnNewObject<FlyMoney>(c);
  // An object made outside the pool also gets its dependencies before Awake.
  EXPECT_TRUE(made.injectedAtAwake);
  EXPECT_EQ(made.GetName(), platform::di::TypeName<FlyMoney>());
  // The template exists but carries no CameraView, which is an error and not a reason to add one.
  EXPECT_THROW(bind::FromTemplate<CameraView>(c, GetTemplates().Find("FlyMoney")), di::Error);
  platform::log::LogCapture capture;
  EXPECT_THROW(bind::FromResource<Hud>("HudSettings"), di::Error);
}

}  // namespace
}  // namespace enginetest
