/*
 * Runs audio sources and a mixer against a recording backend, so tests can compare the calls that
 * would reach a sound device. The source plays a half-second clip into a group whose volume
 * follows an exposed mixer parameter.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Audio.h"

namespace enginetest {
namespace {

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    OpenScene();
    world.GetAudio().SetBackend(&backend);
    mixer = world.GetAudio().AddMixer("Master");
    mixer->ExposeParameter("soundVol", 0.0f);
    sounds = mixer->AddGroup("Sounds", "soundVol");
    source = &GameObject::Create("Source").AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("tap", 0.5f);
    source->output = sounds;
  }
  // The backend is a member of the fixture and dies with it, so the audio system must let go of
  // the pointer first.
  void TearDown() override { world.GetAudio().SetBackend(nullptr); }
  RecordingAudioBackend backend;
  std::shared_ptr<AudioMixer> mixer;
  std::shared_ptr<AudioMixerGroup> sounds;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, ASourcePlaysItsClipLengthAndStops) {
  source->volume = 0.5f;
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_EQ(backend.calls.size(), 1u);
  EXPECT_EQ(backend.calls[0].what, "play");
  EXPECT_EQ(backend.calls[0].name, "tap");
  EXPECT_FLOAT_EQ(backend.calls[0].value, 0.5f);
  runtime.RunFor(0.4, 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  // 0.4 s was still inside the clip; this brings the total to 0.6 s, past its 0.5 s.
  runtime.RunFor(0.2, 0.1f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(backend.calls.back().what, "stop");

  source->loop = true;
  source->Play();
  // Four clip lengths, which a source without looping would not survive.
  runtime.RunFor(2.0, 0.1f);
  EXPECT_TRUE(source->IsPlaying());
  source->GetGameObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, MixerVolumesInDecibels) {
  EXPECT_TRUE(mixer->SetFloat("soundVol", -80.0f));
  float dB = 0.0f;
  EXPECT_TRUE(mixer->GetFloat("soundVol", dB));
  EXPECT_EQ(dB, -80.0f);
  // The gain must be exactly 0. The plain formula would give 10^(-80/20) = 0.0001, so -80 dB
  // counts as silence.
  EXPECT_EQ(sounds->Gain(), 0.0f);
  EXPECT_FALSE(mixer->SetFloat("musicVol", 0.0f));  // not exposed
  EXPECT_FALSE(mixer->GetFloat("musicVol", dB));
  EXPECT_NEAR(AudioMixer::DecibelToGain(-20.0f), 0.1f, 1e-6f);
  EXPECT_EQ(backend.calls.back().what, "mixer");

  mixer->SetFloat("soundVol", 0.0f);
  source->loop = true;
  source->Play();
  mixer->SetFloat("soundVol", -6.0f);
  // The source is already playing, and after this frame its new gain, about 0.5, must be the last
  // call recorded.
  Frame();
  EXPECT_EQ(backend.calls.back().what, "gain");
  EXPECT_NEAR(backend.calls.back().value, AudioMixer::DecibelToGain(-6.0f), 1e-6f);
}

}  // namespace
}  // namespace enginetest
