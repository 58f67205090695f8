#pragma once
// The host services of the shop demo: a rewarded-advertisement stand-in that is available or not and
// grants or declines after a delay, and the two unlock services (reward first, then coins and keys).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common_modules/shop/UnlockServices.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/tasks/Task.h"

namespace game::common_modules::demo {

class DemoRewardManager : public shop::IRewardManager {
 public:
  enum class Mode { Grants, Declines, Unavailable };
  static constexpr std::int64_t kAdMilliseconds = 1500;

  bool IsRewardAvailable() const override { return mode_ != Mode::Unavailable; }
  void GetReward(std::function<void(bool rewarded)> handler) override;

  Mode GetMode() const { return mode_; }
  void SetMode(Mode mode);
  // Grants, declines, unavailable, grants, ...
  void NextMode();
  bool Playing() const { return playing_ > 0; }
  static std::string ModeText(Mode mode);

  // Raised when the mode changes and when an advertisement starts or ends.
  platform::Event<> OnChanged;

 private:
  platform::tasks::Task<> Play(std::function<void(bool)> handler);

  Mode mode_ = Mode::Grants;
  int playing_ = 0;
  platform::core::Lifetime lifetime_;
};

// A shop good as an inventory item (what the services hand back from ConvertGoodToInventory).
class DemoInventoryItem : public common::IInventoryItem {
 public:
  explicit DemoInventoryItem(std::string id) : id_(std::move(id)) {}
  const std::string& InventoryId() const override { return id_; }

 private:
  std::string id_;
};

class DemoRewardUnlockService : public shop::BaseUnlockWithRewardService {
 public:
  using BaseUnlockWithRewardService::BaseUnlockWithRewardService;
  std::shared_ptr<common::IInventoryItem> ConvertGoodToInventory(const shop::IShopItem& item) override {
    return std::make_shared<DemoInventoryItem>(item.InventoryId());
  }
};

class DemoSpendUnlockService : public shop::BaseUnlockWithSpendableService<std::int32_t> {
 public:
  using BaseUnlockWithSpendableService::BaseUnlockWithSpendableService;
  std::shared_ptr<common::IInventoryItem> ConvertGoodToInventory(const shop::IShopItem& item) override {
    return std::make_shared<DemoInventoryItem>(item.InventoryId());
  }
};

}  // namespace game::common_modules::demo
