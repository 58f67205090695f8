/*
 * Turns the popup's clicks into a rating outcome. The star count arrives with the rate click, and
 * a high enough one raises OnRateApp, which AndroidRateUs relays to its own listeners, such as
 * RateUsService.
 */
#include "common_modules/rateus/RateUsPopup.h"

#include "platform/core/Log.h"
#include "platform/core/UrlOpener.h"

namespace game::common_modules::rateus {

void RateUsPopupController::Initialize() {
  view_.OnLaterButtonClick.Add(this, &RateUsPopupController::ViewOnLaterButtonClick);
  view_.OnRateButtonClick.Add(this, &RateUsPopupController::ViewOnRateButtonClick);
}

void RateUsPopupController::Dispose() {
  view_.OnLaterButtonClick.Remove(this, &RateUsPopupController::ViewOnLaterButtonClick);
  view_.OnRateButtonClick.Remove(this, &RateUsPopupController::ViewOnRateButtonClick);
}

void RateUsPopupController::ViewOnRateButtonClick(int rate) {
  if (rate >= MinRateValue) {
    // With 4 stars 4 >= 4 holds and this runs; with 3 only Hide does. Raising comes before opening
    // the page, so the rating does not depend on Open succeeding.
    OnRateApp.Raise();
    if (!platform::core::UrlOpener::Open(model_.config.RateUrl))
      platform::log::Error("rate us: the store page \"{}\" was not opened", model_.config.RateUrl);
  }
  view_.Hide();
}

void RateUsPopupController::ViewOnLaterButtonClick() { view_.Hide(); }

AndroidRateUs::AndroidRateUs(RateUsPopupController& rateUsPopupController)
    : rateUsPopupController_(rateUsPopupController) {
  rateUsPopupController_.OnRateApp.Add(this, &AndroidRateUs::PopupRated);
}

// Uses the controller once more, so the controller must outlive this object.
AndroidRateUs::~AndroidRateUs() { rateUsPopupController_.OnRateApp.Remove(this, &AndroidRateUs::PopupRated); }

}  // namespace game::common_modules::rateus
