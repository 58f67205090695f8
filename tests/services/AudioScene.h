#pragma once
// The game scene's audio as the game builds it (AudioSetup), over a backend that logs what sounds, for
// the tests of the sound service and of what plays through it. The AudioManager is the game's, injected
// from a context that holds the player record itself; a test may bind more (Extra).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gameplay/data/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/di/Installer.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioPlaybackLog.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundIds.h"

namespace audiotest {

using game::gameplay::PlayerData;
using game::services::AudioManager;
using game::services::AudioPlaybackLog;
using game::services::AudioSetup;
using game::services::SoundSourceContainer;
using platform::engine::AudioClip;
namespace SoundIds = game::services::SoundIds;

class TestAudioManager : public AudioManager {
 public:
  void InjectDependencies(platform::di::Injector& injector) override {
    injector.Invoke(
        *this, static_cast<void (AudioManager::*)(PlayerData&, SoundSourceContainer::Pool&)>(&AudioManager::Construct));
  }
};

class AudioInstaller : public platform::di::Installer {
 public:
  using Extra = std::function<void(platform::di::Container&)>;
  AudioInstaller(platform::engine::Scene& scene, PlayerData& player, Extra extra)
      : scene_(scene), player_(player), extra_(std::move(extra)) {}
  void InstallBindings(platform::di::Container& c) override {
    c.Bind<PlayerData>().FromInstance(player_);
    c.Bind<AudioManager>()
        .FromMethod([this] { return &platform::engine::bind::InScene<AudioManager>(scene_); })
        .AsSingle();
    c.BindMemoryPool<SoundSourceContainer::Pool>(2).WithArguments(AudioSetup::PoolSettings());
    if (extra_) extra_(c);
  }

 private:
  platform::engine::Scene& scene_;
  PlayerData& player_;
  Extra extra_;
};

class AudioScene : public ::testing::Test {
 protected:
  void SetUp() override {
    world.GetAudio().SetBackend(&sound);
    auto clip = [&](const char* name, float seconds) {
      world.GetResources().Add<AudioClip>(name, std::make_shared<AudioClip>(name, seconds));
    };
    clip(SoundIds::ButtonClick, 0.1f);
    clip(SoundIds::IncomeBonus, 1.0f);
    clip(SoundIds::TileLoop, 0.6f);
    clip(SoundIds::Music, 16.0f);
    clip(SoundIds::Coins, 1.5f);
    AudioSetup::RegisterSoundSourceTemplate();
  }
  void TearDown() override { world.GetAudio().SetBackend(nullptr); }

  // Builds and opens the game scene; the saved switches are whatever `player` holds now. `build` adds
  // objects to the scene, `extra` bindings to its context.
  AudioManager& Open(std::function<void()> build = {}, AudioInstaller::Extra extra = {}) {
    world.Scenes().Register("Game", [this, build, extra](platform::engine::SceneSetup& s) {
      AudioSetup::BuildAudioManager<TestAudioManager>();
      if (build) build();
      s.context.AddInstaller(std::make_unique<AudioInstaller>(s.scene, player, extra));
    });
    world.Scenes().LoadSceneAsync("Game", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
    scene = world.Scenes().GetSceneByName("Game");
    return *platform::engine::bind::AllInScene<AudioManager>(*scene).at(0);
  }
  SoundSourceContainer::Pool& Pool() {
    return world.Scenes().ContextOf(*scene)->GetContainer().Resolve<SoundSourceContainer::Pool>();
  }
  float Parameter(const char* name) {
    float dB = 1.0f;
    EXPECT_TRUE(AudioSetup::Mixer()->GetFloat(name, dB));
    return dB;
  }
  void RunFor(double seconds) { runtime.RunFor(seconds, 0.01f); }

  platform::tasks::ScopedScheduler scheduler;
  AudioPlaybackLog sound;
  PlayerData player;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  platform::engine::Scene* scene = nullptr;
};

}  // namespace audiotest
