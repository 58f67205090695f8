/*
 * Shows the build buttons, the hints and the arrow, and turns clicks into events for a listener.
 * The buttons come from a fabric; SetupButtonsData hooks them and gives the usable ones their ids,
 * by which the setters find them, so it has to run first. A button hint locks scrolling, hooks the
 * first unfinished button and remembers it until that button reports the end; then the hooks and
 * the lock are undone and a finish event is raised. Injection has to come before Awake, which
 * hooks the ads service if it is there.
 */
#include "ui/gamescreen/GameScreenWindowView.h"

#include <algorithm>
#include <cmath>

#include "economy/balance/BalanceProvider.h"
#include "foundation/DoubleExtension.h"
#include "gameplay/DataController.h"
#include "gameplay/OneTypeBlockView.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "gameplay/buildbutton/HelpBoxView.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollRect.h"
#include "services/ads/AdsService.h"
#include "ui/gamescreen/GameButtonsFabric.h"

// Sections: injection and life · the list · hints

namespace game::ui {

using foundation::DoubleExtension;
using gameplay::ButtonView;

namespace {
// Views returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<ButtonView*> kNoButtons;
}  // namespace

std::string GameScreenWindowView::IncomeText(double income) {
  // The number texts write whole numbers below 1000; an income of a fraction of a coin a second would
  // read "0", so it keeps two decimals (at least 0.01).
  if (income > 0.0 && income < 0.995) {
    // 0.254 gives 25 and "0.25", 0.07 gives 7 and "0.07". The lower bound turns 0.003 into 0.01
    // instead of zero, and the upper one keeps a value next to 0.995 from becoming 100.
    const long hundredths = std::clamp(std::lround(income * 100.0), 1L, 99L);
    std::string text = std::string(hundredths < 10 ? "0.0" : "0.") + std::to_string(hundredths);
    if (text.back() == '0') text.pop_back();  // 0.5, not 0.50
    return text;
  }
  return DoubleExtension::AbbreviateNumber(income, DoubleExtension::RoundExtensionType::Classic, 2);
}

// ---- injection and life

void GameScreenWindowView::Construct(gameplay::DataController& data, economy::BalanceProvider& balance,
                                     services::AdsService& ads) {
  dataController = &data;
  balanceProvider = &balance;
  adsService = &ads;
}

void GameScreenWindowView::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &GameScreenWindowView::Construct);
}

void GameScreenWindowView::Awake() {
  if (wired_) return;
  if (openLocationButton) openLocationButton->onClick.Add(this, &GameScreenWindowView::LocationClicked);
  if (adsService) adsService->AdsStarted.Add(this, &GameScreenWindowView::OnAdsStarted);
  // views points to the fabric's own list and is not a copy. The click handlers are added later,
  // in CreateAndSubscribeButtons.
  if (buttonsFabric) views = &buttonsFabric->GetButtons(initialButtonsCount);
  // The arrow nudges towards the location button, so the eye follows it.
  if (arrowImage && !arrowImage->GetTransform().Children().empty()) {
    platform::engine::Transform& icon = *arrowImage->GetTransform().Children().front();
    platform::tween::LocalMoveX(icon, kArrowNudge, kArrowNudgeSeconds).SetLoops(-1, platform::tween::LoopType::Yoyo);
  }
  wired_ = true;
}

void GameScreenWindowView::OnDestroy() {
  if (!wired_) return;
  if (openLocationButton) openLocationButton->onClick.Remove(this, &GameScreenWindowView::LocationClicked);
  if (adsService) adsService->AdsStarted.Remove(this, &GameScreenWindowView::OnAdsStarted);
  // The buttons are the view's own children and go with it.
  UnhookClickHint();
  UnhookHoldHint();
  wired_ = false;
}

void GameScreenWindowView::Update() {
  if (arrowImage && dataController) {
    const bool noModel = dataController->InProgressModel() == nullptr;
    if (arrowImage->ActiveSelf() != noModel) arrowImage->SetActive(noModel);
  }
}

const std::vector<ButtonView*>& GameScreenWindowView::Views() const { return views ? *views : kNoButtons; }

void GameScreenWindowView::LocationClicked() { OnLocationClick.Raise(); }

// ---- the list

void GameScreenWindowView::CreateAndSubscribeButtons(int newLevelButtonsCount) {
  // The old handlers come off before GetButtons runs, because the fabric may hand back the same
  // buttons, which would then report one click twice, and because views points at its list, which
  // that call may change.
  if (views)
    for (ButtonView* button : *views) {
      button->ClickButton.Remove(this, &GameScreenWindowView::OnButtonViewClick);
      button->ClickBlockedButton.Remove(this, &GameScreenWindowView::OnButtonBlockedViewClick);
    }
  if (!buttonsFabric) return;
  views = &buttonsFabric->GetButtons(newLevelButtonsCount);
  for (ButtonView* button : *views) {
    button->ClickButton.Add(this, &GameScreenWindowView::OnButtonViewClick);
    button->ClickBlockedButton.Add(this, &GameScreenWindowView::OnButtonBlockedViewClick);
  }
}

void GameScreenWindowView::SetupButtonsData(const std::vector<gameplay::OneTypeBlockView*>& levelBlocks,
                                            gameplay::ModelProgressData& modelProgress) {
  CreateAndSubscribeButtons(static_cast<int>(levelBlocks.size()));
  if (!views || !dataController || !balanceProvider) return;
  const gameplay::PlayerData& player = dataController->PlayerData();
  const std::size_t count = std::min(levelBlocks.size(), views->size());
  for (std::size_t i = 0; i < count; ++i) {
    ButtonView& button = *(*views)[i];
    const gameplay::OneTypeBlockView* block = levelBlocks[i];
    const gameplay::CurrentLevelBlockProgress* progress =
        block ? modelProgress.GetBlockProgressData(block->id) : nullptr;
    if (!progress) {
      platform::log::Error(
          "Play screen: block type \"{}\" of model \"{}\" has no saved progress; its button stays hidden",
          block ? block->id : std::string("?"), player.lastLevelId.value_or(""));
      // A blank id takes the button out of reach of the setters, which could otherwise still find
      // it under the id of an earlier model.
      button.SetLabelAndId({});
      button.GetGameObject().SetActive(false);
      continue;
    }
    const gameplay::BlockIndexes& indexes = progress->GetBlockIndexes();
    const double income = balanceProvider->CalculateIncome(player.lastLevelId.value_or(""), block->id, 1,
                                                           player.economyData.finishedIncome);
    button.SetCount(indexes.currentBlockIndex, indexes.allBlockCount);
    button.SetLabelAndId(block->id);
    button.SetBlockImage(block->viewSprite);
    button.SetIncome(IncomeText(income));
    // A button hidden for an earlier model has to be shown again here.
    button.GetGameObject().SetActive(true);
  }
}

// Buttons without progress carry a blank id, so an empty id must match none of them. An unknown id
// gives null, and the setters below then do nothing.
ButtonView* GameScreenWindowView::GetButtonView(const std::string& id) const {
  for (ButtonView* button : Views())
    if (button->Id() == id && !id.empty()) return button;
  return nullptr;
}

void GameScreenWindowView::UpdateCost(const std::string& id, double cost) {
  if (ButtonView* button = GetButtonView(id))
    button->SetCost(DoubleExtension::AbbreviateNumber(cost, DoubleExtension::RoundExtensionType::None, 1));
}

void GameScreenWindowView::SetButtonInteractable(const std::string& id, bool state) {
  if (ButtonView* button = GetButtonView(id)) button->SetButtonInteractable(state);
}

void GameScreenWindowView::SetButtonsCountInfo(const std::string& id, int currentCount, int allCount) {
  if (ButtonView* button = GetButtonView(id)) button->SetCount(currentCount, allCount);
}

void GameScreenWindowView::UpdateButtonsOrder(const std::vector<std::string>& ids) {
  // Slots are filled from the left, so a move shifts just the buttons that are not placed yet.
  // With the row A, B, C and the order B, C, A: B goes to 0 (B, A, C), C goes to 1 (B, C, A), and
  // A is already at 2. An id without a button leaves its slot as it is.
  for (std::size_t k = 0; k < ids.size(); ++k) {
    ButtonView* button = GetButtonView(ids[k]);
    if (!button) continue;
    platform::engine::Transform& t = button->GetTransform();
    if (t.GetSiblingIndex() != static_cast<int>(k)) t.SetSiblingIndex(static_cast<int>(k));
  }
}

// blockView is the type whose details are still missing and id is the button that waits for it, so
// the button gets the picture of another type.
void GameScreenWindowView::UpdateButtonData(const gameplay::OneTypeBlockView& blockView, const std::string& id,
                                            int reqCount) {
  if (ButtonView* button = GetButtonView(id)) button->SetRequiredButtonData(reqCount, blockView.viewSprite);
}

void GameScreenWindowView::SetRequiredButtonState(const std::string& id, bool state) {
  if (ButtonView* button = GetButtonView(id)) button->SetRequiredDataState(state);
}

void GameScreenWindowView::SetIsButtonFinished(const std::string& id, bool state) {
  if (ButtonView* button = GetButtonView(id)) button->SetFinishedState(state);
}

void GameScreenWindowView::OnButtonViewClick(std::string id) { OnViewButtonClick.Raise(id); }

// A click on a locked button ends here in the help box and is not raised to the listener.
void GameScreenWindowView::OnButtonBlockedViewClick(platform::engine::Sprite picture, int count) {
  if (helpBoxView) helpBoxView->SetupAndShow(count, picture);
}

void GameScreenWindowView::OnAdsStarted() {
  for (ButtonView* button : Views()) button->OnAdsStart();
}

// ---- hints

ButtonView* GameScreenWindowView::PrepareHint() {
  // Looks for the first unfinished button that has an id. Null is returned before the scroll view
  // is touched, since without a hint there would be no end of one to enable it again.
  ButtonView* first = nullptr;
  for (ButtonView* button : Views())
    if (!button->IsFinished() && !button->Id().empty()) {
      first = button;
      break;
    }
  if (!first) return nullptr;
  if (scrollRect) {
    scrollRect->SetNormalizedPosition({0.0f, 1.0f});
    // Leftover speed would carry the row away from the start just set, and disabling the scroll
    // view keeps the hinted button from being dragged out of sight.
    scrollRect->StopMovement();
    scrollRect->SetEnabled(false);
  }
  return first;
}

void GameScreenWindowView::EnableScrolling() {
  if (scrollRect) scrollRect->SetEnabled(true);
}

void GameScreenWindowView::EnableClickButtonTutorial() {
  ButtonView* first = PrepareHint();
  if (!first) return;
  // Takes the handlers off an earlier hint's button; a second start would otherwise leave them
  // there, with clickHinted_ pointing elsewhere.
  UnhookClickHint();
  first->EnableClickTutorial();
  first->ClickTutorialFinished.Add(this, &GameScreenWindowView::OnClickTutorialFinish);
  // Finishing the type ends the hint too, as the button may have no further click to wait for.
  first->FinishButton.Add(this, &GameScreenWindowView::OnClickTutorialFinish);
  clickHinted_ = first;
}

void GameScreenWindowView::OnClickTutorialFinish() {
  ButtonView* hinted = clickHinted_.Get();
  // Two events lead here; the first one resets clickHinted_, so the other finds null and the
  // finish is raised once.
  if (!hinted) return;
  EnableScrolling();
  hinted->DisableClickTutorial();
  UnhookClickHint();
  ClickButtonTutorialFinished.Raise();
}

void GameScreenWindowView::UnhookClickHint() {
  if (ButtonView* hinted = clickHinted_.Get()) {
    hinted->ClickTutorialFinished.Remove(this, &GameScreenWindowView::OnClickTutorialFinish);
    hinted->FinishButton.Remove(this, &GameScreenWindowView::OnClickTutorialFinish);
  }
  clickHinted_.Reset();
}

void GameScreenWindowView::EnableHoldButtonTutorial() {
  ButtonView* first = PrepareHint();
  if (!first) {
    // Nothing left to hold: the hint ends as it does when its type is finished.
    if (dataController) dataController->PlayerData().tutorialData.IsHoldButtonTutorialDone = true;
    HoldButtonTutorialFinished.Raise();
    return;
  }
  UnhookHoldHint();
  first->EnableHoldTutorial();
  first->HoldTutorialFinished.Add(this, &GameScreenWindowView::OnHoldTutorialFinish);
  // Finishing the type without a hold ends the hint by another path, which also writes the done
  // flag that OnHoldTutorialFinish leaves alone.
  first->FinishButton.Add(this, &GameScreenWindowView::FinishButtonWithoutHold);
  holdHinted_ = first;
}

void GameScreenWindowView::OnHoldTutorialFinish() {
  ButtonView* hinted = holdHinted_.Get();
  if (!hinted) return;
  EnableScrolling();
  hinted->DisableHoldTutorial();
  UnhookHoldHint();
  HoldButtonTutorialFinished.Raise();
}

void GameScreenWindowView::FinishButtonWithoutHold() {
  ButtonView* hinted = holdHinted_.Get();
  if (!hinted) return;
  EnableScrolling();
  hinted->DisableHoldTutorial();
  UnhookHoldHint();
  if (dataController) dataController->PlayerData().tutorialData.IsHoldButtonTutorialDone = true;
  HoldButtonTutorialFinished.Raise();
}

void GameScreenWindowView::UnhookHoldHint() {
  if (ButtonView* hinted = holdHinted_.Get()) {
    hinted->HoldTutorialFinished.Remove(this, &GameScreenWindowView::OnHoldTutorialFinish);
    hinted->FinishButton.Remove(this, &GameScreenWindowView::FinishButtonWithoutHold);
  }
  holdHinted_.Reset();
}

void GameScreenWindowView::EnableTapScreenTutorial() {
  if (!tapScreenTutorialObject) return;
  tapScreenTutorialObject->SetActive(true);
  // The hand taps and its ring swells with every tap, while the hint shows.
  const auto& parts = tapScreenTutorialObject->GetTransform().Children();
  // In child order: the ring first, the hand second; further children keep still.
  const float scales[] = {kHintRingScale, kHintHandScale};
  for (std::size_t i = 0; i < parts.size() && i < 2; ++i) {
    // A hint shown again while its tweens run would otherwise start from a half-swollen size; the
    // loop must run between 1 and the given scale.
    platform::tween::KillTarget(*parts[i]);
    parts[i]->SetLocalScale(glm::vec3(1.0f));
    platform::tween::Scale(*parts[i], scales[i], kHintTapSeconds).SetLoops(-1, platform::tween::LoopType::Yoyo);
  }
}

void GameScreenWindowView::DisableTapScreenTutorial() {
  if (!tapScreenTutorialObject) return;
  tapScreenTutorialObject->SetActive(false);
  // The tweens loop without end, so they are killed here rather than left running on hidden
  // objects, and the size goes back to 1.
  for (platform::engine::Transform* part : tapScreenTutorialObject->GetTransform().Children()) {
    platform::tween::KillTarget(*part);
    part->SetLocalScale(glm::vec3(1.0f));
  }
}

}  // namespace game::ui
