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
using engine::Color;
using widgets::Alignment;
using widgets::RectTransform;

// The palette of the cards (DESIGN.md "Look and feel").
constexpr Color kDarkText(0.23f, 0.25f, 0.31f, 1.0f);
constexpr Color kIncomeText(0.16f, 0.52f, 0.22f, 1.0f);
constexpr Color kShadow(0.05f, 0.18f, 0.08f, 0.55f);
constexpr Color kShortCost(1.0f, 0.78f, 0.72f, 1.0f);  // the cost while the coins do not cover it
constexpr Color kLockVeil(0.16f, 0.18f, 0.26f, 0.93f);
constexpr Color kDone(0.36f, 0.76f, 0.42f, 1.0f);

RectTransform& Place(const char* name, engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
  RectTransform& rt = widgets::CreateUiObject(name, &parent);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return rt;
}

RectTransform& Stretch(const char* name, engine::Transform& parent) {
  RectTransform& rt = widgets::CreateUiObject(name, &parent);
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetSizeDelta({0.0f, 0.0f});
  return rt;
}

widgets::Image& AddImage(RectTransform& rt, const char* sprite, bool raycast = false) {
  auto& image = rt.GetGameObject().AddComponent<widgets::Image>();
  image.SetSprite(sprite);
  image.SetRaycastTarget(raycast);
  return image;
}

widgets::Text& AddText(RectTransform& rt, float fontSize, Color color, Alignment alignment) {
  auto& text = rt.GetGameObject().AddComponent<widgets::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetAlignment(alignment);
  text.SetWrap(false);
  text.SetRaycastTarget(false);
  return text;
}

// A white label with its shadow a little below it; answers the label.
widgets::Text& ShadowedLabel(const char* name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                             float fontSize, Alignment alignment = Alignment::MiddleCenter) {
  RectTransform& holder = Place(name, parent, position, size);
  widgets::Text& shadow =
      AddText(Place("Shadow", holder, {0.0f, -fontSize * 0.07f}, size), fontSize, kShadow, alignment);
  widgets::Text& label = AddText(Place("Text", holder, {0.0f, 0.0f}, size), fontSize, Color::White(), alignment);
  auto& follow = shadow.GetGameObject().AddComponent<LabelShadow>();
  follow.label = &label;
  follow.shadow = &shadow;
  return label;
}

// A small burst of golden sparks from the build button, in canvas units.
engine::ParticleSystem& AddSparkle(engine::Transform& parent) {
  auto& system = engine::GameObject::Create("Particle", &parent).AddComponent<engine::ParticleSystem>();
  system.playOnAwake = false;
  system.looping = false;
  system.duration = 0.35f;
  system.rateOverTime = 0.0f;
  system.bursts = {{0.0f, 10}};
  system.shape = engine::ParticleShape::Sphere;
  system.shapeRadius = 30.0f;
  system.startLifetimeMin = 0.3f;
  system.startLifetimeMax = 0.5f;
  system.startSpeedMin = 220.0f;
  system.startSpeedMax = 420.0f;
  system.startSizeMin = 10.0f;
  system.startSizeMax = 18.0f;
  system.startColorA = Color(1.0f, 0.86f, 0.3f, 1.0f);
  system.startColorB = Color(1.0f, 1.0f, 0.85f, 1.0f);
  system.maxParticles = 60;
  return system;
}

void BuildCard(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  root.SetSizeDelta({BuildButtonTemplates::kCardWidth, BuildButtonTemplates::kCardHeight});
  AddImage(root, "panel", true);  // the list scrolls from anywhere on the card
  auto& view = rootObject.AddComponent<ButtonView>();
  view.interactableCostColor = Color::White();
  view.nonInteractableCostColor = kShortCost;

  view.nameText =
      &AddText(Place("Name", root, {0.0f, 166.0f}, {296.0f, 44.0f}), 30.0f, kDarkText, Alignment::MiddleCenter);
  RectTransform& pictureBack = Place("PictureBack", root, {0.0f, 80.0f}, {170.0f, 124.0f});
  AddImage(pictureBack, "panel_inset");
  view.blockImage = &AddImage(Place("BlockImage", pictureBack, {0.0f, 0.0f}, {112.0f, 112.0f}), "");
  view.blockImage->SetPreserveAspect(true);

  RectTransform& bar = Place("Bar", root, {0.0f, -6.0f}, {284.0f, 44.0f});
  AddImage(bar, "progress_bar_back");
  view.fillImage = &AddImage(Stretch("Fill", bar), "progress_bar_fill");
  view.fillImage->SetFillAmount(0.0f);
  view.countText = &ShadowedLabel("Count", bar, {0.0f, 1.0f}, {284.0f, 44.0f}, 28.0f);

  view.incomeText =
      &AddText(Place("Income", root, {0.0f, -50.0f}, {296.0f, 36.0f}), 28.0f, kIncomeText, Alignment::MiddleCenter);

  RectTransform& buttonRect = Place("Button", root, {0.0f, -130.0f}, {292.0f, 120.0f});
  AddImage(buttonRect, "button_green", true);
  view.button = &buttonRect.GetGameObject().AddComponent<widgets::Button>();
  view.buttonEventsProvider = &buttonRect.GetGameObject().AddComponent<ButtonEventsProvider>();
  view.buttonEventsProvider->button = view.button;
  AddImage(Place("Coin", buttonRect, {-98.0f, 6.0f}, {64.0f, 64.0f}), "coin");
  view.costText = &ShadowedLabel("Cost", buttonRect, {30.0f, 6.0f}, {200.0f, 64.0f}, 44.0f);
  view.particle = &AddSparkle(buttonRect);

  RectTransform& finished = Place("Finished", root, {0.0f, -130.0f}, {292.0f, 112.0f});
  AddImage(finished, "pill").SetColor(kDone);
  AddImage(Place("Check", finished, {0.0f, 2.0f}, {84.0f, 84.0f}), "icon_check");
  finished.GetGameObject().SetActive(false);
  view.finishedButton = &finished.GetGameObject();

  // The veil leaves the name readable above it.
  RectTransform& required =
      Place("Required", root, {0.0f, -28.0f}, {BuildButtonTemplates::kCardWidth, BuildButtonTemplates::kCardHeight - 56.0f});
  AddImage(required, "panel", true).SetColor(kLockVeil);
  view.blockedButton = &required.GetGameObject().AddComponent<widgets::Button>();
  AddImage(Place("Lock", required, {0.0f, 126.0f}, {70.0f, 70.0f}), "icon_lock");
  RectTransform& requiredBack = Place("RequiredBack", required, {0.0f, 22.0f}, {150.0f, 124.0f});
  AddImage(requiredBack, "panel_inset");
  view.requiredImage = &AddImage(Place("RequiredImage", requiredBack, {0.0f, 0.0f}, {110.0f, 110.0f}), "");
  view.requiredImage->SetPreserveAspect(true);
  view.requiredCountLabel = &ShadowedLabel("RequiredCount", required, {0.0f, -96.0f}, {296.0f, 80.0f}, 64.0f);
  required.GetGameObject().SetActive(false);
  view.requiredObject = &required.GetGameObject();

  RectTransform& clickHint = Place("ClickTutorial", root, {96.0f, -196.0f}, {130.0f, 130.0f});
  AddImage(clickHint, "hand");
  clickHint.GetGameObject().SetActive(false);
  view.clickTutorialObject = &clickHint.GetGameObject();

  RectTransform& holdHint = Place("HoldTutorial", root, {96.0f, -196.0f}, {130.0f, 130.0f});
  AddImage(holdHint, "hand");
  AddImage(Place("Clock", holdHint, {-58.0f, 34.0f}, {64.0f, 64.0f}), "icon_clock");
  holdHint.GetGameObject().SetActive(false);
  view.holdTutorialObject = &holdHint.GetGameObject();
}

void BuildHelpBox(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  root.SetSizeDelta({600.0f, 180.0f});
  AddImage(root, "panel");
  auto& group = rootObject.AddComponent<widgets::CanvasGroup>();
  group.SetAlpha(0.0f);
  group.SetBlocksRaycasts(false);
  auto& view = rootObject.AddComponent<HelpBoxView>();
  view.canvasGroup = &group;
  AddImage(Place("Lock", root, {-214.0f, 0.0f}, {84.0f, 84.0f}), "icon_lock");
  RectTransform& pictureBack = Place("PictureBack", root, {-96.0f, 0.0f}, {140.0f, 130.0f});
  AddImage(pictureBack, "panel_inset");
  view.requiredBlockImage = &AddImage(Place("RequiredImage", pictureBack, {0.0f, 0.0f}, {110.0f, 110.0f}), "");
  view.requiredBlockImage->SetPreserveAspect(true);
  view.requiredBlockText =
      &AddText(Place("RequiredText", root, {120.0f, 0.0f}, {300.0f, 80.0f}), 48.0f, kDarkText, Alignment::MiddleLeft);
}

}  // namespace

void BuildButtonTemplates::Register() {
  engine::GetTemplates().Register(kBuildButton, BuildCard);
  engine::GetTemplates().Register(kHelpBox, BuildHelpBox);
}

}  // namespace game::gameplay
