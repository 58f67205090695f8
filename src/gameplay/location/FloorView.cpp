/*
 * Shows one floor as the states of its model buttons dictate and passes taps upward as events. The
 * setup decides how many buttons are in use, and the later steps work on those alone through
 * UsedButtons. No open flag is stored: IsOpen derives it from the buttons, so their states must be
 * updated before SetFloorState runs.
 */
#include "gameplay/location/FloorView.h"

#include <algorithm>

#include "foundation/DoubleExtension.h"
#include "gameplay/LocationData.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/location/BoldLabel.h"
#include "gameplay/location/ChooseModelButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace game::gameplay {

void FloorView::Awake() {
  if (unlockFloorButton) unlockFloorButton->onClick.Add(this, &FloorView::OnUnlockClick);
  for (ChooseModelButton* button : chooseModelButtons)
    if (button) button->ChooseModelClick.Add([this](std::string id) { ChooseModelClick.Raise(std::move(id)); });
}

void FloorView::OnUnlockClick() { UnlockFloorClick.Raise(this); }

std::vector<ChooseModelButton*> FloorView::UsedButtons() const {
  std::vector<ChooseModelButton*> used;
  // Until the setup usedButtons is the largest size_t value, so the smaller of the two covers the
  // whole row.
  const std::size_t count = std::min(usedButtons, chooseModelButtons.size());
  for (std::size_t i = 0; i < count; ++i)
    if (chooseModelButtons[i]) used.push_back(chooseModelButtons[i]);
  return used;
}

void FloorView::SetupFloorData(const FloorData& data, std::optional<double> cost) {
  const auto& levels = data.LevelDatas();
  // With 3 models and 5 buttons, usedButtons is 3 and buttons 3 and 4 are switched off; with more
  // models than buttons, the surplus models get no button.
  usedButtons = std::min(levels.size(), chooseModelButtons.size());
  for (std::size_t i = 0; i < chooseModelButtons.size(); ++i) {
    ChooseModelButton* button = chooseModelButtons[i];
    if (!button) continue;
    const bool used = i < usedButtons && levels[i];
    button->GetGameObject().SetActive(used);
    if (!used) continue;
    const LevelData& level = *levels[i];
    button->SetData(level.ModelId(), level.FinishFloorSprite(), level.BoxFloorSprite(), level.InitialState());
  }
  SetCost(cost);
}

void FloorView::SetCost(std::optional<double> cost) {
  hasCost = cost.has_value();
  if (floorCost)
    floorCost->SetText(cost ? BoldLabel(foundation::DoubleExtension::AbbreviateNumber(
                                  *cost, foundation::DoubleExtension::RoundExtensionType::None, 2))
                            : std::string());
  // Only hides: a floor that gains a price shows its panel at the next SetFloorState, which checks
  // whether the floor is open.
  if (!hasCost && unlockPanel) unlockPanel->SetActive(false);
}

void FloorView::UpdateFloorData(const std::deque<ModelProgressData>& progressDataList, bool state) {
  for (ChooseModelButton* button : UsedButtons()) {
    const auto record = std::find_if(progressDataList.begin(), progressDataList.end(),
                                     [&](const ModelProgressData& p) { return p.modelId == button->Id(); });
    if (record != progressDataList.end()) button->UpdateState(record->state);
  }
  // Comes last, since it reads the button states just written.
  SetFloorState(state);
}

// One Unlocked or InProgress button is enough to open the floor. Finished with Locked gives
// closed, Finished with Finished gives open, and a floor without used buttons counts as open.
bool FloorView::IsOpen() const {
  const std::vector<ChooseModelButton*> used = UsedButtons();
  bool allFinished = true;
  for (const ChooseModelButton* button : used) {
    const ModelState s = button->GetModelState();
    if (s == ModelState::Unlocked || s == ModelState::InProgress) return true;
    allFinished = allFinished && s == ModelState::Finished;
  }
  return allFinished;
}

void FloorView::SetFloorState(bool state) {
  const bool open = IsOpen();
  if (unlockPanel) unlockPanel->SetActive(!open && state && hasCost);
  if (shelfImage) shelfImage->SetColor(open ? platform::engine::Color::White() : floorDarkColor);
  for (ChooseModelButton* button : UsedButtons()) {
    if (open)
      button->EnableName();
    else
      button->DisableName();
  }
}

void FloorView::DisableUnlockButton() {
  if (unlockPanel) unlockPanel->SetActive(false);
}

}  // namespace game::gameplay
