/*
 * Translates the wallet's change signal, which carries no data, into one event per currency with
 * its count and id. The constructor subscribes and the destructor unsubscribes through the same
 * reference, so the profile model must outlive the provider.
 */
#include "ui/hud/ResourceWidgetDataProvider.h"

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/CustomCurrencies.h"

namespace game::ui {

ResourceWidgetDataProvider::ResourceWidgetDataProvider(common::BaseUserProfileModel& userProfileModel)
    : userProfileModel_(userProfileModel) {
  userProfileModel_.OnWalletUpdated.Add(this, &ResourceWidgetDataProvider::OnWalletUpdated);
}

ResourceWidgetDataProvider::~ResourceWidgetDataProvider() {
  userProfileModel_.OnWalletUpdated.Remove(this, &ResourceWidgetDataProvider::OnWalletUpdated);
}

double ResourceWidgetDataProvider::GetCurrencyCount(std::string_view currency) {
  currentResource_ = std::string(currency);
  return userProfileModel_.GetCurrencyCount(currency);
}

// Both counts are read from the model here because the signal does not say which currency changed.
void ResourceWidgetDataProvider::OnWalletUpdated() {
  UpdateResource.Raise(userProfileModel_.GetCurrencyCount(common::Currencies::COINS),
                       std::string(common::Currencies::COINS));
  UpdateResource.Raise(userProfileModel_.GetCurrencyCount(common::CustomCurrencies::RUBY),
                       std::string(common::CustomCurrencies::RUBY));
}

}  // namespace game::ui
