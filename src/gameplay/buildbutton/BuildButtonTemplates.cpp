/*
 * Builds the widget trees of the build-button card and the help box in code and registers both
 * builders under their template names. Each builder sizes its root, adds the view component there,
 * then creates the children and stores pointers to them in the view, which later changes texts,
 * pictures and visibility only through those pointers. Positions are offsets from the parent's
 * centre with y pointing up, and later siblings lie over earlier ones, so the order of creation
 * matters. Overlays that belong to a state start switched off.
 */
#include "gameplay/buildbutton/BuildButtonTemplates.h"

#include <string>

#include "gameplay/buildbutton/ButtonEventsProvider.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "gameplay/buildbutton/HelpBoxView.h"
#include "gameplay/buildbutton/LabelShadow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Widgets.h"

namespace game::gameplay {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
namespace build = platform::widgets::build;
using engine::Color;
using widgets::Alignment;
using widgets::RectTransform;

// The palette of the cards (DESIGN.md "Look and feel").
constexpr Color kDarkText(0.23f, 0.25f, 0.31f, 1.0f);
constexpr Color kIncomeText(0.16f, 0.52f, 0.22f, 1.0f);
constexpr Color kShadow(0.05f, 0.18f, 0.08f, 0.55f);
constexpr Color kShortCost(1.0f, 0.78f, 0.72f, 1.0f);  // the cost while the coins do not cover it
constexpr Color kLockVeil(0.16f, 0.18f, 0.26f, 0.97f);  // the cost and bar under it stay out of sight
constexpr Color kDone(0.36f, 0.76f, 0.42f, 1.0f);
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// A white label with its shadow a little below it; answers the label.
widgets::Text& ShadowedLabel(const char* name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                             float fontSize) {
  // The shadow offset scales with the font, so large and small labels look alike: size 28 gives
  // 1.96 units, size 64 gives 4.48.
  return AddShadowedLabel(name, parent, position, size, fontSize, "", kShadow, fontSize * 0.07f);
}

// A small burst of golden sparks from the build button, in canvas units.
engine::ParticleSystem& AddSparkle(engine::Transform& parent) {
  auto& system = engine::GameObject::Create("Particle", &parent).AddComponent<engine::ParticleSystem>();
  // Nothing plays by itself: ButtonView::OnClick calls Play on each request, including the repeats
  // of a hold.
  system.playOnAwake = false;
  system.looping = false;
  system.duration = 0.35f;
  // With no continuous rate, the sparks come from the single burst of 10 at time 0.
  system.rateOverTime = 0.0f;
  system.bursts = {{0.0f, 10}};
  system.shape = engine::ParticleShape::Sphere;
  system.shapeRadius = 30.0f;
  system.startLifetimeMin = 0.3f;
  system.startLifetimeMax = 0.5f;
  // Speed times lifetime gives the reach: from 220 * 0.3 = 66 units up to 420 * 0.5 = 210.
  system.startSpeedMin = 220.0f;
  system.startSpeedMax = 420.0f;
  system.startSizeMin = 10.0f;
  system.startSizeMax = 18.0f;
  system.startColorA = Color(1.0f, 0.86f, 0.3f, 1.0f);
  system.startColorB = Color(1.0f, 1.0f, 0.85f, 1.0f);
  // Room for six bursts of 10, which bounds the live sparks when a fast hold plays the effect
  // again and again.
  system.maxParticles = 60;
  return system;
}

// The card spans y from -200 to 200 around its centre; the name, picture, bar, income and button
// follow from top to bottom, then come the overlays that cover them.
void BuildCard(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  root.SetSizeDelta({BuildButtonTemplates::kCardWidth, BuildButtonTemplates::kCardHeight});
  build::AddImage(root, "panel", true);  // the list scrolls from anywhere on the card
  // ButtonView::Awake binds only the pointers set by then, and binds once, so the button and
  // detector fields below have to be filled before it runs.
  auto& view = rootObject.AddComponent<ButtonView>();
  view.interactableCostColor = Color::White();
  view.nonInteractableCostColor = kShortCost;

  view.nameText =
      &build::AddLabel(build::Place("Name", root, kCentre, {296.0f, 44.0f}, {0.0f, 166.0f}), "", 30.0f, kDarkText);
  RectTransform& pictureBack = build::Place("PictureBack", root, kCentre, {170.0f, 124.0f}, {0.0f, 80.0f});
  build::AddImage(pictureBack, "panel_inset");
  view.blockImage = &build::AddImage(build::Place("BlockImage", pictureBack, kCentre, {112.0f, 112.0f}), "");
  // The picture arrives later through SetBlockImage and may not be square; this keeps it
  // undistorted in its 112 x 112 box.
  view.blockImage->SetPreserveAspect(true);

  RectTransform& bar = build::Place("Bar", root, kCentre, {284.0f, 44.0f}, {0.0f, -6.0f});
  build::AddImage(bar, "progress_bar_back");
  // Fill is stretched over the whole bar and SetCount changes only its fill amount; the count
  // label is created after it and so stays readable on top.
  view.fillImage = &build::AddImage(build::Stretch("Fill", bar), "progress_bar_fill");
  view.fillImage->SetFillAmount(0.0f);
  view.countText = &ShadowedLabel("Count", bar, {0.0f, 1.0f}, {284.0f, 44.0f}, 28.0f);

  view.incomeText =
      &build::AddLabel(build::Place("Income", root, kCentre, {296.0f, 36.0f}, {0.0f, -50.0f}), "", 28.0f, kIncomeText);

  RectTransform& buttonRect = build::Place("Button", root, kCentre, {292.0f, 120.0f}, {0.0f, -130.0f});
  // The raycast image, the Button and the detector must share one object, because
  // ButtonEventsProvider::OnDrag compares the object under the finger with its own. For the same
  // reason the coin and cost take no touches: a finger over them would otherwise count as having
  // left the button.
  build::AddImage(buttonRect, "button_green", true);
  view.button = &buttonRect.GetGameObject().AddComponent<widgets::Button>();
  view.buttonEventsProvider = &buttonRect.GetGameObject().AddComponent<ButtonEventsProvider>();
  // Without this link the detector never starts a hold, since it asks the button whether it is
  // interactable.
  view.buttonEventsProvider->button = view.button;
  build::AddImage(build::Place("Coin", buttonRect, kCentre, {64.0f, 64.0f}, {-98.0f, 6.0f}), "coin");
  view.costText = &ShadowedLabel("Cost", buttonRect, {30.0f, 6.0f}, {200.0f, 64.0f}, 44.0f);
  view.particle = &AddSparkle(buttonRect);

  // Same centre and nearly the same size as the build button, because SetFinishedState shows one
  // and hides the other.
  RectTransform& finished = build::Place("Finished", root, kCentre, {292.0f, 112.0f}, {0.0f, -130.0f});
  build::AddImage(finished, "pill").SetColor(kDone);
  build::AddImage(build::Place("Check", finished, kCentre, {84.0f, 84.0f}, {0.0f, 2.0f}), "icon_check");
  finished.GetGameObject().SetActive(false);
  view.finishedButton = &finished.GetGameObject();

  // The veil leaves the name readable above it.
  RectTransform& required =
      build::Place("Required", root, kCentre,
                   {BuildButtonTemplates::kCardWidth, BuildButtonTemplates::kCardHeight - 56.0f}, {0.0f, -28.0f});
  // The veil is 344 high and centred at -28, so it reaches from -200 to 144, exactly the lower
  // edge of the name (166 - 22). Being a raycast target above the build button, it also catches
  // the touches meant for it.
  build::AddImage(required, "panel", true).SetColor(kLockVeil);
  // Touches on the veil go to this second button, which ButtonView answers with ClickBlockedButton
  // instead of a build request.
  view.blockedButton = &required.GetGameObject().AddComponent<widgets::Button>();
  build::AddImage(build::Place("Lock", required, kCentre, {70.0f, 70.0f}, {0.0f, 126.0f}), "icon_lock");
  RectTransform& requiredBack = build::Place("RequiredBack", required, kCentre, {150.0f, 124.0f}, {0.0f, 22.0f});
  build::AddImage(requiredBack, "panel_inset");
  view.requiredImage = &build::AddImage(build::Place("RequiredImage", requiredBack, kCentre, {110.0f, 110.0f}), "");
  view.requiredImage->SetPreserveAspect(true);
  view.requiredCountLabel = &ShadowedLabel("RequiredCount", required, {0.0f, -96.0f}, {296.0f, 80.0f}, 64.0f);
  required.GetGameObject().SetActive(false);
  view.requiredObject = &required.GetGameObject();

  // Both hints are created last to lie over everything else, and take no touches, so the button
  // under the hand can still be pressed. The hand reaches down to -196 - 65 = -261, past the
  // card's lower edge at -200.
  RectTransform& clickHint = build::Place("ClickTutorial", root, kCentre, {130.0f, 130.0f}, {96.0f, -196.0f});
  build::AddImage(clickHint, "hand");
  clickHint.GetGameObject().SetActive(false);
  view.clickTutorialObject = &clickHint.GetGameObject();

  RectTransform& holdHint = build::Place("HoldTutorial", root, kCentre, {130.0f, 130.0f}, {96.0f, -196.0f});
  build::AddImage(holdHint, "hand");
  build::AddImage(build::Place("Clock", holdHint, kCentre, {64.0f, 64.0f}, {-58.0f, 34.0f}), "icon_clock");
  holdHint.GetGameObject().SetActive(false);
  view.holdTutorialObject = &holdHint.GetGameObject();
}

void BuildHelpBox(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  root.SetSizeDelta({600.0f, 180.0f});
  build::AddImage(root, "panel");
  auto& group = rootObject.AddComponent<widgets::CanvasGroup>();
  // Hidden by alpha, not by switching the object off; blocking raycasts is off so that the
  // invisible box does not swallow touches meant for what lies under it.
  group.SetAlpha(0.0f);
  group.SetBlocksRaycasts(false);
  auto& view = rootObject.AddComponent<HelpBoxView>();
  view.canvasGroup = &group;
  build::AddImage(build::Place("Lock", root, kCentre, {84.0f, 84.0f}, {-214.0f, 0.0f}), "icon_lock");
  RectTransform& pictureBack = build::Place("PictureBack", root, kCentre, {140.0f, 130.0f}, {-96.0f, 0.0f});
  build::AddImage(pictureBack, "panel_inset");
  view.requiredBlockImage = &build::AddImage(build::Place("RequiredImage", pictureBack, kCentre, {110.0f, 110.0f}), "");
  view.requiredBlockImage->SetPreserveAspect(true);
  // Left alignment keeps the text beside the picture whatever its length: the picture ends at x =
  // -26 and the text box starts at 120 - 150 = -30.
  view.requiredBlockText =
      &build::AddLabel(build::Place("RequiredText", root, kCentre, {300.0f, 80.0f}, {120.0f, 0.0f}), "", 48.0f,
                       kDarkText, Alignment::MiddleLeft);
}

}  // namespace

void BuildButtonTemplates::Register() {
  engine::GetTemplates().Register(kBuildButton, BuildCard);
  engine::GetTemplates().Register(kHelpBox, BuildHelpBox);
}

}  // namespace game::gameplay
