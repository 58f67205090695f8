#pragma once
// The remote cost coefficients per model ("income_coeff" under "balance_old", "income_coeff_new" under
// "balance_new"), read with the exact-name mapping:
//   {"value": [{"balanceId": "...", "modelName": "House", "costCoefficient": 1.5}]}
// balanceId is carried and never compared. A model without an entry has coefficient 1.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Members.h"

namespace game::economy {

struct DetailCostCoefficient {
  std::string balanceId;
  std::string modelName;
  float costCoefficient = 0.0f;

  static void Describe(platform::json::Members<DetailCostCoefficient>& m) {
    m.Field("balanceId", &DetailCostCoefficient::balanceId)
        .Field("modelName", &DetailCostCoefficient::modelName)
        .Field("costCoefficient", &DetailCostCoefficient::costCoefficient);
  }
};

struct DetailCostCoefficientsContainer {
  std::vector<DetailCostCoefficient> value;

  // The first entry for the model; when there is none, a new entry with that model name, no balance id
  // and coefficient 1. Never "none".
  DetailCostCoefficient FindCoefficient(std::string_view modelName) const {
    if (const DetailCostCoefficient* entry = Find(modelName)) return *entry;
    return DetailCostCoefficient{{}, std::string(modelName), 1.0f};
  }
  float GetCoefficient(std::string_view modelName) const {
    const DetailCostCoefficient* entry = Find(modelName);
    return entry ? entry->costCoefficient : 1.0f;
  }

  static void Describe(platform::json::Members<DetailCostCoefficientsContainer>& m) {
    m.Field("value", &DetailCostCoefficientsContainer::value);
  }

 private:
  const DetailCostCoefficient* Find(std::string_view modelName) const {
    for (const auto& entry : value) {
      if (entry.modelName == modelName) return &entry;
    }
    return nullptr;
  }
};

}  // namespace game::economy
