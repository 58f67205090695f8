#pragma once
// The HUD's counters: coins, crystals, the idle income and, while an income bonus runs, its multiplier
// and remaining time. A component of the Ui scene's HUD; every reference is scene data.
//
// What a caller may rely on:
//   - UpdateView(count, currency) writes AbbreviateNumber(count) (no rounding, two decimals) into the
//     label of "coins" or "ruby"; another id has no label and changes nothing.
//   - UpdateIncomeView(count, multiplier, remaining): incomeLabel = AbbreviateNumber(count) + "/sec".
//     A multiplier above 1 shows multiplierObject with "x" and the multiplier in its shortest decimal
//     form (x5, x2.5), timerObject with the remaining minutes and seconds ("04m 09s"; hours are not
//     shown), plays multiplierVFX, gives coinBackImage the multiplier picture and starts the pulse; 1 or
//     less (also a multiplier that is not a number) hides both, stops the effect, gives the general
//     picture and stops the pulse.
//   - The pulse: coinsObject scales to 1.1 in 1 s and back, endlessly; starting it twice starts one,
//     stopping it sets the scale back to 1; stopping without a pulse leaves the scale alone. Its tweens
//     carry the widget's tween id (its object's hash code as decimal text), so a restart never stacks.
//   - BounceText(currency): the label's node scales 1.1, 0.9, 1.0, 0.05 s each.
// When it starts it takes its tween id and stops the effect. Main thread only.
#include <string>

#include "platform/core/DateTime.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class GameObject;
class ParticleSystem;
}  // namespace platform::engine
namespace platform::widgets {
class Image;
class Text;
}  // namespace platform::widgets

namespace game::ui {

class ResourceWidgetView : public platform::engine::Component {
 public:
  platform::widgets::Text* coinsLabel = nullptr;
  platform::widgets::Text* rubyLabel = nullptr;
  platform::widgets::Text* incomeLabel = nullptr;
  platform::widgets::Text* incomeMultiplier = nullptr;
  platform::widgets::Text* timerText = nullptr;
  platform::engine::ParticleSystem* multiplierVFX = nullptr;
  platform::engine::GameObject* multiplierObject = nullptr;
  platform::engine::GameObject* timerObject = nullptr;
  platform::engine::GameObject* coinsObject = nullptr;
  platform::widgets::Image* coinBackImage = nullptr;
  std::string generalSprite;
  std::string multiplierSprite;

  void UpdateView(double count, const std::string& currency);
  void UpdateIncomeView(double count, double multiplier, platform::core::TimeSpan remaining);
  void BounceText(const std::string& currency);
  void ActivateAnimation();
  void StopAnimation();
  platform::widgets::Text* GetLabel(const std::string& currency) const;

  bool IsPulseActive() const { return isPulseActive; }
  const std::string& TweenId() const { return tweenId; }

  // "x" and the multiplier in its shortest decimal form.
  static std::string MultiplierText(double multiplier);

 protected:
  void Start() override;

 private:
  const std::string& Id();

  bool isPulseActive = false;
  std::string tweenId;
};

}  // namespace game::ui
