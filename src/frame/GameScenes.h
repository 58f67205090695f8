#pragma once
// The builders of the game's four scenes (scene data: the objects each scene holds and the installers
// attached to its context), for the scene catalogue of the program:
//   BuildSplashScene   "Splash": the title screen (backdrop, the game's mark and name);
//                      SplashSceneInstaller;
//   BuildLoadingScene  "Loading": the title screen over everything (its canvas sorts above the working
//                      scenes' while they load in behind it) with the segmented loading bar and its
//                      caption; LoadingSceneInstaller with that bar;
//   BuildGameScene     "Game": the stage (gameplay/GameStage.h: the orbit camera, sun, ambient light,
//                      sky, clouds, placing and confetti effects; the build-button templates), the
//                      detail creation fabric, the audio objects, the quit provider, the notifications
//                      (NotificationManager, NotificationSetup.h); GameSceneInstaller, then
//                      ShopInstaller with the products of the settings asset "ShopProducts";
//   BuildUiScene       "Ui": the root "Canvas" (screen space, scaled from the 1080x1920 reference,
//                      matched to the screen's aspect by its CanvasAspectSetter) with, in draw order,
//                      "Views" (the windows' root), the "Hud" (ui/hud/HudLayout.h), the location screen
//                      (gameplay/location/LocationTemplates.h) and "AutoScaleViews" (the shop and
//                      settings views), the UiSceneController; the window templates; the testers'
//                      DebugView where it is available (DebugView.h); the coin flight's icon layer and
//                      input lock (FlyMoneySetup.h); UiSceneInstaller, then WindowsSystemInstaller with
//                      the views asset "WindowsViewContainer" and the two roots.
// Objects are made before the installers run, so the "from the scene" bindings find them and the
// scene's context injects them before they wake.
//
// BuildTitleScreen and BuildLoadingScreen make those screens' objects alone (render tests, tools):
// a root canvas with the given sort order; the loading screen returns its bar.
#include "platform/engine/SceneManager.h"

namespace game::ui {
class LoadingBarWidget;
}

namespace game::frame {

inline constexpr int kLoadingBarSegments = 10;
inline constexpr int kLoadingCanvasSortingOrder = 100;

void BuildSplashScene(platform::engine::SceneSetup& setup);
void BuildLoadingScene(platform::engine::SceneSetup& setup);
void BuildGameScene(platform::engine::SceneSetup& setup);
void BuildUiScene(platform::engine::SceneSetup& setup);

void BuildTitleScreen(int sortingOrder = 0);
ui::LoadingBarWidget& BuildLoadingScreen(int sortingOrder = kLoadingCanvasSortingOrder);

}  // namespace game::frame
