#pragma once
// The level-up bar of the HUD: "LEVEL n", a bar filled to the level-up progress, and the reward button,
// shown exactly while a level-up reward waits, with a pulse (the widget swells to 1.1 and back, 1 s each
// way, its particle playing on the way up) for as long as it shows.
//
// What a caller may rely on:
//   - It follows LevelupModel: ProgressUpdated refreshes the bar (UpdateProgressBar), LevelupIncreased
//     the bar and the text; so does its start. It listens from its creation to its destruction.
//   - UpdateProgressBar: showPopupButton active = HasReward; fill = ProgressPercent; the pulse runs while
//     the reward waits and stops (scale 1) otherwise; starting a running pulse or stopping a stopped one
//     changes nothing.
//   - The reward button's click is not bound: the level-up popup it opens does not exist yet.
// A component of the Ui scene's HUD; the references are scene data, the model comes from the container.
// Main thread only.
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class ParticleSystem;
}
namespace platform::widgets {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform::widgets
namespace game::economy {
class LevelupModel;
}

namespace game::ui {

class LevelupBarWidget : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 1.0f;

  platform::widgets::Button* showPopupButton = nullptr;
  platform::widgets::Image* progressFillingImage = nullptr;
  platform::widgets::Text* levelText = nullptr;
  platform::widgets::RectTransform* rectTransform = nullptr;
  platform::engine::ParticleSystem* particle = nullptr;

  void Construct(economy::LevelupModel& levelupModel);
  void InjectDependencies(platform::di::Injector& injector) override;

  void UpdateProgressBar();
  void UpdateText();
  void OnLevelupIncreased();
  void PlayAnim();
  void StopAnim();

  bool IsAnimPlaying() const { return isAnimPLaying; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  economy::LevelupModel* levelupModel = nullptr;
  bool isAnimPLaying = false;
  platform::tween::Sequence anim1;
  bool subscribed_ = false;
};

}  // namespace game::ui
