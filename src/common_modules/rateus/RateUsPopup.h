#pragma once
// The rate-us popup's model and controller, and the platform variants of IRateUs.
//
// RateUsPopupController (initialised and disposed by its context): a rating of MinRateValue (4) stars
// or more raises OnRateApp and opens the configured store page, then the popup closes; a lower rating
// (also 0, no star chosen) and the later button only close it. The store page goes through the
// platform's URL opener: http, https and mailto only, never a shell; any other address is logged and
// not opened, and the player still counts as rated.
// AndroidRateUs: MarkRated() shows the popup; the popup's OnRateApp is passed on as its own.
// IosRateUs: MarkRated() raises OnRateApp at once (the platform's own review flow). The module's
// installer binds the Android variant.
#include <string>

#include "common_modules/rateus/IRateUs.h"
#include "common_modules/rateus/RateUsConfig.h"
#include "common_modules/rateus/RateUsPopupView.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::common_modules::rateus {

class RateUsPopupModel {
 public:
  using Deps = platform::di::Deps<RateUsConfig&>;
  explicit RateUsPopupModel(RateUsConfig& config) : config(config) {}
  const std::string& RateUrl() const { return config.RateUrl; }

  RateUsConfig& config;
};

class RateUsPopupController : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  static constexpr int MinRateValue = 4;

  using Deps = platform::di::Deps<RateUsPopupModel&, RateUsPopupView&>;
  RateUsPopupController(RateUsPopupModel& model, RateUsPopupView& view) : model_(model), view_(view) {}

  platform::Event<> OnRateApp;

  void Initialize() override;
  void Dispose() override;
  void ShowWindow() { view_.Show(); }
  RateUsPopupView& View() const { return view_; }

 private:
  void ViewOnLaterButtonClick();
  void ViewOnRateButtonClick(int rate);

  RateUsPopupModel& model_;
  RateUsPopupView& view_;
};

class AndroidRateUs : public IRateUs {
 public:
  using Deps = platform::di::Deps<RateUsPopupController&>;
  explicit AndroidRateUs(RateUsPopupController& rateUsPopupController);
  ~AndroidRateUs() override;
  AndroidRateUs(const AndroidRateUs&) = delete;
  AndroidRateUs& operator=(const AndroidRateUs&) = delete;

  void MarkRated() override { rateUsPopupController_.ShowWindow(); }

 private:
  void PopupRated() { OnRateApp.Raise(); }
  RateUsPopupController& rateUsPopupController_;
};

class IosRateUs : public IRateUs {
 public:
  void MarkRated() override { OnRateApp.Raise(); }
};

}  // namespace game::common_modules::rateus
