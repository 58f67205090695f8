#pragma once
// The location screen (the model-selection screen): the scrolling shelf of floors, floor 0 at the
// bottom, the back-to-model button and the help box. It only draws and raises events; the location
// controller decides.
//
// What a caller may rely on:
//   - SetupFloors(floors, floorsData, floorUnlockCost, isCloseButtonInteractable): floors (in floor
//     index order) become the floor views; each is switched off, its model and unlock taps are passed
//     on as ModelButtonClick(id) and UnlockFloorClick(floor); floor i below the catalogue's count shows
//     floorsData[i] with its price (FloorPrice.h: none without a valid entry) and is switched on.
//   - UpdateFloors(progress, isCloseButtonInteractable, isAnyInProgress, currentFloorIndex): every floor
//     takes the saved states with its unlock panel off; the floor at currentFloorIndex + 1 (when there
//     is one, and the index is not negative) is drawn again with its panel allowed, so only the closed
//     floor right above the current one can offer itself. chooseModelObject shows exactly while no
//     model is InProgress; the back-to-model button is interactable as given.
//   - UpdateFloorCosts(floorUnlockCost): every floor's price label written again (and a floor left
//     without a price hides its panel).
//   - ShowLocation switches the screen on and, the first time only, scrolls to the bottom (floor 0);
//     later ones keep the player's scroll. HideLocation switches it off.
//   - DisableShopButtons hides every unlock panel. GetFloorIndex: a floor view's index, -1 if absent.
//   - ShowHelpBox(text), ShopLoadingBox (the loading box), CloseHelpBox: the help box's ShowBox,
//     ShowLoadingBox and CloseBox.
//   - The back-to-model button raises CloseClick.
// A component of the Ui scene (the root of the location screen template). Main thread.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"

namespace platform::widgets {
class ScrollRect;
}

namespace game::gameplay {

class CurrentModelButton;
class FloorData;
class FloorView;
class LocationHelpBox;
class ModelProgressData;

class LocationView final : public platform::engine::Component {
 public:
  platform::engine::GameObject* locationMainObject = nullptr;
  CurrentModelButton* currentModelButton = nullptr;
  LocationHelpBox* locationHelpBox = nullptr;
  platform::engine::GameObject* chooseModelObject = nullptr;
  platform::widgets::ScrollRect* scrollRect = nullptr;
  // Where the floor factory puts the floors (the shelf's content); not used by the view itself.
  platform::engine::Transform* floorParent = nullptr;

  platform::Event<std::string> ModelButtonClick;
  platform::Event<FloorView*> UnlockFloorClick;
  platform::Event<> CloseClick;

  void SetupFloors(std::vector<FloorView*> floors, const std::vector<FloorData>& floorsData,
                   const std::vector<double>& floorUnlockCost, bool isCloseButtonInteractable);
  void UpdateFloors(const std::deque<ModelProgressData>& progressDataList, bool isCloseButtonInteractable,
                    bool isAnyInProgress, int currentFloorIndex);
  void UpdateFloorCosts(const std::vector<double>& floorUnlockCost);
  void ShowLocation();
  void HideLocation();
  void DisableShopButtons();
  int GetFloorIndex(const FloorView* view) const;
  void ShowHelpBox(const std::string& text);
  void ShopLoadingBox();
  void CloseHelpBox();

  const std::vector<FloorView*>& FloorViews() const { return floorViews; }
  bool IsShown() const;

 protected:
  void Awake() override;

 private:
  void OnCloseClick();

  std::vector<FloorView*> floorViews;
  bool isScrollValueSetup = false;
};

}  // namespace game::gameplay
