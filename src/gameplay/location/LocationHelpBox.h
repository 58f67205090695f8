#pragma once
// The location screen's fading hint and loading box.
//
// What a caller may rely on (all fades on canvasGroup's alpha; every show or close first stops this
// box's fade still running, so the last call wins):
//   - When it first wakes: it listens to DataController::TemplateLoading (and does nothing with it),
//     hides the dots and the overlay, sets alpha 0, and from then on bounces the dots every repeatTime
//     seconds, the first time at once.
//   - ShowBox(text): the text, overlay and dots hidden; fade in over fadeDuration, hold delayTime, fade
//     out over fadeDuration (0.3 s, 1 s, 0.3 s).
//   - ShowLoadingBox: the text "Loading", overlay and dots shown; fade in and stay.
//   - CloseBox: overlay and dots hidden; fade out.
//   - Animate: dot i rises bounceHeight (world units) over bounceTime / 2 after bounceTime x i / 2,
//     easing out, then falls back as far, easing in.
// A component of the location screen template, injected with DataController. Main thread.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"

namespace platform::widgets {
class CanvasGroup;
class Text;
}  // namespace platform::widgets

namespace game::gameplay {

class DataController;

class LocationHelpBox final : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr const char* kLoadingText = "Loading";

  platform::widgets::CanvasGroup* canvasGroup = nullptr;
  platform::widgets::Text* boxText = nullptr;
  float fadeDuration = 0.3f;
  float delayTime = 1.0f;
  platform::engine::GameObject* fadeImage = nullptr;
  std::vector<platform::engine::Transform*> dots;
  float repeatTime = 1.0f;
  float bounceTime = 0.25f;
  float bounceHeight = 10.0f;

  void Construct(DataController& dataController);
  void InjectDependencies(platform::di::Injector& injector) override;

  void ShowBox(const std::string& text);
  void ShowLoadingBox();
  void CloseBox();
  void Animate();
  void UpdateLoadingInfo(std::string id, float progress);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopFade();
  void SetLoadingParts(bool shown);

  DataController* dataController = nullptr;
  platform::EventToken loadingToken_;
};

}  // namespace game::gameplay
