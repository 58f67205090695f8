#pragma once
// One floor of the location screen: a shelf with its row of model buttons, left to right, and the
// unlock panel with the floor's price.
//
// What a caller may rely on:
//   - SetupFloorData(data, cost): button i shows model i of the floor (id, pictures, initial state);
//     buttons beyond the floor's models are switched off and take no further part. The price label is
//     the price as a money text ("1.3K"); without a price (cost none) it is empty and the unlock panel
//     never shows. SetCost rewrites the price alone.
//   - UpdateFloorData(progress, state): each button in use takes the state of the saved record with its
//     id (a button without a record keeps its state), then SetFloorState(state).
//   - SetFloorState(state): the floor is open when a button in use is Unlocked or InProgress, or all of
//     them are Finished. Open: no unlock panel, white shelf, the models' names shown. Closed: the unlock
//     panel exactly when `state` holds and the floor has a price, the shelf in floorDarkColor, no names.
//   - A model button's tap raises ChooseModelClick(id); the unlock button's, UnlockFloorClick(this).
// A component at the root of the floor template. Main thread.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace platform::widgets {
class Button;
class Image;
class Text;
}  // namespace platform::widgets

namespace game::gameplay {

class ChooseModelButton;
class FloorData;
class ModelProgressData;

class FloorView final : public platform::engine::Component {
 public:
  std::vector<ChooseModelButton*> chooseModelButtons;
  platform::widgets::Text* floorCost = nullptr;
  platform::widgets::Button* unlockFloorButton = nullptr;
  platform::engine::GameObject* unlockPanel = nullptr;
  platform::widgets::Image* shelfImage = nullptr;
  platform::engine::Color floorDarkColor{0.50f, 0.46f, 0.52f, 1.0f};

  platform::Event<std::string> ChooseModelClick;
  platform::Event<FloorView*> UnlockFloorClick;

  const std::vector<ChooseModelButton*>& ChooseModelButtons() const { return chooseModelButtons; }
  // The buttons that show a model of the floor.
  std::vector<ChooseModelButton*> UsedButtons() const;

  void SetupFloorData(const FloorData& data, std::optional<double> cost);
  void SetCost(std::optional<double> cost);
  void UpdateFloorData(const std::deque<ModelProgressData>& progressDataList, bool state);
  void SetFloorState(bool state);
  void DisableUnlockButton();

  bool IsOpen() const;
  bool HasCost() const { return hasCost; }

 protected:
  void Awake() override;

 private:
  void OnUnlockClick();

  std::size_t usedButtons = static_cast<std::size_t>(-1);  // all until SetupFloorData
  bool hasCost = false;
};

}  // namespace game::gameplay
