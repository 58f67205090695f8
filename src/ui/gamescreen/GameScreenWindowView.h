#pragma once
// The play screen's view: the list of build buttons in its scroll view, the help box, the location
// button with its arrow hint and the screen-tap hint. It stays open under every other window (the play
// screen is the bottom of the window stack).
//
// What a caller may rely on:
//   - When it comes to life it binds the location button to OnLocationClick; when destroyed it lets go.
//   - Every frame while active, arrowImage shows exactly while no model is in progress (the way to the
//     next model); its first child nudges towards the location button, back and forth.
//   - EnableTapScreenTutorial / DisableTapScreenTutorial show and hide the screen-tap hint.
// The view template of the window system (GameScreenTemplates.h); fields are scene data, the services
// come from the container. Main thread only.
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "ui/windows/BaseWindowView.h"

namespace platform::engine {
class GameObject;
}
namespace platform::widgets {
class Button;
class ScrollRect;
}  // namespace platform::widgets
namespace game::gameplay {
class DataController;
}

namespace game::ui {

class GameScreenWindowView : public BaseWindowView, public platform::di::IInjectable {
 public:
  static constexpr float kArrowNudge = 24.0f;
  static constexpr float kArrowNudgeSeconds = 0.45f;

  // ---- designer-set (the template)
  platform::engine::GameObject* tapScreenTutorialObject = nullptr;
  platform::widgets::ScrollRect* scrollRect = nullptr;
  platform::widgets::Button* openLocationButton = nullptr;
  platform::engine::GameObject* arrowImage = nullptr;

  platform::Event<> OnLocationClick;

  void Construct(gameplay::DataController& dataController);
  void InjectDependencies(platform::di::Injector& injector) override;

  void EnableTapScreenTutorial();
  void DisableTapScreenTutorial();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LocationClicked();

  gameplay::DataController* dataController = nullptr;
  bool wired_ = false;
};

}  // namespace game::ui
