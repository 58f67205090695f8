#pragma once
// One model on a floor of the location screen: its picture in the state it is in, and the tap that
// chooses it. The model's id is its shown name.
//
// UpdateState(state) stores the state and sets the parts (on = active object or enabled picture):
//   state                           finish boxModel inProgress lock boxImage light arrow shadow  colours
//   InProgress                      off    on       on         off  on       on    off   on      white
//   Locked                          off    on       off        on   on       off   off   on      lockColor
//   Finished                        on     off      off        off  off      off   off   off     white
//   Unlocked, no model InProgress   off    on       off        off  on       on    on    on      white
//   Unlocked, another InProgress    off    on       off        off  on       off   off   on      lockColor
// ("colours" tint boxModelImage and boxImage.) InProgress also shows the build fraction p of
// DataController::GetCurrentProgress: progressText floor(p x 100) followed by "%", progressFillImage's
// fill p; a fraction that is not a number counts as 0 and p is kept within [0, 1].
// SetData stores the id (also the modelName text) and the two pictures, then UpdateState. A tap raises
// ChooseModelClick(id). A component of the floor template, injected with DataController. Main thread.
#include <string>

#include "gameplay/data/ModelState.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"

namespace platform::widgets {
class Button;
class Image;
class Text;
}  // namespace platform::widgets

namespace game::gameplay {

class DataController;

class ChooseModelButton final : public platform::engine::Component, public platform::di::IInjectable {
 public:
  platform::widgets::Button* button = nullptr;
  platform::widgets::Image* finishModelImage = nullptr;
  platform::widgets::Image* boxModelImage = nullptr;
  platform::widgets::Image* boxImage = nullptr;
  platform::widgets::Image* progressFillImage = nullptr;
  platform::widgets::Image* arrowImage = nullptr;
  platform::engine::GameObject* inProgressObject = nullptr;
  platform::engine::GameObject* lockImageObject = nullptr;
  platform::engine::GameObject* boxImageObject = nullptr;
  platform::engine::GameObject* lightImage = nullptr;
  platform::engine::GameObject* shadowObject = nullptr;
  platform::widgets::Text* modelName = nullptr;
  platform::widgets::Text* progressText = nullptr;
  platform::engine::Color lockColor{0.56f, 0.60f, 0.68f, 1.0f};

  platform::Event<std::string> ChooseModelClick;

  void Construct(DataController& dataController);
  void InjectDependencies(platform::di::Injector& injector) override;

  void SetData(const std::string& name, const platform::engine::Sprite& finishSprite,
               const platform::engine::Sprite& boxSprite, ModelState state);
  void UpdateState(ModelState state);
  void EnableName();
  void DisableName();

  ModelState GetModelState() const { return modelState; }
  const std::string& Id() const { return id; }

 protected:
  void Awake() override;

 private:
  void OnClick();

  DataController* dataController = nullptr;
  std::string id;
  ModelState modelState = ModelState::Locked;
};

}  // namespace game::gameplay
