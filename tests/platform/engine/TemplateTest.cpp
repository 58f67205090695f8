/*
 * Checks templates: named builder functions from which copies of an object tree are instantiated.
 * The fixture loads a scene whose container binds Wallet and registers a Model template whose root
 * refers to a Detail on an inactive child. The tests then check that references inside a copy stay
 * inside it, that injection comes before Awake, that the readable asset stays inert, and that a
 * failed build leaves no objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "platform/engine/Template.h"

namespace enginetest {
namespace {

namespace di = platform::di;

struct Wallet {
  int coins = 5;
};

class Detail : public Component, public di::IInjectable {
 public:
  // Stores the address of the container's Wallet, so the pointer is valid only as long as that
  // container keeps it. Null means not yet injected.
  void InjectDependencies(di::Injector& in) override { wallet = &in.Resolve<Wallet>(); }
  Wallet* wallet = nullptr;
};

// The root of the test template: refers to a detail inside the same template.
class Model : public Component, public di::IInjectable {
 public:
  explicit Model(Log& log) : log_(log) {}
  void InjectDependencies(di::Injector& in) override { wallet = &in.Resolve<Wallet>(); }
  Ref<Detail> detail;
  Wallet* wallet = nullptr;

 protected:
  // Looks through the reference at Detail's wallet as well as its own, so injecting component by
  // component with callbacks in between would log "too early".
  void Awake() override {
    // Every component of the copy is injected before any callback runs.
    log_.push_back(detail && detail->wallet && wallet ? "Awake: all injected" : "Awake: too early");
  }

 private:
  Log& log_;
};

class TemplateTest : public EngineTest {
 protected:
  void SetUp() override {
    world.Scenes().Register("Game", [](SceneSetup& s) {
      struct Install : di::Installer {
        void InstallBindings(di::Container& c) override { c.Bind<Wallet>().AsSingle(); }
      };
      s.context.AddInstaller(std::make_unique<Install>());
    });
    world.Scenes().LoadSceneAsync("Game");
    // Lets the scene activate, so its container with the Wallet binding is running before a test
    // instantiates anything.
    Frame();
    // Register does not run the builder. The lambda uses the fixture's members through this, so a
    // build has to happen while the fixture lives.
    world.GetTemplates().Register("Model", [this](GameObject& root) {
      ++builds;
      auto& model = root.AddComponent<Model>(log);
      GameObject& part = GameObject::Create("Part", &root.GetTransform());
      model.detail = part.AddComponent<Detail>();
      // The part is switched off so the tests can show that injection reaches inactive objects
      // too.
      part.SetActive(false);
    });
    world.GetTemplates().Register("Hidden", [](GameObject& root) { root.SetActive(false); });
    parent = &GameObject::Create("Parent").GetTransform();
  }
  int builds = 0;
  Transform* parent = nullptr;
};

TEST_F(TemplateTest, EachCopyGetsItsOwnInternalReferencesAndIsInjectedBeforeCallbacks) {
  Template model = world.GetTemplates().Find("Model");
  // The quaternion takes w first, so this is the identity. The parent was left at the origin, so
  // the world z below equals the 3 given here.
  Model& a = model.Instantiate<Model>(parent, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  Model& b = model.Instantiate<Model>(parent);
  EXPECT_EQ(log, (Log{"Awake: all injected", "Awake: all injected"}));
  ASSERT_TRUE(a.detail);
  ASSERT_TRUE(b.detail);
  // Two copies sharing one Detail would mean that the reference still pointed into something
  // common, not into the copy's own tree.
  EXPECT_NE(a.detail.Get(), b.detail.Get());
  EXPECT_TRUE(a.detail->GetTransform().IsChildOf(a.GetTransform()));
  EXPECT_TRUE(b.detail->GetTransform().IsChildOf(b.GetTransform()));
  EXPECT_EQ(a.GetTransform().Parent(), parent);
  EXPECT_EQ(a.GetName(), "Model");
  EXPECT_NEAR(a.GetTransform().Position().z, 3.0f, 1e-5f);
  // The inactive part stays inactive, injected all the same.
  EXPECT_FALSE(a.detail->GetGameObject().ActiveSelf());
  EXPECT_NE(a.detail->wallet, nullptr);
}

TEST_F(TemplateTest, ACopyKeepsTheTemplatesActiveFlag) {
  GameObject& hidden = world.GetTemplates().Find("Hidden").Instantiate(parent);
  EXPECT_FALSE(hidden.ActiveSelf());
  EXPECT_FALSE(hidden.ActiveInHierarchy());
  GameObject& shown = world.GetTemplates().Find("Model").Instantiate(parent);
  EXPECT_TRUE(shown.ActiveInHierarchy());
}

TEST_F(TemplateTest, TheAssetIsReadableButNeverActiveNorInjected) {
  Template model = world.GetTemplates().Find("Model");
  // The first call builds the asset and later calls return the same root, which the builds counter
  // confirms.
  Model* root = model.AssetRoot<Model>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(model.AssetRoot<Model>(), root);  // built once
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(root->GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(root->wallet, nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(FindObjectOfType<Model>(true), nullptr);  // assets are not in a loaded scene
  // Taken before the release, because root dangles afterwards while a Ref can still be tested.
  Ref<Model> ref = root;
  model.ReleaseAsset();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(model.AssetBuilt());
}

TEST_F(TemplateTest, FailuresAreReportedAndLeaveNothingBehind) {
  platform::log::LogCapture capture;
  // An unknown name logs the problem and yields an empty template; the exception comes only when
  // that template is instantiated.
  Template missing = world.GetTemplates().Find("Nope");
  EXPECT_FALSE(missing);
  EXPECT_TRUE(capture.Contains("Nope"));
  EXPECT_THROW(missing.Instantiate(parent), std::logic_error);

  world.GetTemplates().Register("Throws", [](GameObject& root) {
    // The child exists before the throw, so the builder fails with a half-made tree that has to be
    // removed again.
    GameObject::Create("Partial", &root.GetTransform());
    throw std::runtime_error("bad template");
  });
  // Counted after registration, so the comparison covers just the failed instantiation.
  const std::size_t before = world.ObjectCount();
  EXPECT_THROW(world.GetTemplates().Find("Throws").Instantiate(parent), std::runtime_error);
  EXPECT_EQ(world.ObjectCount(), before);
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(TemplateTest, CopiesInAHeldSceneAreInjectedWithTheScene) {
  world.Scenes().Register("Later", [](SceneSetup& s) {
    struct Install : di::Installer {
      void InstallBindings(di::Container& c) override { c.Bind<Wallet>().AsSingle(); }
    };
    s.context.AddInstaller(std::make_unique<Install>());
    // Runs inside the scene builder, before the scene's own container has started, so the copy
    // cannot be injected yet. Its Awake has to wait until the held scene activates.
    GetTemplates().Find("Model").Instantiate();
  });
  auto op = world.Scenes().LoadSceneAsync("Later", LoadSceneMode::Additive);
  op->SetAllowSceneActivation(false);
  Frame();
  EXPECT_TRUE(log.empty());
  op->SetAllowSceneActivation(true);
  Frame();
  EXPECT_EQ(log, (Log{"Awake: all injected"}));
}

}  // namespace
}  // namespace enginetest
