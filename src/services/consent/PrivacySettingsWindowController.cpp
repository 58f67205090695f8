/*
 * Runs the privacy settings window over one reused view. Initialize wires the buttons and must
 * come before Show, which opens the window and hands out a task that Close completes. In between,
 * the player's edits live only in the two toggles; Apply is the single place that copies them to
 * the model. Save reaches it directly or by way of the confirmation screen.
 */
#include "services/consent/PrivacySettingsWindowController.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/GdprModel.h"
#include "services/consent/PrivacySettingsWindowView.h"

namespace game::services {

PrivacySettingsWindowController::PrivacySettingsWindowController(GdprModel& gdprModel,
                                                                 const GdprLinksSettings& settings,
                                                                 platform::widgets::Canvas& mainCanvas,
                                                                 PrivacySettingsWindowView& view)
    : gdprModel_(gdprModel), settings_(settings), mainCanvas_(mainCanvas), view_(view) {}

PrivacySettingsWindowController::~PrivacySettingsWindowController() {
  PrivacySettingsWindowView* view = view_.Get();
  // The view is held by a Ref and may already be gone, and without Initialize there is nothing to
  // unhook.
  if (!wired_ || !view) return;
  view->BackToSettingsButton().onClick.RemoveOwner(this);
  view->BackToChoicesButton().onClick.RemoveOwner(this);
  view->SaveMyChoicesButton().onClick.RemoveOwner(this);
  view->ConfirmChangesButton().onClick.RemoveOwner(this);
}

void PrivacySettingsWindowController::Initialize() {
  PrivacySettingsWindowView& view = *view_;
  view.BackToSettingsButton().onClick.Add(this, &PrivacySettingsWindowController::Close);
  view.BackToChoicesButton().onClick.Add(this, &PrivacySettingsWindowController::BackToChoices);
  view.SaveMyChoicesButton().onClick.Add(this, &PrivacySettingsWindowController::Save);
  view.ConfirmChangesButton().onClick.Add(this, &PrivacySettingsWindowController::ConfirmChanges);
  wired_ = true;
  view.AdsPartnersLinks().SetText(GdprLinksSettings::ConvertToText(settings_.AdvertisementPartnersURLs));
  view.AnalyticsPartnersLinks().SetText(GdprLinksSettings::ConvertToText(settings_.AnalyticsAndSupportPartnersURLs));
  RefreshToggles();
}

// The switches show the stored choices; their first start announces the same values.
void PrivacySettingsWindowController::RefreshToggles() {
  PrivacySettingsWindowView& view = *view_;
  for (auto [toggle, value] :
       {std::pair{&view.ShareAdvertisementDataToggle(), gdprModel_.ShareAdvertisementData()},
        std::pair{&view.ShareAnalyticsAndSupportDataToggle(), gdprModel_.ShareAnalyticsAndSupportData()}}) {
    toggle->isOn = value;
    toggle->SetIsOn(value);
  }
}

platform::tasks::Task<bool> PrivacySettingsWindowController::Show() {
  // Each opening needs its own source, because Close uses up the previous one; IsShown is true
  // from here on.
  showTask_.emplace();
  PrivacySettingsWindowView& view = *view_;
  view.GetGameObject().SetActive(true);
  if (auto* rect = platform::widgets::AsRect(view.GetTransform()); rect && mainCanvas_)
    rect->SetParent(&mainCanvas_->GetTransform(), false);
  view.GetTransform().SetAsLastSibling();
  // The view is reused, so this discards switch positions left by an earlier close without saving.
  RefreshToggles();
  return showTask_->GetTask();
}

void PrivacySettingsWindowController::Close() {
  view_->GetGameObject().SetActive(false);
  // Empty when the window was not shown; then only the view is hidden.
  if (showTask_) {
    // The source is moved out and cleared before completion, so code resumed by the result sees
    // IsShown false and can call Show again without its new source being reset here.
    auto task = std::move(*showTask_);
    showTask_.reset();
    task.TrySetResult(true);
  }
}

// Only the confirmation is hidden; the switches keep the player's unsaved positions.
void PrivacySettingsWindowController::BackToChoices() { view_->ConfirmationScreen().SetActive(false); }

void PrivacySettingsWindowController::Save() {
  PrivacySettingsWindowView& view = *view_;
  // Turning either switch off needs a confirmation: advertising on with analytics off stops at the
  // screen below with nothing stored yet.
  if (view.ShareAdvertisementDataToggle().IsOn() && view.ShareAnalyticsAndSupportDataToggle().IsOn()) {
    Apply();
    Close();
    return;
  }
  view.ConfirmationScreen().SetActive(true);
}

void PrivacySettingsWindowController::ConfirmChanges() {
  Apply();
  // Close hides only the window itself, so without this the next opening would start on the
  // confirmation screen.
  view_->ConfirmationScreen().SetActive(false);
  Close();
}

void PrivacySettingsWindowController::Apply() {
  PrivacySettingsWindowView& view = *view_;
  // Advertising is announced and stored before analytics is announced, so an analytics handler
  // reading the model already finds the new advertising choice.
  gdprModel_.SetShareAdvertisementDataNotify(view.ShareAdvertisementDataToggle().IsOn());
  gdprModel_.SetShareAnalyticsAndSupportDataNotify(view.ShareAnalyticsAndSupportDataToggle().IsOn());
}

}  // namespace game::services
