#pragma once
// "products_remote_data": the shop's remote side (which products are on sale, their ruby price and what
// they give), read with the general reader:
//   {"Coins": [{"Id", "CrystalPrice", "HoursCount"}],
//    "IncomeMultipliers": [{"Id", "CrystalPrice", "Multiplier", "IsRewarded"}]}
// Each Id names a local product asset; an income multiplier's Id also names its "multipliers_duration"
// entry.
#include <string>
#include <vector>

#include "platform/json/Members.h"

namespace game::config {

struct ProductRemoteData {
  std::string Id;

  static void Describe(platform::json::Members<ProductRemoteData>& m) { m.Field("Id", &ProductRemoteData::Id); }
};

struct LocalForGemsProductRD : ProductRemoteData {
  double CrystalPrice = 0;

  static void Describe(platform::json::Members<LocalForGemsProductRD>& m) {
    m.Base<ProductRemoteData>().Field("CrystalPrice", &LocalForGemsProductRD::CrystalPrice);
  }
};

struct CoinsLocalForGemsProductRD : LocalForGemsProductRD {
  int HoursCount = 0;

  static void Describe(platform::json::Members<CoinsLocalForGemsProductRD>& m) {
    m.Base<LocalForGemsProductRD>().Field("HoursCount", &CoinsLocalForGemsProductRD::HoursCount);
  }
};

struct IncomeMultiplierLocalForGemsProductRD : LocalForGemsProductRD {
  int Multiplier = 0;
  bool IsRewarded = false;

  static void Describe(platform::json::Members<IncomeMultiplierLocalForGemsProductRD>& m) {
    m.Base<LocalForGemsProductRD>()
        .Field("Multiplier", &IncomeMultiplierLocalForGemsProductRD::Multiplier)
        .Field("IsRewarded", &IncomeMultiplierLocalForGemsProductRD::IsRewarded);
  }
};

struct ProductsRemoteData {
  std::vector<CoinsLocalForGemsProductRD> Coins;
  std::vector<IncomeMultiplierLocalForGemsProductRD> IncomeMultipliers;

  static void Describe(platform::json::Members<ProductsRemoteData>& m) {
    m.Field("Coins", &ProductsRemoteData::Coins).Field("IncomeMultipliers", &ProductsRemoteData::IncomeMultipliers);
  }
};

}  // namespace game::config
