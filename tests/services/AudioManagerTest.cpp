/*
 * Runs the game's AudioManager in a test scene and checks what reaches the mixer, the source pool
 * and the playback log. Each test sets the saved switches it needs on the player record, opens the
 * scene, then steps time in 0.01 s frames and looks at the logged playbacks. Switches act through
 * mixer volumes and not by refusing sounds, while one-shot sounds borrow a pooled source until
 * their clip ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioScene.h"
#include "platform/core/Log.h"
#include "services/audio/AudioManager.h"

namespace audiotest {
namespace {

using AudioManagerTest = AudioScene;

TEST_F(AudioManagerTest, TheSavedSwitchesSetTheMixerFromTheStart) {
  struct Case {
    bool soundOn, musicOn;
    float soundVol, musicVol;
  };
  // The two cases are mirror images, so swapped mixer parameters would fail. The switches are set
  // before Open because the manager reads them as the scene starts.
  for (const Case& c : {Case{true, false, 0.0f, -80.0f}, Case{false, true, -80.0f, 0.0f}}) {
    player.isSoundOn = c.soundOn;
    player.isMusicOn = c.musicOn;
    Open();
    EXPECT_EQ(Parameter("soundVol"), c.soundVol);
    EXPECT_EQ(Parameter("musicVol"), c.musicVol);
    // Open loads a scene of the same name in the next round, so this one is unloaded first and
    // given a frame to go.
    world.Scenes().UnloadSceneAsync("Game");
    runtime.RunFrame();
  }
}

TEST_F(AudioManagerTest, SwitchesStoreThePlayersChoiceAndSetTheVolumes) {
  AudioManager& audio = Open();
  // A value other than 0 shows that switching on restores this field and not a fixed level.
  audio.defaultVolume = -5.0f;
  audio.SetIsSoundOn(false);
  EXPECT_FALSE(player.isSoundOn);
  EXPECT_FALSE(audio.IsSoundOn());
  EXPECT_EQ(Parameter("soundVol"), AudioManager::MuteVolume);
  audio.SetIsSoundOn(true);
  EXPECT_TRUE(player.isSoundOn);
  EXPECT_EQ(Parameter("soundVol"), -5.0f);

  audio.SetIsMusicOn(false);
  EXPECT_FALSE(player.isMusicOn);
  EXPECT_EQ(Parameter("musicVol"), -80.0f);
  // Changing the volume directly leaves the switch alone: the music is at -20 dB and still counts
  // as off.
  audio.ChangeMusicVolume(-20.0f);
  EXPECT_EQ(Parameter("musicVol"), -20.0f);
  EXPECT_FALSE(audio.IsMusicOn());
  audio.ChangeSoundVolume(-3.0f);
  EXPECT_EQ(Parameter("soundVol"), -3.0f);
  EXPECT_TRUE(audio.IsSoundOn());
}

TEST_F(AudioManagerTest, TheMusicPlaysThroughTheMusicVolume) {
  AudioManager& audio = Open();
  ASSERT_EQ(sound.PlaybacksOf(SoundIds::Music).size(), 1u);
  EXPECT_TRUE(sound.PlaybacksOf(SoundIds::Music)[0].loop);
  EXPECT_EQ(sound.PlaybacksOf(SoundIds::Music)[0].startGain, 1.0f);
  audio.SetIsMusicOn(false);
  RunFor(0.05);
  // As a linear gain, -80 dB would be 0.0001, but the muted level must come out as exactly 0. The
  // playback itself goes on, so muting does not stop the music.
  EXPECT_EQ(sound.PlaybacksOf(SoundIds::Music)[0].gain, 0.0f);
  EXPECT_TRUE(sound.PlaybacksOf(SoundIds::Music)[0].Sounding());
}

TEST_F(AudioManagerTest, OverlappingSoundsGrowThePoolAndEveryItemComesBackClean) {
  AudioManager& audio = Open();
  // The scene's installer starts the pool with two items, so the third overlapping sound has to
  // add one.
  ASSERT_EQ(Pool().NumTotal(), 2u);
  auto coins = world.GetResources().Load<AudioClip>(SoundIds::Coins);
  for (float volume : {1.0f, 0.2f, 0.5f}) audio.Play(coins, 0, volume);
  RunFor(0.02);
  EXPECT_EQ(Pool().NumTotal(), 3u);
  EXPECT_EQ(Pool().NumActive(), 3u);
  std::vector<float> gains;
  for (const auto& p : sound.PlaybacksOf(SoundIds::Coins)) gains.push_back(p.startGain);
  EXPECT_EQ(gains, (std::vector<float>{1.0f, 0.2f, 0.5f}));

  // The coins clip lasts 1.5 s and 1.62 s have now passed, so all three sources are back in the
  // pool.
  RunFor(1.6);
  EXPECT_EQ(Pool().NumActive(), 0u);
  EXPECT_EQ(Pool().NumInactive(), 3u);
  for (SoundSourceContainer* item : platform::engine::bind::AllInScene<SoundSourceContainer>(*scene)) {
    // Two of the items played at 0.2 and 0.5. A volume left on a returned item would carry over to
    // the next sound that borrows it.
    EXPECT_EQ(item->audioSource->volume, 1.0f);
    EXPECT_FALSE(item->audioSource->clip);
    EXPECT_FALSE(item->audioSource->IsPlaying());
  }
}

TEST_F(AudioManagerTest, ADelayedSoundStartsLateAndItsSourceReturnsAfterTheClip) {
  AudioManager& audio = Open();
  const double start = platform::core::GetClock().TimeSinceStart();
  audio.Play(world.GetResources().Load<AudioClip>(SoundIds::Coins), 500, 1.0f);
  RunFor(0.45);
  EXPECT_TRUE(sound.PlaybacksOf(SoundIds::Coins).empty());
  // No source is taken while the delay runs, only once the sound starts.
  EXPECT_EQ(Pool().NumActive(), 0u);
  RunFor(0.1);
  ASSERT_EQ(sound.PlaybacksOf(SoundIds::Coins).size(), 1u);
  // The start falls on a frame, so it may be one 0.01 s step off the requested 500 ms.
  EXPECT_NEAR(sound.PlaybacksOf(SoundIds::Coins)[0].startTime - start, 0.5, 0.011);
  EXPECT_EQ(Pool().NumActive(), 1u);
  // The clip runs from 0.5 s to 2.0 s. This stops at about 1.95 s, with the source still in use,
  // and the next step at about 2.05 s, when it must be back.
  RunFor(1.4);
  EXPECT_EQ(Pool().NumActive(), 1u);
  RunFor(0.1);
  EXPECT_EQ(Pool().NumActive(), 0u);
}

TEST_F(AudioManagerTest, SoundsPlayWhateverTheSwitchesSay) {
  player.isSoundOn = false;
  AudioManager& audio = Open();
  audio.PlayButtonClick();
  RunFor(0.02);
  ASSERT_EQ(sound.PlaybacksOf(SoundIds::ButtonClick).size(), 1u);
  EXPECT_EQ(sound.PlaybacksOf(SoundIds::ButtonClick)[0].startGain, 0.0f);  // silent through the mixer
}

TEST_F(AudioManagerTest, AnIncomeBonusPlaysItsSoundUntilTheManagerIsGone) {
  Open();
  RunFor(0.02);
  player.economyData.AddNewBonusDataInOrder(5.0, 30.0);
  RunFor(0.02);
  EXPECT_EQ(sound.PlaybacksOf(SoundIds::IncomeBonus).size(), 1u);
  world.Scenes().UnloadSceneAsync("Game");
  RunFor(0.02);
  // The player record outlives the scene, so the manager has to drop its subscription when it
  // goes; a handler left behind would be called on a destroyed object.
  player.economyData.AddNewBonusDataInOrder(5.0, 30.0);
  RunFor(0.02);
  EXPECT_EQ(sound.PlaybacksOf(SoundIds::IncomeBonus).size(), 1u);
}

TEST_F(AudioManagerTest, TheTileSoundLoopsFromItsStartUntilSwitchedOff) {
  AudioManager& audio = Open();
  audio.SetTileSoundActive(true);
  RunFor(1.0);
  audio.SetTileSoundActive(true);  // again: from the start
  audio.SetTileSoundActive(false);
  // Two playbacks are logged because the second activation starts the loop anew, and neither may
  // still sound after the switch-off.
  const auto tile = sound.PlaybacksOf(SoundIds::TileLoop);
  ASSERT_EQ(tile.size(), 2u);
  EXPECT_TRUE(tile[0].loop);
  EXPECT_FALSE(tile[0].Sounding());
  EXPECT_FALSE(tile[1].Sounding());

  // Without a source both calls do nothing, so the count stays at two.
  audio.tileSoundAudioSource = nullptr;
  audio.SetTileSoundActive(true);
  audio.SetTileSoundActive(false);
  EXPECT_EQ(sound.PlaybacksOf(SoundIds::TileLoop).size(), 2u);
}

TEST_F(AudioManagerTest, ASoundWithoutAClipIsRefused) {
  AudioManager& audio = Open();
  platform::log::LogCapture capture;
  audio.Play(nullptr, 0, 1.0f);
  RunFor(0.02);
  EXPECT_TRUE(capture.Contains("without a clip", platform::log::Level::Warning));
  EXPECT_EQ(Pool().NumActive(), 0u);
}

}  // namespace
}  // namespace audiotest
