#include "frame/GameScenes.h"

#include <memory>
#include <string>

#include "economy/ShopInstaller.h"
#include "frame/ComponentEventsProviderView.h"
#include "frame/GameSceneInstaller.h"
#include "frame/LoadingSceneInstaller.h"
#include "frame/SettingsAsset.h"
#include "frame/SplashSceneInstaller.h"
#include "frame/UiSceneController.h"
#include "frame/UiSceneInstaller.h"
#include "frame/WindowsSystemInstaller.h"
#include "gameplay/DebugPanelSettings.h"
#include "gameplay/DebugView.h"
#include "gameplay/DetailCreationFabric.h"
#include "gameplay/FlyMoneySetup.h"
#include "gameplay/GameStage.h"
#include "gameplay/buildbutton/BuildButtonTemplates.h"
#include "gameplay/location/LocationTemplates.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/World.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/audio/AudioSetup.h"
#include "services/notifications/NotificationSetup.h"
#include "ui/LoadingBarWidget.h"
#include "ui/components/ScreenRatioAdapters.h"
#include "ui/gamescreen/GameScreenTemplates.h"
#include "ui/hud/HudLayout.h"
#include "ui/windows/WindowsViewContainer.h"

namespace game::frame {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
namespace build = platform::widgets::build;

constexpr engine::Color kTitleShadow(0.11f, 0.16f, 0.32f, 0.55f);
constexpr engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// A white label with a soft dark shadow under it (the look of texts on coloured ground).
void AddShadowedLabel(const char* name, widgets::RectTransform& parent, glm::vec2 anchor, glm::vec2 size,
                      const std::string& text, float fontSize) {
  widgets::RectTransform& rt = build::PlaceCentred(name, parent, anchor, size);
  build::AddText(build::PlaceCentred("Shadow", rt, {0.5f, 0.5f}, size, {0.0f, -fontSize * 0.08f}), text, fontSize,
                 kTitleShadow);
  build::AddText(build::PlaceCentred("Text", rt, {0.5f, 0.5f}, size), text, fontSize, kWhite);
}

// The title screen on `root`: the sky backdrop, a glow behind the game's mark, the mark and the name.
void BuildTitle(widgets::RectTransform& root) {
  // The backdrop takes the touches, so nothing under the screen reacts while it shows.
  build::AddImage(build::Stretch("Backdrop", root), "backdrop", true);
  build::AddImage(build::PlaceCentred("Glow", root, {0.5f, 0.62f}, {1100.0f, 1100.0f}), "glow")
      .SetColor({1.0f, 1.0f, 1.0f, 0.45f});
  build::AddImage(build::PlaceCentred("Logo", root, {0.5f, 0.62f}, {600.0f, 600.0f}), "logo").SetPreserveAspect(true);
  AddShadowedLabel("Title", root, {0.5f, 0.43f}, {1000.0f, 160.0f}, "Morvell Builder", 112.0f);
}

// The Game scene's stage: the main camera looking at the building spot, the sun, the ambient light and
// the sky gradient behind the model.
void BuildGameStage() {
  // The orbit camera, light and sky, clouds, placing and confetti effects (gameplay/GameStage.h), and
  // the build-button templates the play screen makes its list from.
  gameplay::GameStage::Build();
  gameplay::BuildButtonTemplates::Register();
}

}  // namespace

void BuildTitleScreen(int sortingOrder) {
  BuildTitle(build::RootCanvas("SplashCanvas", sortingOrder).GetRectTransform());
}

ui::LoadingBarWidget& BuildLoadingScreen(int sortingOrder) {
  widgets::RectTransform& root = build::RootCanvas("LoadingCanvas", sortingOrder).GetRectTransform();
  BuildTitle(root);

  // The bar: a dark track with the segments inside it, lit one after another as it fills.
  constexpr glm::vec2 kTrack{820.0f, 104.0f};
  constexpr float kPad = 18.0f;
  constexpr float kGap = 8.0f;
  widgets::RectTransform& track = build::PlaceCentred("LoadingBar", root, {0.5f, 0.24f}, kTrack);
  track.GetGameObject().SetActive(false);  // the bar wakes with its segments set
  build::AddImage(track, "progress_bar_back");
  auto& bar = track.GetGameObject().AddComponent<ui::LoadingBarWidget>();
  const float width = (kTrack.x - 2.0f * kPad - kGap * (kLoadingBarSegments - 1)) / kLoadingBarSegments;
  const float height = kTrack.y - 2.0f * kPad + 6.0f;
  for (int i = 0; i < kLoadingBarSegments; ++i) {
    const float x = -kTrack.x / 2.0f + kPad + width / 2.0f + static_cast<float>(i) * (width + kGap);
    widgets::RectTransform& segment =
        build::PlaceCentred("Segment" + std::to_string(i + 1), track, {0.5f, 0.5f}, {width, height}, {x, 0.0f});
    build::AddImage(segment, "loading_segment");
    bar.loadingParts.push_back(&segment.GetGameObject());
  }
  track.GetGameObject().SetActive(true);
  AddShadowedLabel("Caption", root, {0.5f, 0.185f}, {800.0f, 70.0f}, "Loading...", 44.0f);
  return bar;
}

void BuildSplashScene(engine::SceneSetup& s) {
  BuildTitleScreen();
  s.context.AddInstaller(std::make_unique<SplashSceneInstaller>());
}

void BuildLoadingScene(engine::SceneSetup& s) {
  ui::LoadingBarWidget& bar = BuildLoadingScreen();
  s.context.AddInstaller(std::make_unique<LoadingSceneInstaller>(bar));
}

void BuildGameScene(engine::SceneSetup& s) {
  BuildGameStage();
  engine::GameObject::Create("DetailCreationFabric").AddComponent<gameplay::DetailCreationFabric>();
  services::AudioSetup::BuildAudioManager();
  engine::GameObject::Create("ComponentEventsProvider").AddComponent<ComponentEventsProviderView>();
  services::NotificationSetup::BuildNotificationManager();
  s.context.AddInstaller(std::make_unique<GameSceneInstaller>(s.scene));
  s.context.AddInstaller(std::make_unique<economy::ShopInstaller>(
      LoadSettingsAsset<economy::ShopInstaller::Settings>(economy::ShopInstaller::Settings::kResourceName,
                                                          economy::ShopInstaller::Settings::kContentPath)
          .products));
}

void BuildUiScene(engine::SceneSetup& s) {
  widgets::RectTransform& root = build::RootCanvas("Canvas", 0).GetRectTransform();
  root.GetGameObject().AddComponent<ui::CanvasAspectSetter>();
  // The windows' two parents, the HUD between them: popups open under the HUD, so the coins they pay
  // are seen landing on its counters; the location screen (shown by its controller on the first start
  // or when no model is current) covers both; the shop and settings views come above it all.
  widgets::RectTransform& views = build::Stretch("Views", root);
  ui::HudLayout::BuildHud(root);
  gameplay::LocationTemplates::Register();
  gameplay::LocationTemplates::Instantiate(root.GetTransform());
  widgets::RectTransform& autoScaleViews = build::Stretch("AutoScaleViews", root);
  root.GetGameObject().AddComponent<UiSceneController>();
  ui::GameScreenTemplates::Register();
  const auto& debug =
      LoadSettingsAsset<gameplay::DebugPanelSettings>("DebugPanelSettings", gameplay::DebugPanelSettings::kContentPath);
  if (gameplay::DebugView::IsAvailable(debug)) gameplay::DebugView::Create();
  gameplay::FlyMoneySetup::RegisterTemplate();
  auto installer = std::make_unique<UiSceneInstaller>(s.scene);
  installer->flyMoneyGroup = &gameplay::FlyMoneySetup::BuildPoolGroup();
  installer->uIRaycastLock = &gameplay::FlyMoneySetup::BuildRaycastLock();
  s.context.AddInstaller(std::move(installer));
  auto& windowViews = LoadSettingsAsset<ui::WindowsViewContainer>(ui::WindowsViewContainer::kResourceName,
                                                                  ui::WindowsViewContainer::kContentPath);
  s.context.AddInstaller(std::make_unique<WindowsSystemInstaller>(windowViews, views, autoScaleViews));
}

}  // namespace game::frame
