/*
 * Builds the screen of the rating prompt: a hint card, a level counter, two buttons and a hidden
 * popup with five stars. Build reads the settings first, lays out the widgets, and stores pointers
 * to them in the scene view and the popup view, which hold no layout of their own here. It ends by
 * adding the settings, prompt and sample installers to the scene's context. Nothing reacts to a
 * tap in this code; it only connects the parts.
 */
#include "common_modules/demo/RateUsDemo.h"

#include <memory>
#include <string>

#include "common_modules/demo/DemoUi.h"
#include "common_modules/rateus/ExampleRateUs.h"
#include "common_modules/rateus/RateUsConfig.h"
#include "common_modules/rateus/RateUsInstallers.h"
#include "common_modules/rateus/RateUsPopupView.h"
#include "platform/di/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::demo {

using platform::engine::Color;
using platform::widgets::Alignment;
using platform::widgets::RectTransform;
namespace widgets = platform::widgets;

void RateUsDemo::Build(platform::engine::SceneSetup& setup) {
  // The settings are read before any object is made, so a failed read throws with the scene still
  // empty. The same settings feed the hint text and the installer at the end.
  rateus::RateUsConfig* config = rateus::RateSettingsInstaller::FromResource();
  if (!config) throw platform::di::Error("rate-us demo: the rate-us settings cannot be read");
  stage::MakeStage({0.0f, 2.0f, -8.0f}, {0.0f, 2.0f, 0.0f});

  RectTransform& canvas = ui::MakeCanvas("RateCanvas");
  RectTransform& card = ui::Place("Card", canvas, {0.5f, 1.0f}, {0.0f, -48.0f}, {1032.0f, 240.0f});
  ui::Sprite(card, "panel");
  RectTransform& title = ui::Inset("Title", card, 40.0f, 40.0f, 110.0f, 30.0f);
  ui::Label(title, "RATE US", 64.0f, colors::kInk);
  RectTransform& hint = ui::Inset("Hint", card, 40.0f, 40.0f, 34.0f, 140.0f);
  ui::Label(hint, "The prompt opens from level " + std::to_string(config->Value), 34.0f, colors::kMuted);

  RectTransform& level = ui::Place("Level", canvas, {0.5f, 0.5f}, {0.0f, 60.0f}, {700.0f, 320.0f});
  ui::Sprite(level, "panel");
  RectTransform& levelText = ui::Inset("Text", level, 30.0f, 30.0f, 30.0f, 30.0f);
  auto& levelLabel = ui::Label(levelText, "Level 0", 96.0f, colors::kInk);

  // The row is 1032 wide and holds two 500-wide buttons pinned to its left and right ends, which
  // leaves a gap of 32 between them.
  RectTransform& buttons = ui::Place("Buttons", canvas, {0.5f, 0.0f}, {0.0f, 300.0f}, {1032.0f, 150.0f});
  RectTransform& up = ui::Place("LevelUp", buttons, {0.0f, 0.5f}, {0.0f, 0.0f}, {500.0f, 150.0f});
  auto& upButton = ui::MakeButton(up, "button_blue", "Level +1", 44.0f, "icon_plus");
  RectTransform& show = ui::Place("ShowRate", buttons, {1.0f, 0.5f}, {0.0f, 0.0f}, {500.0f, 150.0f});
  auto& showButton = ui::MakeButton(show, "button_orange", "Show rate", 44.0f, "star");

  auto& demoView = canvas.GetGameObject().AddComponent<rateus::ExampleRateSceneView>();
  demoView.showRateButton = &showButton;
  demoView.upConditionalButton = &upButton;
  demoView.levelLabel = &levelLabel;

  // The popup, on a canvas above the screen: a dimmer that takes every touch, and the panel.
  RectTransform& popupCanvas = ui::MakeCanvas("RatePopupCanvas", 10);
  RectTransform& popupRoot = ui::Fill("Popup", popupCanvas);
  // The popup is switched off before its components are added, and Build never switches it on, so
  // the scene starts with the prompt hidden.
  popupRoot.GetGameObject().SetActive(false);
  auto& popup = popupRoot.GetGameObject().AddComponent<rateus::RateUsPopupView>();
  // The group sits on the popup's root, above both the dimmer and the panel, so a fade covers the
  // two together; the panel is handed over separately below.
  popup.fader = &popupRoot.GetGameObject().AddComponent<widgets::CanvasGroup>();
  ui::Sprite(popupRoot, "", colors::kDim);
  RectTransform& panel = ui::Place("Panel", popupRoot, {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 760.0f});
  ui::Sprite(panel, "panel");
  popup.panel = &panel;
  RectTransform& question = ui::Place("Title", panel, {0.5f, 1.0f}, {0.0f, -60.0f}, {860.0f, 90.0f});
  ui::Label(question, "Enjoying the game?", 56.0f, colors::kInk);
  RectTransform& ask = ui::Place("Hint", panel, {0.5f, 1.0f}, {0.0f, -160.0f}, {860.0f, 60.0f});
  ui::Label(ask, "Tap the stars to rate it", 34.0f, colors::kMuted);
  RectTransform& stars = ui::Place("Stars", panel, {0.5f, 0.5f}, {0.0f, 20.0f}, {880.0f, 170.0f});
  auto& row = stars.GetGameObject().AddComponent<widgets::HorizontalLayoutGroup>();
  row.SetSpacing(16.0f);
  row.SetChildAlignment(Alignment::MiddleCenter);
  // Five stars of 160 with four gaps of 16 take 864 of the row's 880 units. The layout group
  // spaces them, so all are placed at the same point here. A larger star or gap needs a wider row.
  for (int i = 0; i < 5; ++i) {
    RectTransform& star = ui::Place("Star", stars, {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f});
    widgets::Image& image = ui::Sprite(star, "star_empty");
    auto& button = star.GetGameObject().AddComponent<widgets::Button>();
    button.SetTargetGraphic(&image);
    // Button and image are appended in the same pass, so index i means the same star in both
    // lists, counted from the left.
    popup.starsButton.emplace_back(&button);
    popup.starsImage.emplace_back(&image);
  }
  // The empty sprite must match the one the stars are created with above, or their look would
  // change at the first redraw.
  popup.fullStarSprite = "star";
  popup.unfullStarSprite = "star_empty";
  // At -215 and 215 with a width of 400, the two buttons leave 30 units between them and stay
  // inside the 960-wide panel.
  RectTransform& later = ui::Place("Later", panel, {0.5f, 0.0f}, {-215.0f, 60.0f}, {400.0f, 140.0f});
  later.SetPivot({0.5f, 0.0f});
  popup.laterButton = &ui::MakeButton(later, "button_grey", "LATER", 44.0f);
  RectTransform& rate = ui::Place("Rate", panel, {0.5f, 0.0f}, {215.0f, 60.0f}, {400.0f, 140.0f});
  rate.SetPivot({0.5f, 0.0f});
  popup.rateButton = &ui::MakeButton(rate, "button_green", "RATE", 44.0f);

  // The installers receive what was read and built above; the prompt and sample installers both
  // get the scene that holds the two views.
  setup.context.AddInstaller(std::make_unique<rateus::RateSettingsInstaller>(*config));
  setup.context.AddInstaller(std::make_unique<rateus::RateUsInstaller>(setup.scene));
  setup.context.AddInstaller(std::make_unique<rateus::ExampleRateUsInstaller>(setup.scene));
}

}  // namespace game::common_modules::demo
