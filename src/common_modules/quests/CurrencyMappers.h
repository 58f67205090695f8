#pragma once
// How a quest reward reaches the wallet: one mapper per currency key ("coins", "keys"), the container
// that finds the mapper of a key, and the content mapper the claim commands pay through.
//
// What a caller may rely on:
//   - CurrencyMappersContainer::Get throws std::runtime_error "not found mapper from : <key>" for any
//     key but "coins" and "keys", so a claim with an unknown reward type fails before it records
//     anything (the claims pay first).
//   - A mapper adds the amount with BaseUserProfileModel::TryUpdateWallet; when the wallet refuses the
//     change it only logs ("Can't added coins" at information level, "Can't added keys" as an error).
//   - Nothing here saves.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common_modules/quests/QuestConfig.h"
#include "platform/di/Deps.h"

namespace game::common_modules::quests {

class ICurrencyMapper {
 public:
  virtual ~ICurrencyMapper() = default;
  virtual void Apply(const RewardData& data) = 0;
};

class GoldCurrencyMapper : public ICurrencyMapper {
 public:
  using Deps = platform::di::Deps<common::BaseUserProfileModel&>;
  explicit GoldCurrencyMapper(common::BaseUserProfileModel& profile) : profile_(profile) {}
  void Apply(const RewardData& data) override;

 private:
  common::BaseUserProfileModel& profile_;
};

class KeysCurrencyMapper : public ICurrencyMapper {
 public:
  using Deps = platform::di::Deps<common::BaseUserProfileModel&>;
  explicit KeysCurrencyMapper(common::BaseUserProfileModel& profile) : profile_(profile) {}
  void Apply(const RewardData& data) override;

 private:
  common::BaseUserProfileModel& profile_;
};

class CurrencyMappersContainer {
 public:
  using Deps = platform::di::Deps<KeysCurrencyMapper&, GoldCurrencyMapper&>;
  CurrencyMappersContainer(KeysCurrencyMapper& keys, GoldCurrencyMapper& gold);

  ICurrencyMapper& Get(std::string_view type) const;

 private:
  std::map<std::string, ICurrencyMapper*, std::less<>> mappers_;
};

class CurrencyContentMapper {
 public:
  using Deps = platform::di::Deps<CurrencyMappersContainer&>;
  explicit CurrencyContentMapper(CurrencyMappersContainer& container) : container_(container) {}

  void ApplyContent(const RewardData& data);
  void ApplyContent(const std::vector<RewardData>& datas);
  // The mapper that would pay `data` (throws as Get does), so a claim can fail before it records.
  ICurrencyMapper& MapperOf(const RewardData& data) const { return container_.Get(data.Type); }

 private:
  CurrencyMappersContainer& container_;
};

}  // namespace game::common_modules::quests
