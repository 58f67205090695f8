/*
 * Checks when a particle system emits, stops and restarts, by running game time in fixed steps and
 * counting particles. SetUp leaves an active but silent system, and each test starts it itself.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/ParticleSystem.h"

namespace enginetest {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    OpenScene();
    GameObject& go = GameObject::Create("Confetti");
    // Kept inactive while it is configured, so that playOnAwake is already false when the
    // component wakes.
    go.SetActive(false);
    ps = &go.AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 100.0f;
    ps->startLifetimeMin = ps->startLifetimeMax = 2.0f;
    ps->randomSeed = 7;
    go.SetActive(true);
  }
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, PlayOnARunningSystemDoesNotRestart) {
  ps->Play();
  runtime.RunFor(0.5, 0.05f);
  const float time = ps->Time();
  const int count = ps->ParticleCount();
  // 100 particles a second for 0.5 s make about 50, and none has reached its 2 s lifetime. The
  // bound of 30 leaves room for rounding.
  EXPECT_GT(count, 30);
  for (int i = 0; i < 5; ++i) {
    ps->Play();  // every frame, as the game may do
    Frame();
  }
  EXPECT_GT(ps->Time(), time);
  EXPECT_GE(ps->ParticleCount(), count);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearsAtOnce) {
  ps->Play();
  runtime.RunFor(0.5, 0.05f);
  ASSERT_GT(ps->ParticleCount(), 0);
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
  // Further frames show that emission has ended too, and not just that the particles were cleared.
  Frame(3);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Stop();  // stopping a stopped system is harmless
  ps->Play();  // and Play starts it again from the beginning
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_EQ(ps->Time(), 0.0f);
}

TEST_F(ParticleSystemTest, BurstsAndTheEndOfANonLoopingSystem) {
  ps->rateOverTime = 0.0f;
  ps->looping = false;
  ps->duration = 1.0f;
  ps->bursts = {{0.0f, 20}, {0.5f, 10}};
  ps->startLifetimeMin = ps->startLifetimeMax = 0.3f;
  ps->Play();
  // A burst at time 0 is emitted by Play itself, before a frame has run.
  EXPECT_EQ(ps->ParticleCount(), 20);
  runtime.RunFor(0.55, 0.05f);
  EXPECT_EQ(ps->ParticleCount(), 10);  // the first burst died after 0.3 s, the second arrived
  EXPECT_TRUE(ps->IsPlaying());
  // Reaches 1.55 s, past the duration of 1 s and past the second burst's end at about 0.5 + 0.3 =
  // 0.8 s.
  runtime.RunFor(1.0, 0.05f);
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_FALSE(ps->IsPlaying());  // emission over and the last particle gone
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DeactivationStopsAndPlayOnAwakeRestarts) {
  // Set after the component first woke, so the restart below shows that the flag counts at each
  // activation and not only at the first.
  ps->playOnAwake = true;
  ps->Play();
  Frame();
  ps->GetGameObject().SetActive(false);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->GetGameObject().SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
}

}  // namespace
}  // namespace enginetest
