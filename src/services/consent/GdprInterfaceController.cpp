/*
 * Connects the dialog's controls to actions and fills its texts from the links settings.
 * Initialize does both once; from then on the controls' events drive everything. The policy switch
 * gates the confirm button, the partners and back buttons swap two panels, and confirm hands the
 * two consent switches to GdprController and destroys the view. The view is held through a Ref, so
 * the destructor can tell whether there is still anything to unhook.
 */
#include "services/consent/GdprInterfaceController.h"

#include <string>

#include "platform/core/AppInfo.h"
#include "platform/core/UrlOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprLinksSettings.h"

namespace game::services {
namespace {

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // cannot loop. With "Over <age>" and "16", the match at 5 leads to "Over 16" and the next search
  // starts at 7. The searched text must not be empty, since that matches everywhere.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

GdprInterfaceController::GdprInterfaceController(GdprInterfaceView& view, GdprController& gdprController,
                                                 const GdprLinksSettings& settings)
    : view_(view), gdprController_(gdprController), settings_(settings) {}

GdprInterfaceController::~GdprInterfaceController() { Unwire(); }

void GdprInterfaceController::Initialize(std::string_view ageWord) {
  GdprInterfaceView& view = *view_;
  view.ConfirmButton().onClick.Add(this, &GdprInterfaceController::OnConfirm);
  // Has to be added before the switch's Start, which raises its first value; added later, the
  // buttons would not be locked by it.
  view.AcceptPrivacyPolicy().onValueChanged.Add(this, &GdprInterfaceController::OnPolicyChanged);
  view.OpenPrivacyPolicy().onClick.Add(this, &GdprInterfaceController::OnOpenPolicy);
  view.OpenAnalyticsPartners().onClick.Add(this, &GdprInterfaceController::OnOpenPartners);
  view.OpenAdvertisementsPartners().onClick.Add(this, &GdprInterfaceController::OnOpenPartners);
  view.ClosePartnersLinks().onClick.Add(this, &GdprInterfaceController::OnClosePartners);
  view.LearnMoreButton().onClick.Add(this, &GdprInterfaceController::OnOpenPolicy);
  wired_ = true;

  view.AdvertisementPartnersLinks().SetText(GdprLinksSettings::ConvertToText(settings_.AdvertisementPartnersURLs));
  view.AnalyticsAndSupportPartnersLinks().SetText(
      GdprLinksSettings::ConvertToText(settings_.AnalyticsAndSupportPartnersURLs));
  // Appends to the text already there, so a second Initialize on the same view would add the
  // product name twice.
  view.WelcomeText().SetText(view.WelcomeText().GetText() + "\n<color=#4CD964><size=80>" +
                             platform::core::AppInfo::ProductName());
  view.ExplanationText().SetText(settings_.ExplanationText);
  view.PrivacyPolicyText().SetText(ReplaceAll(settings_.PrivacyPolicyDescription, "<age>", ageWord));
  view.AdvertisementText().SetText(settings_.AdvertisementDescription);
  view.AnalyticsText().SetText(settings_.AnalyticsDescription);
}

void GdprInterfaceController::Unwire() {
  GdprInterfaceView* view = view_.Get();
  // Does nothing before Initialize, on a repeated call, or once the view is gone together with its
  // controls.
  if (!wired_ || !view) return;
  wired_ = false;
  view->ConfirmButton().onClick.RemoveOwner(this);
  view->AcceptPrivacyPolicy().onValueChanged.RemoveOwner(this);
  view->OpenPrivacyPolicy().onClick.RemoveOwner(this);
  view->OpenAnalyticsPartners().onClick.RemoveOwner(this);
  view->OpenAdvertisementsPartners().onClick.RemoveOwner(this);
  view->ClosePartnersLinks().onClick.RemoveOwner(this);
  view->LearnMoreButton().onClick.RemoveOwner(this);
}

void GdprInterfaceController::OnPolicyChanged(bool on) {
  view_->ConfirmButton().SetInteractable(on);
  view_->LearnMoreButton().SetInteractable(on);
}

void GdprInterfaceController::OnOpenPolicy() { platform::core::UrlOpener::Open(settings_.PrivacyPolicyURL); }

void GdprInterfaceController::OnOpenPartners() {
  // The confirm button sits under CheckMarks too, so the player has to come back from the partner
  // lists before confirming.
  view_->CheckMarks().SetActive(false);
  view_->PartnersLinks().SetActive(true);
}

void GdprInterfaceController::OnClosePartners() {
  view_->CheckMarks().SetActive(true);
  view_->PartnersLinks().SetActive(false);
}

void GdprInterfaceController::OnConfirm() {
  GdprInterfaceView& view = *view_;
  // The policy switch is not read, because the button can only be pressed while it is on. The
  // other two are read before the view is destroyed.
  gdprController_.AcceptPrivacyPolicy(view.ShareAdvertisementData().IsOn(), view.ShareAnalyticsData().IsOn());
  view.Destroy();
}

}  // namespace game::services
