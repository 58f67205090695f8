/*
 * Passes data down to the floors and taps back up. SetupFloors takes over the list of floor views
 * and ties their events to the view's own, after which the update methods walk that list, where a
 * floor's position is its index. The view does not own the floors or parts it points to, and a
 * part left null is skipped.
 */
#include "gameplay/location/LocationView.h"

#include <algorithm>

#include "gameplay/LocationData.h"
#include "gameplay/location/CurrentModelButton.h"
#include "gameplay/location/FloorPrice.h"
#include "gameplay/location/FloorView.h"
#include "gameplay/location/LocationHelpBox.h"
#include "platform/widgets/ScrollRect.h"

namespace game::gameplay {

void LocationView::Awake() {
  if (currentModelButton && currentModelButton->button)
    currentModelButton->onClick().Add(this, &LocationView::OnCloseClick);
}

void LocationView::OnCloseClick() { CloseClick.Raise(); }

void LocationView::SetupFloors(std::vector<FloorView*> floors, const std::vector<FloorData>& floorsData,
                               const std::vector<double>& floorUnlockCost, bool isCloseButtonInteractable) {
  // Nulls go first, as the loops below use every entry unchecked. Removing one shifts the later
  // floors down an index.
  std::erase(floors, nullptr);
  floorViews = std::move(floors);
  for (FloorView* floor : floorViews) {
    floor->GetGameObject().SetActive(false);
    // Handlers are added on each call and not removed, so a floor should be handed in once;
    // otherwise one tap is raised twice.
    floor->ChooseModelClick.Add([this](std::string id) { ModelButtonClick.Raise(std::move(id)); });
    floor->UnlockFloorClick.Add([this](FloorView* view) { UnlockFloorClick.Raise(view); });
  }
  // Floors beyond the catalogue's data stay switched off.
  const std::size_t count = std::min(floorViews.size(), floorsData.size());
  for (std::size_t i = 0; i < count; ++i) {
    floorViews[i]->SetupFloorData(floorsData[i], FloorPrice(floorUnlockCost, static_cast<int>(i)));
    floorViews[i]->GetGameObject().SetActive(true);
  }
  if (currentModelButton) currentModelButton->SetInteractable(isCloseButtonInteractable);
}

void LocationView::UpdateFloors(const std::deque<ModelProgressData>& progressDataList, bool isCloseButtonInteractable,
                                bool isAnyInProgress, int currentFloorIndex) {
  for (FloorView* floor : floorViews) floor->UpdateFloorData(progressDataList, false);
  // With three floors, a current index of 1 allows the panel on floor 2, and an index of 2 allows
  // none. The sign test must come first: -1 cast to size_t and increased by 1 wraps to 0, which
  // would pick floor 0.
  if (currentFloorIndex >= 0 && static_cast<std::size_t>(currentFloorIndex) + 1 < floorViews.size())
    floorViews[static_cast<std::size_t>(currentFloorIndex) + 1]->UpdateFloorData(progressDataList, true);
  if (chooseModelObject) chooseModelObject->SetActive(!isAnyInProgress);
  if (currentModelButton) currentModelButton->SetInteractable(isCloseButtonInteractable);
}

void LocationView::UpdateFloorCosts(const std::vector<double>& floorUnlockCost) {
  for (std::size_t i = 0; i < floorViews.size(); ++i)
    floorViews[i]->SetCost(FloorPrice(floorUnlockCost, static_cast<int>(i)));
}

void LocationView::ShowLocation() {
  if (locationMainObject) locationMainObject->SetActive(true);
  if (!isScrollValueSetup && scrollRect) {
    // Done after the screen is switched on; 0 is the bottom of the scroll range and 1 the top.
    scrollRect->SetVerticalNormalizedPosition(0.0f);
    isScrollValueSetup = true;
  }
}

void LocationView::HideLocation() {
  if (locationMainObject) locationMainObject->SetActive(false);
}

bool LocationView::IsShown() const { return locationMainObject && locationMainObject->ActiveInHierarchy(); }

void LocationView::DisableShopButtons() {
  for (FloorView* floor : floorViews) floor->DisableUnlockButton();
}

int LocationView::GetFloorIndex(const FloorView* view) const {
  const auto it = std::find(floorViews.begin(), floorViews.end(), view);
  return it == floorViews.end() ? -1 : static_cast<int>(it - floorViews.begin());
}

void LocationView::ShowHelpBox(const std::string& text) {
  if (locationHelpBox) locationHelpBox->ShowBox(text);
}

void LocationView::ShopLoadingBox() {
  if (locationHelpBox) locationHelpBox->ShowLoadingBox();
}

void LocationView::CloseHelpBox() {
  if (locationHelpBox) locationHelpBox->CloseBox();
}

}  // namespace game::gameplay
