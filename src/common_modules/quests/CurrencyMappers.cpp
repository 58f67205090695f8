/*
 * Routes a reward to the wallet by its Type: the content mapper asks the container for the mapper
 * stored under that key, and that mapper adds the Amount to its own currency.
 */
#include "common_modules/quests/CurrencyMappers.h"

#include <stdexcept>

#include "common/Currencies.h"
#include "platform/core/Log.h"

namespace game::common_modules::quests {

using common::Currencies;

void GoldCurrencyMapper::Apply(const RewardData& data) {
  if (!profile_.TryUpdateWallet(Currencies::COINS, data.Amount)) platform::log::Info("Can't added coins");
}

void KeysCurrencyMapper::Apply(const RewardData& data) {
  if (!profile_.TryUpdateWallet(Currencies::KEYS, data.Amount)) platform::log::Error("Can't added keys");
}

// The map keeps plain pointers and owns neither mapper, so both must outlive the container.
CurrencyMappersContainer::CurrencyMappersContainer(KeysCurrencyMapper& keys, GoldCurrencyMapper& gold) {
  mappers_.emplace(std::string(Currencies::COINS), &gold);
  mappers_.emplace(std::string(Currencies::KEYS), &keys);
}

ICurrencyMapper& CurrencyMappersContainer::Get(std::string_view type) const {
  // The map's std::less<> comparator lets find take the string_view directly, without building a
  // std::string.
  const auto it = mappers_.find(type);
  if (it == mappers_.end()) throw std::runtime_error("not found mapper from : " + std::string(type));
  return *it->second;
}

void CurrencyContentMapper::ApplyContent(const RewardData& data) { container_.Get(data.Type).Apply(data); }

// Pays in list order, so an unknown type at index 2 throws after entries 0 and 1 were paid.
void CurrencyContentMapper::ApplyContent(const std::vector<RewardData>& datas) {
  for (const RewardData& data : datas) ApplyContent(data);
}

}  // namespace game::common_modules::quests
