#include "common_modules/rateus/RateUsService.h"

#include "common_modules/rateus/RateUsData.h"

namespace game::common_modules::rateus {

bool RateUsModel::CanShowRateWindow() const {
  if (dataContainer_.GetData<RateUsData>().WasRated()) return false;
  return rateConditionalProvider_.GetConditionalValue() >= rateUsConfig_.Value;
}

void RateUsModel::MarkRated() { dataContainer_.GetData<RateUsData>().MarkRated(); }

RateUsService::RateUsService(RateUsModel& rateUsModel, IRateUs& rateUs) : rateUsModel_(rateUsModel), rateUs_(rateUs) {
  rateUs_.OnRateApp.Add(this, &RateUsService::MarkRated);
}

// The subscription lasts as long as the service; it is taken off so the prompt never reaches a
// destroyed service.
RateUsService::~RateUsService() { rateUs_.OnRateApp.Remove(this, &RateUsService::MarkRated); }

void RateUsService::ShowRateWindow() {
  if (rateUsModel_.CanShowRateWindow()) rateUs_.MarkRated();
}

void RateUsService::MarkRated() { rateUsModel_.MarkRated(); }

}  // namespace game::common_modules::rateus
