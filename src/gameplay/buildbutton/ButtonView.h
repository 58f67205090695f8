#pragma once
// The build button of one block type: its picture, name, count and fill, cost and income, a lock
// overlay naming the block type to build first, a finished look and two tutorial hints. The button
// buys nothing: every request is ClickButton(id), which the play screen turns into
// OnButtonViewClickSignal.
//
// What a caller may rely on:
//   - A tap (press and release over the button) is one request; so is every repeat of a hold. A request
//     counts towards the tap hint (the third one with the hint on ends it: ClickTutorialFinished comes
//     before that request's ClickButton), plays the particle, then raises ClickButton(id).
//   - A hold (the detector's StartHold) switches the looping tile sound on, resets the rate model and,
//     0.1 s later, unless the lock overlay or the finished look shows, repeats while the button stays
//     interactable (tested before each pass; once off, the repeat ends for this press): below the frame
//     rate R one request, a wait of 1 / R s, a speed-up (shorter fly-in, faster rate) and a frame; at
//     or above it, passes of about a second (as many frames as the frame rate) in which every frame
//     makes k = floor(R / F) requests, twice as many every n-th frame (n = ceil(1 / the fraction of
//     R / F); none when the fraction is 0 or n exceeds the pass), then speeds up; k and n are fixed for
//     a pass and computed in single precision. A frame rate that is 0 or not finite counts as the last
//     good one (before any: the application's target frame rate, else 60).
//   - A hold of 2 s without a stop ends the hold hint (HoldTutorialFinished) when it is on.
//   - The hold stops (tile sound off, rate model reset, repeats and hint cancelled) on the detector's
//     StopHold, whenever the button is switched on or off, and on OnAdsStart. Before SetupSettings,
//     holds neither sound nor touch the rate model, and repeat nothing.
//   - SetButtonInteractable(false) also stops the tile sound this button started; SetRequiredDataState
//     (true) stops the repeat and the hint; SetFinishedState(true) stops the tile sound (the first time),
//     hides the button with its detector, shows the finished look, stops the repeat and raises
//     FinishButton on every call; SetFinishedState(false) shows the button again.
//   - SetCount shows "current/all" and fills the bar to current / all (full for a type of no details).
// The services given to SetupSettings must outlive the button (the Ui scene, which holds the buttons,
// ends before the Game scene). A component of the build-button template (BuildButtonTemplates.h).
// Main thread only.
#include <string>

#include "platform/core/Event.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

namespace platform::di {
class SignalBus;
}
namespace platform::engine {
class GameObject;
class ParticleSystem;
}  // namespace platform::engine
namespace platform::widgets {
class Button;
class Image;
class Text;
}  // namespace platform::widgets
namespace game::foundation {
class FPSProvider;
}
namespace game::services {
class AudioManager;
}

namespace game::gameplay {

class BlockPlacingSettingsModel;
class ButtonEventsProvider;

class ButtonView final : public platform::engine::Component {
 public:
  // ---- designer-set (the template)
  platform::widgets::Text* countText = nullptr;
  platform::widgets::Text* nameText = nullptr;
  platform::widgets::Text* incomeText = nullptr;
  platform::widgets::Image* blockImage = nullptr;
  platform::widgets::Image* fillImage = nullptr;
  platform::widgets::Button* button = nullptr;
  platform::widgets::Text* costText = nullptr;
  platform::engine::GameObject* clickTutorialObject = nullptr;
  platform::engine::GameObject* holdTutorialObject = nullptr;
  platform::engine::ParticleSystem* particle = nullptr;
  platform::widgets::Button* blockedButton = nullptr;
  platform::engine::GameObject* requiredObject = nullptr;
  platform::widgets::Text* requiredCountLabel = nullptr;
  platform::widgets::Image* requiredImage = nullptr;
  platform::engine::GameObject* finishedButton = nullptr;
  platform::engine::Color interactableCostColor = platform::engine::Color::White();
  platform::engine::Color nonInteractableCostColor = platform::engine::Color::White();
  ButtonEventsProvider* buttonEventsProvider = nullptr;

  platform::Event<std::string> ClickButton;
  platform::Event<platform::engine::Sprite, int> ClickBlockedButton;
  platform::Event<> ClickTutorialFinished;
  platform::Event<> HoldTutorialFinished;
  platform::Event<> FinishButton;

  // ---- the play screen's operations
  void SetupSettings(BlockPlacingSettingsModel& model, foundation::FPSProvider& fpsProvider,
                     services::AudioManager& audioManager, platform::di::SignalBus& signalBus);
  void SetLabelAndId(const std::string& id);
  void SetCount(int currentCount, int allCount);
  void SetCost(const std::string& cost);
  void SetIncome(const std::string& income);
  void SetBlockImage(const platform::engine::Sprite& sprite);
  void SetButtonInteractable(bool state);
  void SetRequiredButtonData(int reqCount, const platform::engine::Sprite& requiredSprite);
  void SetRequiredDataState(bool state);
  void SetFinishedState(bool state);
  void EnableClickTutorial();
  // Ends the tap hint without its third request (the hinted type got finished): hint hidden, count 0.
  void DisableClickTutorial();
  void EnableHoldTutorial();
  void DisableHoldTutorial();
  void OnAdsStart() { OnStopHold(); }
  void ResetPlacingTime();

  const std::string& Id() const { return id; }
  bool IsFinished() const;
  int RequiredCount() const { return requiredCount; }
  bool IsClickTutorialActive() const { return isClickTutorialActive; }
  bool IsHoldTutorialActive() const { return isHoldTutorialActive; }
  bool IsTileSoundPlaying() const { return isTileSoundPlaying; }

 protected:
  void Awake() override;
  void OnEnable() override { OnStopHold(); }
  void OnDisable() override { OnStopHold(); }
  void OnDestroy() override;

 private:
  void OnClick();
  void OnClickBlocked();
  void OnStartHold();
  void OnStopHold();
  void TileSoundOff();
  void SpeedUp();
  float FrameRate();
  platform::engine::Routine HoldRepeatRoutine();
  platform::engine::Routine HoldHintRoutine();

  BlockPlacingSettingsModel* model = nullptr;
  foundation::FPSProvider* fpsProvider = nullptr;
  services::AudioManager* audioManager = nullptr;
  std::string id;
  int requiredCount = 0;
  int currentTutorialClickCount = 0;
  bool isClickTutorialActive = false;
  bool isHoldTutorialActive = false;
  bool isTileSoundPlaying = false;
  float lastFrameRate_ = 0.0f;
  bool bound_ = false;
};

}  // namespace game::gameplay
