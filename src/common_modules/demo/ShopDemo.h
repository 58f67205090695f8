#pragma once
// The "shop-demo" scene: the library shop with both installers over two inventories (vehicles and
// buildings, each with goods for coins, for a rewarded advertisement and for keys), the game's models
// as 3D previews on a turning pedestal, page dots, unlock, random-unlock and inventory buttons, the
// wallet with buttons that add coins and keys, and a switch of what the stand-in advertisement does.
// Host services, in this order: the advertisement stand-in, the reward unlock service, then the
// spending service for coins and keys.
//
// Scene objects the demo's automation relies on (under "ShopCanvas"): "ShopView/Panel/Pager/Viewport/
// Content/ShopPage[n]/ShopCell[m]", "ShopView/Unlock", "ShopView/Random", "ShopView/Vehicles",
// "ShopView/Buildings", "Hud/Coins/Add", "Hud/Keys/Add", "Hud/AdMode", labels "Hud/Coins/Count",
// "Hud/Keys/Count", "ShopView/NameCard/Name", "ShopView/NameCard/State", "ShopView/Panel/Kind/Text".
#include <string>

#include "common/BaseUserProfileModel.h"
#include "common_modules/shop/ShopViewListener.h"
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
struct SceneSetup;
}
namespace platform::widgets {
class Button;
class HorizontalPager;
class Image;
class Text;
}  // namespace platform::widgets
namespace game::common_modules::shop {
class ShopView;
}
namespace game::common_modules::utils {
class PageIndicator;
}

namespace game::common_modules::demo {

class DemoRewardManager;

// Turns its object about the vertical axis.
class Turntable : public platform::engine::Component {
 public:
  float degreesPerSecond = 24.0f;

 protected:
  void Update() override;
};

// The shop view's listener in the demo: keeps the pager on the selected page after a fill, names the
// unlock kind of the page shown, and describes the selected good and what unlocking it takes.
class DemoShopListener : public shop::ShopViewListener, public platform::di::IInjectable {
 public:
  platform::engine::Ref<shop::ShopView> view;
  platform::engine::Ref<platform::widgets::HorizontalPager> pager;
  platform::engine::Ref<utils::PageIndicator> indicator;
  platform::engine::Ref<platform::widgets::Image> kindIcon;
  platform::engine::Ref<platform::widgets::Text> kindLabel;
  platform::engine::Ref<platform::widgets::Text> nameLabel;
  platform::engine::Ref<platform::widgets::Text> stateLabel;
  platform::engine::Ref<platform::widgets::Button> unlockButton;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(common::BaseUserProfileModel& profile) { profile_ = &profile; }

  void OnPageChanged(int page, std::int32_t category) override;
  void OnSelectShopListElement(const std::string& inventoryCategory, shop::ShopListElement& cell) override;
  void OnShopInventoryUpdated() override;

 private:
  void ShowKind(std::int32_t category);
  void ShowPage();
  void DescribeSelection();

  common::BaseUserProfileModel* profile_ = nullptr;
};

// The demo's buttons and wallet: wires the buttons to the view, the profile and the advertisement
// stand-in, keeps the dots on the pager's page, and shows the shop when it starts.
class ShopDemoHud : public platform::engine::Component, public platform::di::IInjectable {
 public:
  platform::engine::Ref<shop::ShopView> view;
  platform::engine::Ref<platform::widgets::HorizontalPager> pager;
  platform::engine::Ref<utils::PageIndicator> indicator;
  platform::engine::Ref<platform::widgets::Text> coinsLabel;
  platform::engine::Ref<platform::widgets::Text> keysLabel;
  platform::engine::Ref<platform::widgets::Button> addCoins;
  platform::engine::Ref<platform::widgets::Button> addKeys;
  platform::engine::Ref<platform::widgets::Button> vehicles;
  platform::engine::Ref<platform::widgets::Button> buildings;
  platform::engine::Ref<platform::widgets::Button> unlock;
  platform::engine::Ref<platform::widgets::Button> random;
  platform::engine::Ref<platform::widgets::Button> adMode;
  platform::engine::Ref<platform::engine::GameObject> adOverlay;

  static constexpr double kCoinsPerTap = 100.0;
  static constexpr double kKeysPerTap = 1.0;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(common::BaseUserProfileModel& profile, DemoRewardManager& ads);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowWallet();
  void ShowAds();
  void ShowTabs();

  common::BaseUserProfileModel* profile_ = nullptr;
  DemoRewardManager* ads_ = nullptr;
  platform::EventToken walletToken_;
};

struct ShopDemo {
  static constexpr const char* kSceneName = "shop-demo";
  static constexpr const char* kConfigurationFile = "CommonModules/ShopConfiguration.json";

  // The cell, page, dot, preview-stage and model preview templates (once per world).
  static void RegisterTemplates();
  static void Build(platform::engine::SceneSetup& setup);
};

}  // namespace game::common_modules::demo
