#pragma once
// The rate-us prompt's entry point and gate.
//
// RateUsModel.CanShowRateWindow(): false once the saved record says the player rated; otherwise
// whether the supplied value has reached the configured threshold. MarkRated() sets the record's flag
// (in memory; the save container writes it with its next save).
// RateUsService: ShowRateWindow() starts the platform's prompt when the gate is open and does nothing
// otherwise; it marks the player rated whenever the platform's prompt reports a rating (OnRateApp).
#include "common/DataContainer.h"
#include "common_modules/rateus/IRateUs.h"
#include "common_modules/rateus/RateUsConfig.h"
#include "platform/di/Deps.h"

namespace game::common_modules::rateus {

class RateUsModel {
 public:
  using Deps = platform::di::Deps<common::DataContainer&, RateUsConfig&, IRateConditionalProvider&>;
  RateUsModel(common::DataContainer& dataContainer, RateUsConfig& rateUsConfig,
              IRateConditionalProvider& rateConditionalProvider)
      : dataContainer_(dataContainer), rateUsConfig_(rateUsConfig), rateConditionalProvider_(rateConditionalProvider) {}

  bool CanShowRateWindow() const;
  void MarkRated();

 private:
  common::DataContainer& dataContainer_;
  RateUsConfig& rateUsConfig_;
  IRateConditionalProvider& rateConditionalProvider_;
};

class RateUsService {
 public:
  using Deps = platform::di::Deps<RateUsModel&, IRateUs&>;
  RateUsService(RateUsModel& rateUsModel, IRateUs& rateUs);
  ~RateUsService();
  RateUsService(const RateUsService&) = delete;
  RateUsService& operator=(const RateUsService&) = delete;

  void ShowRateWindow();
  void MarkRated();

 private:
  RateUsModel& rateUsModel_;
  IRateUs& rateUs_;
};

}  // namespace game::common_modules::rateus
