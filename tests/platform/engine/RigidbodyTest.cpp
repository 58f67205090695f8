#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "platform/engine/Rigidbody.h"

namespace enginetest {
namespace {

class RigidbodyTest : public EngineTest {};

TEST_F(RigidbodyTest, MovePositionAppliesAtTheNextFixedStep) {
  OpenScene();  // one frame of 1/60 s: 0.0167 s gathered towards the first 0.02 s step
  Rigidbody& body = GameObject::Create("Body").AddComponent<Rigidbody>();
  body.MovePosition({1, 2, 3});
  runtime.RunFrame(0.001f);  // 0.0177 s: no step yet
  EXPECT_TRUE(body.HasPendingMove());
  EXPECT_EQ(body.Position(), glm::vec3(0, 0, 0));
  runtime.RunFrame(0.005f);  // 0.0227 s: the step moves the body
  EXPECT_FALSE(body.HasPendingMove());
  EXPECT_EQ(body.Position(), glm::vec3(1, 2, 3));

  // The last request before a step wins.
  body.MovePosition({5, 0, 0});
  body.MovePosition({6, 0, 0});
  runtime.RunFrame(0.005f);  // 0.0077 s since the last step
  EXPECT_EQ(body.Position(), glm::vec3(1, 2, 3));
  runtime.RunFrame(0.02f);
  EXPECT_EQ(body.Position(), glm::vec3(6, 0, 0));

  // A disabled body keeps its move for later.
  body.MovePosition({7, 0, 0});
  body.SetEnabled(false);
  runtime.RunFrame(0.05f);
  EXPECT_TRUE(body.HasPendingMove());
}

// Counts fixed ticks of the scene's container.
struct FixedCounter : platform::di::IFixedTickable {
  int ticks = 0;
  void FixedTick() override { ++ticks; }
};

TEST_F(RigidbodyTest, FixedStepsComeEveryFiftiethOfASecond) {
  FixedCounter* counter = nullptr;
  world.Scenes().Register("Game", [](SceneSetup& s) {
    struct Install : platform::di::Installer {
      void InstallBindings(platform::di::Container& c) override {
        c.BindInterfacesAndSelfTo<FixedCounter>().AsSingle().NonLazy();
      }
    };
    s.context.AddInstaller(std::make_unique<Install>());
  });
  world.Scenes().LoadScene("Game");
  runtime.RunFrame(0.0f);
  counter = &world.Scenes().ContextOf(*world.Scenes().GetSceneByName("Game"))->GetContainer().Resolve<FixedCounter>();
  runtime.RunFor(1.0, 1.0f / 60.0f);
  EXPECT_NEAR(counter->ticks, 50, 1);
  const int before = counter->ticks;
  runtime.RunFrame(2.0f);  // a long stall runs at most a third of a second of steps
  EXPECT_LE(counter->ticks - before, 17);
}

}  // namespace
}  // namespace enginetest
