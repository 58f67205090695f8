/*
 * Checks that a click on a button carrying ButtonRequiredComponent plays the click sound and asks
 * for a haptic pulse. The fixture opens the audio scene with a real TapticController bound into
 * its context, raises onClick by hand and counts logged sounds and pulses. The sound does not
 * depend on the haptics: the rate limit and the vibration switch hold back only the pulse.
 */
#include <gtest/gtest.h>

#include "AudioScene.h"
#include "gameplay/DataController.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "services/haptics/ButtonRequiredComponent.h"
#include "services/haptics/TapticController.h"

namespace audiotest {
namespace {

using game::services::ButtonRequiredComponent;
using game::services::DiscreteTapticType;
using game::services::TapticController;
using platform::sdk::HapticTypes;

// A scene with two buttons carrying the feedback component ("Buy", impact Heavy) and one object with
// the component but no button.
class ButtonRequiredComponentTest : public AudioScene {
 protected:
  void SetUp() override {
    // The base goes first, since it registers the clips and the audio backend that the scene needs
    // when Open builds it.
    AudioScene::SetUp();
    settings.maxFrequency = 4.0f;
    taptic.Initialize();
    Open(
        [this] {
          auto& buy = platform::widgets::CreateUiObject("Buy", nullptr).GetGameObject();
          button = &buy.AddComponent<platform::widgets::Button>();
          buy.AddComponent<ButtonRequiredComponent>().impact = DiscreteTapticType::Heavy;
          // This object has no button, so opening the scene also shows that the component copes
          // with the lack of one.
          platform::engine::GameObject::Create("Label").AddComponent<ButtonRequiredComponent>();
        },
        [this](platform::di::Container& c) { c.Bind<TapticController>().FromInstance(taptic); });
    // At four pulses a second the interval is 0.25 s, and it also counts from the start of the
    // clock. Without this step the first click could fall inside it.
    platform::core::GetClock().Advance(1.0);  // past the first rate-limit interval
  }
  int Clicks() { return static_cast<int>(sound.PlaybacksOf(SoundIds::ButtonClick).size()); }

  game::services::VibrationSettings settings;
  platform::sdk::Haptics haptics;
  TapticController taptic{settings, player, haptics};
  platform::widgets::Button* button = nullptr;
};

TEST_F(ButtonRequiredComponentTest, EveryClickSoundsAndTicksWhenTheHapticsAllow) {
  button->onClick.Raise();
  RunFor(0.02);
  EXPECT_EQ(Clicks(), 1);
  ASSERT_EQ(haptics.Pulses().size(), 1u);
  EXPECT_EQ(haptics.Pulses()[0].kind, HapticTypes::HeavyImpact);

  button->onClick.Raise();  // inside the rate limit: no tick, the sound all the same
  RunFor(0.02);
  EXPECT_EQ(Clicks(), 2);
  EXPECT_EQ(haptics.Pulses().size(), 1u);

  taptic.SetIsVibrationEnable(false);
  // A full second is past the 0.25 s interval, so only the switch can be what holds this pulse
  // back.
  platform::core::GetClock().Advance(1.0);
  button->onClick.Raise();
  RunFor(0.02);
  EXPECT_EQ(Clicks(), 3);
  EXPECT_EQ(haptics.Pulses().size(), 1u);
}

}  // namespace
}  // namespace audiotest
