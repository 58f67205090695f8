/*
 * Builds a shop screen with paged goods, a turning 3D preview, a wallet and simulated ads, and
 * keeps its labels current. Build registers the templates, lays out the screen, gives the view,
 * the listener and the HUD pointers to the same pager and dots, and adds the installers. At run
 * time the HUD's Start hooks the buttons and events and then shows the view. Selection, page and
 * inventory changes reach the listener, which rewrites the name card, the heading and the unlock
 * button; wallet and ad events reach the HUD.
 */
#include "common_modules/demo/ShopDemo.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "common/Currencies.h"
#include "common_modules/demo/DemoUi.h"
#include "common_modules/demo/ShopDemoServices.h"
#include "common_modules/shop/ItemPreviewDrawer.h"
#include "common_modules/shop/ShopCategory.h"
#include "common_modules/shop/ShopConfiguration.h"
#include "common_modules/shop/ShopController.h"
#include "common_modules/shop/ShopInstallers.h"
#include "common_modules/shop/ShopListElement.h"
#include "common_modules/shop/ShopShowroomPage.h"
#include "common_modules/shop/ShopView.h"
#include "common_modules/utils/PageIndicator.h"
#include "foundation/DoubleExtension.h"
#include "gameplay/ModelAsset.h"
#include "platform/core/Clock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalPager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

// Sections: components · templates · the screen · Build

namespace game::common_modules::demo {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Transform;
using platform::widgets::Alignment;
using platform::widgets::RectTransform;
namespace widgets = platform::widgets;

namespace {

constexpr const char* kCellTemplate = "ShopCell";
constexpr const char* kPageTemplate = "ShopPage";
constexpr const char* kDotTemplate = "ShopDot";
constexpr const char* kStageTemplate = "ShopPreviewStage";
// The prefix plus a model's id is both the template name and the resource key of its preview. The
// slash matters: DisplayName cuts the name there.
constexpr const char* kPreviewPrefix = "ShopPreview/";
// Each entry is the name of a json file in the content's models folder, and also the text that
// DisplayName yields for a good with that preview.
constexpr const char* kModels[] = {"Car",      "Train", "Rocket", "Sailboat",  "House",
                                   "Windmill", "Tree",  "Castle", "Lighthouse"};
constexpr float kCellSize = 300.0f;
constexpr float kPreviewSize = 1.9f;  // the longest side of a model on the pedestal, world units

const Color kDotOff{0.79f, 0.82f, 0.87f, 1.0f};
const Color kDotOn{0.13f, 0.59f, 0.95f, 1.0f};

// A good's name for the player: its model's name (the preview template's last part), else its id.
std::string DisplayName(const shop::IShopItem& item) {
  const platform::engine::Template preview = item.PreviewTemplate();
  std::string name = preview ? preview.Name() : item.InventoryId();
  // Keeps what follows the last slash: "ShopPreview/Car" becomes "Car". A name without a slash
  // stays whole.
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  return name;
}

std::string Upper(std::string text) {
  // The parameter is unsigned char because toupper is undefined for negative values, which a plain
  // char can hold. It works byte by byte, so it suits plain ASCII names.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

// ---- components

void Turntable::Update() {
  // Scaling by the frame time makes the turn a speed in degrees per second, whatever the frame
  // rate.
  GetTransform().Rotate(glm::vec3(0.0f, degreesPerSecond * platform::core::GetClock().DeltaTime(), 0.0f));
}

void DemoShopListener::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &DemoShopListener::Construct);
}

void DemoShopListener::OnPageChanged(int page, std::int32_t category) {
  ShopViewListener::OnPageChanged(page, category);
  ShowKind(category);
}

void DemoShopListener::OnSelectShopListElement(const std::string& inventoryCategory, shop::ShopListElement& cell) {
  ShopViewListener::OnSelectShopListElement(inventoryCategory, cell);
  // A good selected from code (after an unlock) may sit on another page: the pager goes there.
  if (view && indicator) {
    const auto& pages = view->Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
      // A cell belongs to the page that is its direct parent. The second test leaves the pager
      // alone when that page is already selected, so an ordinary tap on a visible cell causes no
      // jump.
      if (cell.GetTransform().Parent() == &pages[i]->GetTransform() &&
          static_cast<int>(i) != indicator->SelectedPage()) {
        indicator->SelectPage(static_cast<int>(i));
        ShowPage();
        // The heading is taken from the view again after the move, because the new page may hold
        // another category than the one shown before.
        ShowKind(view->CurrentCategory());
      }
    }
  }
  DescribeSelection();
}

void DemoShopListener::ShowPage() {
  // With a single page the division below would be by zero, and with none there is nowhere to go.
  if (!pager || !indicator || indicator->Count() < 2) return;
  // Maps the page index to the scroll range 0 to 1: with five pages, page 2 gives 2 / 4 = 0.5, the
  // first page 0 and the last 1. The ScrollRect is looked up on the pager's own object, so the two
  // components must stay together.
  if (auto* scroll = pager->GetComponent<widgets::ScrollRect>())
    scroll->SetHorizontalNormalizedPosition(static_cast<float>(indicator->SelectedPage()) /
                                            static_cast<float>(indicator->Count() - 1));
}

void DemoShopListener::OnShopInventoryUpdated() {
  ShopViewListener::OnShopInventoryUpdated();
  // The view picks the selected good's page on the dots; the pager is brought there too.
  ShowPage();
  // The page may now hold a different category and the selected good a different state, so both
  // texts are rebuilt after the base class has handled the update.
  if (view) ShowKind(view->CurrentCategory());
  DescribeSelection();
}

void DemoShopListener::ShowKind(std::int32_t category) {
  using shop::ShopCategory;
  // Coins are the default, so the chain below needs no branch for them. A negative category means
  // there is nothing to show; any other unknown value reads "SPECIAL" without an icon.
  std::string icon = "coin", text = "FOR COINS";
  if (category == static_cast<std::int32_t>(ShopCategory::UnlockAsReward)) {
    icon = "icon_ad";
    text = "WATCH AN AD";
  } else if (category == static_cast<std::int32_t>(ShopCategory::UnlockWithKeys)) {
    icon = "key";
    text = "FOR KEYS";
  } else if (category != static_cast<std::int32_t>(ShopCategory::UnlockForCoins)) {
    icon.clear();
    text = category < 0 ? "NOTHING HERE YET" : "SPECIAL";
  }
  if (kindIcon) {
    kindIcon->SetSprite(icon);
    // The colour is set on each call, not just for the ad icon; otherwise its purple tint would
    // stay on the coin or key shown next.
    kindIcon->SetColor(icon == "icon_ad" ? Color(0.56f, 0.36f, 0.97f) : Color::White());
    kindIcon->GetGameObject().SetActive(!icon.empty());
  }
  if (kindLabel) kindLabel->SetText(text);
}

void DemoShopListener::DescribeSelection() {
  // A missing view, a view with no selection and a cell without an item all end the same way: the
  // prompt to pick a model, an empty state line and a disabled button.
  shop::ShopListElement* cell = view ? view->SelectedElement() : nullptr;
  const shop::ShopItemPtr item = cell ? cell->Item() : nullptr;
  std::string name = "PICK A MODEL", state;
  bool canUnlock = false;
  if (item) {
    name = Upper(DisplayName(*item));
    if (item->IsLocked()) {
      canUnlock = true;
      // The wording follows the currency. Cost 1 in keys reads "Unlock for 1 key", cost 3 reads
      // "Unlock for 3 keys"; whatever is neither reward nor keys is shown as coins, abbreviated.
      if (item->CurrencyType() == common::Currencies::REWARD)
        state = "Watch an ad to unlock";
      else if (item->CurrencyType() == common::Currencies::KEYS)
        state = "Unlock for " + std::to_string(item->Cost()) + (item->Cost() == 1 ? " key" : " keys");
      else
        state = "Unlock for " + foundation::DoubleExtension::AbbreviateNumber(item->Cost()) + " coins";
    } else if (profile_ && view && profile_->GetEquippedItemId(view->ShopInventoryCategory()) == item->InventoryId()) {
      // Reached when the profile's equipped id for the view's current inventory category is this
      // good. Before a profile is injected, an unlocked good falls through to "Owned".
      state = "Equipped";
    } else {
      state = "Owned";
    }
  }
  if (nameLabel) nameLabel->SetText(name);
  if (stateLabel) stateLabel->SetText(state);
  if (unlockButton) {
    // Three outcomes: a locked good gives an active "UNLOCK", an unlocked one a grey "OWNED", and
    // no good at all a grey "UNLOCK".
    ui::SetButtonLook(*unlockButton, "button_green", canUnlock);
    ui::SetButtonLabel(*unlockButton, canUnlock ? "UNLOCK" : (item ? "OWNED" : "UNLOCK"));
  }
}

void ShopDemoHud::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &ShopDemoHud::Construct);
}

// Stores bare addresses and owns neither object. OnDestroy still uses the profile, so the profile
// must outlive this component; the ad manager may end earlier and is not touched there.
void ShopDemoHud::Construct(common::BaseUserProfileModel& profile, DemoRewardManager& ads) {
  profile_ = &profile;
  ads_ = &ads;
}

void ShopDemoHud::Start() {
  // Injection must have happened and the view must be set before Start. Otherwise nothing is
  // hooked up and the view is not shown; the remaining pointers are optional and tested one by
  // one.
  if (!profile_ || !ads_ || !view) {
    platform::log::Error("ShopDemoHud: not set up");
    return;
  }
  // The copies of this handle inside the pager and ad callbacks tell them whether the component
  // still exists, and they check it before touching any member.
  auto life = GetLifetime();
  // The dots follow the pager; this comes before the view listens, so it reads the new page.
  if (pager && indicator) {
    pager->onPageChanged.Add([this, life](int page) {
      if (life.Alive() && indicator) indicator->SelectPage(page);
    });
  }
  // The handlers change the wallet only. The labels follow through OnWalletUpdated, hooked below,
  // so a change from anywhere else in the game shows up the same way.
  if (addCoins) addCoins->onClick.Add([this] { profile_->TryUpdateWallet(common::Currencies::COINS, kCoinsPerTap); });
  if (addKeys) addKeys->onClick.Add([this] { profile_->TryUpdateWallet(common::Currencies::KEYS, kKeysPerTap); });
  if (unlock) unlock->onClick.Add([this] { view->OnUnlockClicked(); });
  if (random) random->onClick.Add([this] { view->OnUnlockRandomWithReward(); });
  if (adMode) adMode->onClick.Add([this] { ads_->NextMode(); });
  if (vehicles)
    vehicles->onClick.Add([this] {
      // ShowTabs reads the category back from the view, so the view has to switch first; in the
      // opposite order the old tab would stay lit.
      view->OnInventoryCategorySelected("vehicles");
      ShowTabs();
    });
  if (buildings)
    buildings->onClick.Add([this] {
      view->OnInventoryCategorySelected("buildings");
      ShowTabs();
    });
  // The token is kept so that OnDestroy can take this listener off the profile again.
  walletToken_ = profile_->OnWalletUpdated.Add([this] { ShowWallet(); });
  // The stand-in lives in the scene's context, which ends before this object: its event goes with it.
  ads_->OnChanged.Add([this, life] {
    if (life.Alive()) ShowAds();
  });
  // Shown after all listeners are attached, so events raised while it fills its pages are not
  // missed. The three calls that follow draw the starting state, for which no event may have come.
  view->Show();
  ShowWallet();
  ShowAds();
  ShowTabs();
}

void ShopDemoHud::OnDestroy() {
  // The token is still unset when Start gave up early, and then there is nothing to remove.
  if (profile_ && walletToken_) profile_->OnWalletUpdated.Remove(walletToken_);
}

void ShopDemoHud::ShowWallet() {
  using foundation::DoubleExtension;
  if (coinsLabel)
    coinsLabel->SetText(DoubleExtension::AbbreviateNumber(profile_->GetCurrencyCount(common::Currencies::COINS)));
  if (keysLabel)
    keysLabel->SetText(DoubleExtension::AbbreviateNumber(profile_->GetCurrencyCount(common::Currencies::KEYS)));
}

void ShopDemoHud::ShowAds() {
  if (adMode) ui::SetButtonLabel(*adMode, DemoRewardManager::ModeText(ads_->GetMode()));
  // The overlay covers the screen just as long as an ad is playing, and the random button is
  // greyed out while no reward can be had.
  if (adOverlay) adOverlay->SetActive(ads_->Playing());
  if (random) ui::SetButtonLook(*random, "button_purple", ads_->IsRewardAvailable());
}

void ShopDemoHud::ShowTabs() {
  // Any category other than "vehicles" lights the buildings tab. Both tabs stay clickable; grey
  // here means not selected, not disabled.
  const bool onVehicles = view->ShopInventoryCategory() == "vehicles";
  if (vehicles) ui::SetButtonLook(*vehicles, onVehicles ? "button_blue" : "button_grey", true);
  if (buildings) ui::SetButtonLook(*buildings, onVehicles ? "button_grey" : "button_blue", true);
}

// ---- templates

namespace {

// A model of the game's content as a preview: its merged meshes, scaled to fit the pedestal and
// standing on it. The model is read once per world (a resource).
std::shared_ptr<gameplay::ModelAsset> PreviewModel(const std::string& id) {
  platform::engine::Resources& resources = platform::engine::GetResources();
  const std::string key = std::string(kPreviewPrefix) + id;
  // The factory is registered on the first request for an id; later requests go straight to Load.
  if (!resources.Contains<gameplay::ModelAsset>(key)) {
    // The id is captured by value because the factory can run after this function has returned.
    resources.AddFactory<gameplay::ModelAsset>(key, [id]() -> std::shared_ptr<gameplay::ModelAsset> {
      std::string error;
      auto data = gameplay::ReadModelAssetData(platform::core::ContentFolder() / "models" / (id + ".json"), error);
      if (!data) {
        platform::log::Error("shop demo: model {} cannot be read: {}", id, error);
        // A null result is passed on to BuildPreview, which then leaves its root empty, so an
        // unreadable model costs its preview and not the shop.
        return nullptr;
      }
      return std::make_shared<gameplay::ModelAsset>(std::move(data), stage::Lit());
    });
  }
  return resources.Load<gameplay::ModelAsset>(key);
}

void BuildPreview(GameObject& root, const std::string& id) {
  const std::shared_ptr<gameplay::ModelAsset> asset = PreviewModel(id);
  if (!asset) return;
  GameObject& model = GameObject::Create("Model", &root.GetTransform());
  // The bounds start inside out, so the first mesh replaces both corners and each further one can
  // only widen them.
  glm::vec3 lo(1e9f), hi(-1e9f);
  // One material serves all the meshes of a preview.
  auto material = stage::Lit();
  for (const auto& ranges : asset->MergeMeshes()) {
    for (const auto& mesh : ranges) {
      lo = glm::min(lo, mesh->GetBounds().Min());
      hi = glm::max(hi, mesh->GetBounds().Max());
      stage::MeshObject(mesh->name, &model.GetTransform(), mesh, material);
    }
  }
  // Without any mesh the corners are still inside out, and the scale below would be meaningless.
  if (!(hi.x > lo.x)) return;
  const glm::vec3 size = hi - lo;
  // The longest side decides: a 4 x 2 x 3 model gets 1.9 / 4 = 0.475 and keeps its proportions.
  const float scale = kPreviewSize / std::max({size.x, size.y, size.z});
  const glm::vec3 centre = (lo + hi) * 0.5f;
  model.GetTransform().SetLocalScale(glm::vec3(scale));
  // The shift is multiplied by the scale because the position applies after scaling. At scale
  // 0.475 a lowest point of -1 lands at -0.475 and the shift of 0.475 brings it to 0, on the
  // pedestal; x and z are centred on the turning axis.
  model.GetTransform().SetLocalPosition(glm::vec3(-centre.x, -lo.y, -centre.z) * scale);
}

void BuildCell(GameObject& root) {
  RectTransform& rect = widgets::EnsureRect(root);
  rect.SetSizeDelta({kCellSize, kCellSize});
  auto& cell = root.AddComponent<shop::ShopListElement>();
  // This background is the one sprite of the cell left open to raycasts. Those laid over it switch
  // them off, or they would catch the taps meant for the cell.
  ui::Sprite(rect, "panel_inset");
  RectTransform& icon = ui::Place("Icon", rect, {0.5f, 0.5f}, {0.0f, 14.0f}, {230.0f, 230.0f});
  cell.itemIcon = &ui::Sprite(icon, "");
  cell.itemIcon->SetPreserveAspect(true);
  cell.itemIcon->SetRaycastTarget(false);
  RectTransform& lock = ui::Fill("Lock", rect);
  ui::Sprite(lock, "panel_inset", Color(0.1f, 0.12f, 0.22f, 0.42f)).SetRaycastTarget(false);
  RectTransform& glyph = ui::Place("Glyph", lock, {0.5f, 0.5f}, {0.0f, 24.0f}, {96.0f, 96.0f});
  ui::Sprite(glyph, "icon_lock").SetRaycastTarget(false);
  // The whole shade is handed over, so hiding it also hides the padlock inside. The price tag is a
  // sibling and can be shown or hidden independently.
  cell.lockState = &lock.GetGameObject();
  RectTransform& price = ui::Place("Price", rect, {0.5f, 0.0f}, {0.0f, 18.0f}, {190.0f, 64.0f});
  ui::Sprite(price, "price").SetRaycastTarget(false);
  RectTransform& coin = ui::Place("Coin", price, {0.0f, 0.5f}, {8.0f, 0.0f}, {48.0f, 48.0f});
  ui::Sprite(coin, "coin").SetRaycastTarget(false);
  RectTransform& cost = ui::Inset("Cost", price, 58.0f, 14.0f, 0.0f, 0.0f);
  cell.cost = &ui::Label(cost, "", 36.0f, Color::White(), Alignment::MiddleCenter);
  cell.priceHolder = &price.GetGameObject();
  // The negative inset grows the frame 10 units past each edge, to 320 x 320 around a 300 cell.
  RectTransform& selection = ui::Fill("Selection", rect, -10.0f);
  ui::Sprite(selection, "selection").SetRaycastTarget(false);
  cell.selection = &selection.GetGameObject();
}

void BuildPage(GameObject& root) {
  widgets::EnsureRect(root);
  root.AddComponent<shop::ShopShowroomPage>();
  auto& row = root.AddComponent<widgets::HorizontalLayoutGroup>();
  // Three cells of 300 with two gaps of 30 take 960 units, which fits the 1000-wide pager.
  row.SetSpacing(30.0f);
  row.SetChildAlignment(Alignment::MiddleCenter);
}

void BuildDot(GameObject& root) {
  RectTransform& rect = widgets::EnsureRect(root);
  rect.SetSizeDelta({30.0f, 30.0f});
  ui::Sprite(rect, "circle", kDotOff);
  auto& toggle = root.AddComponent<widgets::Toggle>();
  // The dots only display the page; a tap on one does nothing, and the page indicator sets them
  // from code.
  toggle.SetInteractable(false);
  RectTransform& on = ui::Fill("On", rect);
  auto& mark = ui::Sprite(on, "circle", kDotOn);
  mark.SetRaycastTarget(false);
  toggle.SetCheckMark(&mark);
}

void BuildStage(GameObject& root) {
  auto& drawer = root.AddComponent<shop::ItemPreviewDrawer>();
  stage::MeshObject("Pedestal", &root.GetTransform(), stage::CylinderMesh(1.55f, 0.3f),
                    stage::Lit(Color(0.97f, 0.98f, 1.0f)));
  Transform& rim = stage::MeshObject("Rim", &root.GetTransform(), stage::CylinderMesh(1.7f, 0.16f),
                                     stage::Lit(Color(0.55f, 0.64f, 0.82f)));
  // The wider rim ends at 0.12, below the pedestal's top at 0.3, which makes a visible step.
  rim.SetLocalPosition({0.0f, -0.04f, 0.0f});
  GameObject& turntable = GameObject::Create("Turntable", &root.GetTransform());
  // Level with the pedestal's top, so a model whose lowest point is at 0 stands on it. A footprint
  // of 1.9 x 1.9 has a diagonal of about 2.7, so it stays within the 3.1-wide top while turning.
  turntable.GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
  turntable.GetTransform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
  turntable.AddComponent<Turntable>();
  // Previews hang under the turntable and not under the stage, so they turn while the pedestal
  // stands still.
  drawer.Root = &turntable.GetTransform();
}

// ---- the screen

// A white pill with a currency icon, its count and a green plus button.
RectTransform& WalletPill(RectTransform& parent, const std::string& name, const std::string& icon, float x) {
  RectTransform& pill = ui::Place(name, parent, {1.0f, 1.0f}, {x, -64.0f}, {340.0f, 100.0f});
  ui::Sprite(pill, "pill");
  RectTransform& glyph = ui::Place("Icon", pill, {0.0f, 0.5f}, {6.0f, 0.0f}, {88.0f, 88.0f});
  ui::Sprite(glyph, icon).SetRaycastTarget(false);
  // Build looks up "Count" and "Add" by name to reach the label and the button, so renaming either
  // child means changing Build too.
  RectTransform& count = ui::Inset("Count", pill, 104.0f, 112.0f, 0.0f, 0.0f);
  ui::Label(count, "0", 48.0f, colors::kInk, Alignment::MiddleCenter);
  // The button reaches 14 units past the pill's right end. The count stops 112 from that end, 6
  // units short of the button.
  RectTransform& add = ui::Place("Add", pill, {1.0f, 0.5f}, {14.0f, 4.0f}, {120.0f, 120.0f});
  ui::MakeButton(add, "button_green", "", 40.0f);
  RectTransform& plus = ui::Place("Plus", add, {0.5f, 0.5f}, {0.0f, 6.0f}, {64.0f, 64.0f});
  ui::Sprite(plus, "icon_plus").SetRaycastTarget(false);
  return pill;
}

}  // namespace

void ShopDemo::RegisterTemplates() {
  platform::engine::Templates& templates = platform::engine::GetTemplates();
  // The cell template stands for the whole set: once it is registered, a repeated Build skips all
  // of them.
  if (templates.Contains(kCellTemplate)) return;
  templates.Register(kCellTemplate, BuildCell);
  templates.Register(kPageTemplate, BuildPage);
  templates.Register(kDotTemplate, BuildDot);
  templates.Register(kStageTemplate, BuildStage);
  for (const char* model : kModels) {
    // A copy is captured by the builder, which runs each time a preview is created, long after
    // this loop.
    const std::string id = model;
    templates.Register(kPreviewPrefix + id, [id](GameObject& root) { BuildPreview(root, id); });
  }
}

// ---- Build

namespace {

class HostServicesInstaller : public platform::di::Installer {
 public:
  void InstallBindings(platform::di::Container& c) override {
    // One instance answers to both types, so the ad mode chosen in the HUD is the one the shop
    // sees through its interface.
    c.Bind<DemoRewardManager, shop::IRewardManager>().To<DemoRewardManager>().AsSingle();
    c.Bind<shop::IUnlockService>().To<DemoRewardUnlockService>().AsSingle();
    c.Bind<shop::IUnlockService>().To<DemoSpendUnlockService>().AsSingle();
  }
};

shop::ShopConfiguration& LoadConfiguration() {
  platform::engine::Resources& resources = platform::engine::GetResources();
  // The resource outlives a single scene, so it is registered only if an earlier Build has not
  // done so.
  if (!resources.Contains<shop::ShopConfiguration>(shop::ShopConfiguration::kResourceName))
    resources.AddJson<shop::ShopConfiguration>(shop::ShopConfiguration::kResourceName, ShopDemo::kConfigurationFile);
  std::shared_ptr<shop::ShopConfiguration> configuration =
      resources.Load<shop::ShopConfiguration>(shop::ShopConfiguration::kResourceName);
  if (!configuration) throw platform::di::Error("shop demo: the shop configuration cannot be read");
  return *configuration;  // the resources keep it for the world's life
}

}  // namespace

void ShopDemo::Build(platform::engine::SceneSetup& setup) {
  // Must come first: the Find calls below need the registered names.
  RegisterTemplates();
  platform::engine::Templates& templates = platform::engine::GetTemplates();
  stage::MakeStage({0.0f, 4.4f, -12.5f}, {0.0f, -1.35f, 0.0f});
  GameObject& pool = GameObject::Create("ObjectPool");

  RectTransform& canvas = ui::MakeCanvas("ShopCanvas");

  // The shop screen.
  RectTransform& screen = ui::Fill("ShopView", canvas);
  // The screen stays inactive while its components are added and their pointers filled in. It is
  // switched on once the HUD is connected as well.
  screen.GetGameObject().SetActive(false);
  auto& view = screen.GetGameObject().AddComponent<shop::ShopView>();
  auto& listener = screen.GetGameObject().AddComponent<DemoShopListener>();
  view.itemPreviewDrawerTemplate = templates.Find(kStageTemplate);
  // The name must match the one ShowTabs compares with; the vehicles tab is also created blue to
  // agree with it.
  view.defaultShopInventoryCategory = "vehicles";
  view.shopViewListener = &listener;

  // Heights measured from the bottom: unlock buttons 56 to 206, panel 230 to 770, tabs 785 to 895,
  // this card 915 to 1045. A change to one means moving those above it.
  RectTransform& card = ui::Place("NameCard", screen, {0.5f, 0.0f}, {0.0f, 915.0f}, {620.0f, 130.0f});
  ui::Sprite(card, "panel");
  RectTransform& name = ui::Inset("Name", card, 24.0f, 24.0f, 50.0f, 10.0f);
  listener.nameLabel = &ui::Label(name, "", 56.0f, colors::kInk);
  RectTransform& state = ui::Inset("State", card, 24.0f, 24.0f, 14.0f, 80.0f);
  listener.stateLabel = &ui::Label(state, "", 32.0f, colors::kMuted);

  RectTransform& tabVehicles = ui::Place("Vehicles", screen, {0.5f, 0.0f}, {-175.0f, 785.0f}, {330.0f, 110.0f});
  auto& vehiclesButton = ui::MakeButton(tabVehicles, "button_blue", "VEHICLES", 40.0f);
  RectTransform& tabBuildings = ui::Place("Buildings", screen, {0.5f, 0.0f}, {175.0f, 785.0f}, {330.0f, 110.0f});
  auto& buildingsButton = ui::MakeButton(tabBuildings, "button_grey", "BUILDINGS", 40.0f);
  tabVehicles.SetPivot({0.5f, 0.0f});
  tabBuildings.SetPivot({0.5f, 0.0f});

  RectTransform& panel = ui::Place("Panel", screen, {0.5f, 0.0f}, {0.0f, 230.0f}, {1032.0f, 540.0f});
  ui::Sprite(panel, "panel");
  RectTransform& kind = ui::Place("Kind", panel, {0.5f, 1.0f}, {0.0f, -26.0f}, {600.0f, 64.0f});
  RectTransform& kindIcon = ui::Place("Icon", kind, {0.0f, 0.5f}, {130.0f, 0.0f}, {60.0f, 60.0f});
  listener.kindIcon = &ui::Sprite(kindIcon, "coin");
  RectTransform& kindText = ui::Inset("Text", kind, 206.0f, 20.0f, 0.0f, 0.0f);
  listener.kindLabel = &ui::Label(kindText, "FOR COINS", 36.0f, colors::kInk, Alignment::MiddleLeft);

  // Inside the 540-high panel, counted from its top, the heading takes 26 to 90, the pager 104 to
  // 444 and the dots 460 to 500.
  RectTransform& pagerRect = ui::Place("Pager", panel, {0.5f, 1.0f}, {0.0f, -104.0f}, {1000.0f, 340.0f});
  auto& scroll = pagerRect.GetGameObject().AddComponent<widgets::ScrollRect>();
  RectTransform& viewport = ui::Fill("Viewport", pagerRect);
  ui::Sprite(viewport, "", Color::Clear());  // takes the drags between the cells
  RectTransform& content = ui::Fill("Content", viewport);
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);
  auto& pager = pagerRect.GetGameObject().AddComponent<widgets::HorizontalPager>();
  view.scrollPager = &pager;
  listener.pager = &pager;

  RectTransform& dots = ui::Place("Dots", panel, {0.5f, 0.0f}, {0.0f, 40.0f}, {600.0f, 40.0f});
  dots.GetGameObject().AddComponent<widgets::ToggleGroup>().SetAllowSwitchOff(true);
  auto& row = dots.GetGameObject().AddComponent<widgets::HorizontalLayoutGroup>();
  row.SetSpacing(22.0f);
  row.SetChildAlignment(Alignment::MiddleCenter);
  auto& indicator = dots.GetGameObject().AddComponent<utils::PageIndicator>();
  indicator.pageIndicatorTemplate = templates.Find(kDotTemplate);
  view.pageIndicator = &indicator;
  listener.indicator = &indicator;
  listener.view = &view;

  RectTransform& unlockRect = ui::Place("Unlock", screen, {0.5f, 0.0f}, {-262.0f, 56.0f}, {500.0f, 150.0f});
  unlockRect.SetPivot({0.5f, 0.0f});
  auto& unlockButton = ui::MakeButton(unlockRect, "button_green", "UNLOCK", 44.0f);
  listener.unlockButton = &unlockButton;
  RectTransform& randomRect = ui::Place("Random", screen, {0.5f, 0.0f}, {262.0f, 56.0f}, {500.0f, 150.0f});
  randomRect.SetPivot({0.5f, 0.0f});
  auto& randomButton = ui::MakeButton(randomRect, "button_purple", "RANDOM", 44.0f, "icon_ad");

  // The wallet and the demo's own switches.
  RectTransform& hud = ui::Fill("Hud", canvas);
  auto& demoHud = hud.GetGameObject().AddComponent<ShopDemoHud>();
  RectTransform& title = ui::Place("Title", hud, {0.0f, 1.0f}, {48.0f, -64.0f}, {360.0f, 100.0f});
  ui::Label(title, "SHOP", 64.0f, Color::White(), Alignment::MiddleLeft, true);
  RectTransform& coins = WalletPill(hud, "Coins", "coin", -438.0f);
  RectTransform& keys = WalletPill(hud, "Keys", "key", -64.0f);
  demoHud.coinsLabel = coins.GetTransform().Find("Count")->GetGameObject().GetComponent<widgets::Text>();
  demoHud.keysLabel = keys.GetTransform().Find("Count")->GetGameObject().GetComponent<widgets::Text>();
  demoHud.addCoins = coins.GetTransform().Find("Add")->GetGameObject().GetComponent<widgets::Button>();
  demoHud.addKeys = keys.GetTransform().Find("Add")->GetGameObject().GetComponent<widgets::Button>();
  RectTransform& adMode = ui::Place("AdMode", hud, {1.0f, 1.0f}, {-48.0f, -190.0f}, {380.0f, 96.0f});
  demoHud.adMode = &ui::MakeButton(adMode, "button_blue", "AD REWARDS", 30.0f, "icon_ad");

  RectTransform& overlay = ui::Fill("AdOverlay", hud);
  ui::Sprite(overlay, "", colors::kDim);
  RectTransform& adCard = ui::Place("Card", overlay, {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 380.0f});
  ui::Sprite(adCard, "panel");
  RectTransform& adIcon = ui::Place("Icon", adCard, {0.5f, 1.0f}, {0.0f, -50.0f}, {140.0f, 140.0f});
  ui::Sprite(adIcon, "icon_ad", Color(0.56f, 0.36f, 0.97f));
  RectTransform& adText = ui::Place("Text", adCard, {0.5f, 0.0f}, {0.0f, 60.0f}, {700.0f, 90.0f});
  ui::Label(adText, "Watching an ad...", 48.0f, colors::kInk);
  // Hidden at first; from Start on, ShowAds decides.
  overlay.GetGameObject().SetActive(false);

  demoHud.view = &view;
  demoHud.pager = &pager;
  demoHud.indicator = &indicator;
  demoHud.vehicles = &vehiclesButton;
  demoHud.buildings = &buildingsButton;
  demoHud.unlock = &unlockButton;
  demoHud.random = &randomButton;
  demoHud.adOverlay = &overlay.GetGameObject();
  screen.GetGameObject().SetActive(true);

  auto dependencies = std::make_unique<shop::ShopDependencyInstaller>();
  dependencies->objectPoolHolder = &pool.GetTransform();
  dependencies->shopListElementTemplate = templates.Find(kCellTemplate);
  dependencies->shopShowroomPageTemplate = templates.Find(kPageTemplate);
  // Starting sizes of the pools: 3 pages and 6 cells.
  dependencies->shopShowroomPagePoolInitSize = 3;
  dependencies->shopListElementPoolInitSize = 6;
  setup.context.AddInstaller(std::make_unique<shop::ShopSettingsInstaller>(LoadConfiguration()));
  // The installer is given away here, so all its fields have to be set before this.
  setup.context.AddInstaller(std::move(dependencies));
  setup.context.AddInstaller(std::make_unique<HostServicesInstaller>());
}

}  // namespace game::common_modules::demo
