/*
 * Builds the HUD's object tree in code and wires it as it goes: each builder places its
 * rectangles, adds pictures and texts, and stores the pointers in the view or widget component
 * that will drive them later. BuildHud creates those components first, because the builders write
 * straight into their fields. Parts that depend on a running bonus or a waiting reward are built
 * hidden. The rows are stacked by adding up the heights above them, so a changed height moves
 * everything below it.
 */
#include "ui/hud/HudLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/Widgets.h"
#include "ui/UiLayout.h"
#include "ui/hud/HudView.h"
#include "ui/hud/LevelupBarWidget.h"
#include "ui/hud/ResourceWidgetView.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
using engine::Color;
using widgets::Alignment;
using widgets::RectTransform;
using namespace layout;

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr float kRowHeight = 116.0f;
constexpr float kIncomeHeight = 84.0f;
constexpr float kCountFont = 60.0f;
constexpr float kIncomeFont = 44.0f;

// A white counter pill with its currency icon overlapping its left end; answers the icon.
RectTransform& Counter(const char* name, RectTransform& parent, glm::vec2 anchor, glm::vec2 offset, float width,
                       const char* icon, widgets::Text*& label) {
  // The same point serves as anchor and pivot, so the offset is measured from the screen corner to
  // the pill's own corner. That is why the right-hand counter passes a negative x.
  RectTransform& pill = Place(name, parent, anchor, anchor, {width, kRowHeight}, offset);
  AddImage(pill, "hud_pill");
  // Centred 46 units from the pill's left end and 140 wide, the icon spans -24 to 116; the count
  // starts at 124 and so stays clear of it.
  RectTransform& iconRect = Place("Icon", pill, kLeft, {0.5f, 0.5f}, {140.0f, 140.0f}, {46.0f, 0.0f});
  AddImage(iconRect, icon).SetPreserveAspect(true);
  // The width follows the pill: a 470-unit pill gives a 334-unit count running from 124 to 458,
  // which leaves 12 units free at the right end.
  RectTransform& count = Place("Count", pill, kLeft, kLeft, {width - 136.0f, kRowHeight}, {124.0f, 2.0f});
  // Written through the reference, so the caller's widget field holds the label as soon as Counter
  // returns.
  label = &AddText(count, kCountFont, kDarkText, Alignment::MiddleLeft);
  return iconRect;
}

// Golden sparks around the income while a bonus runs (canvas units).
engine::ParticleSystem& Sparkles(RectTransform& parent) {
  auto& system = engine::GameObject::Create("Sparkles", &parent).AddComponent<engine::ParticleSystem>();
  // Stays quiet after creation until someone holding the widget's multiplierVFX pointer plays it.
  system.playOnAwake = false;
  system.looping = true;
  system.rateOverTime = 14.0f;
  system.shape = engine::ParticleShape::Box;
  system.boxSize = {300.0f, 60.0f, 0.0f};
  system.startLifetimeMin = 0.6f;
  system.startLifetimeMax = 1.0f;
  system.startSpeedMin = 30.0f;
  system.startSpeedMax = 70.0f;
  system.startSizeMin = 8.0f;
  system.startSizeMax = 14.0f;
  system.startRotationMin = 0.0f;
  system.startRotationMax = 90.0f;
  system.startColorA = Color(1.0f, 0.86f, 0.30f, 1.0f);
  system.startColorB = Color(1.0f, 1.0f, 0.80f, 1.0f);
  // At 14 sparks a second living at most 1 second, about 14 are alive at once, well under this
  // cap.
  system.maxParticles = 40;
  return system;
}

void BuildIncome(RectTransform& hud, ResourceWidgetView& widget) {
  // Negative because the offset runs down from the top edge: 48 + 116 + 18 puts the row at -182,
  // just below the counters.
  const float top = -(HudLayout::kTopBand + kRowHeight + 18.0f);
  RectTransform& income =
      Place("Income", hud, kTopLeft, kTopLeft, {360.0f, kIncomeHeight}, {HudLayout::kSideMargin, top});
  // Both picture names are kept in the widget so that it can swap them later; they must be set
  // before the next line, which builds the pill from generalSprite.
  widget.generalSprite = "hud_pill";
  widget.multiplierSprite = "pill_gold";
  widget.coinBackImage = &AddImage(income, widget.generalSprite);
  AddImage(Place("Coin", income, kLeft, {0.5f, 0.5f}, {64.0f, 64.0f}, {44.0f, 0.0f}), "coin");
  widget.incomeLabel = &AddText(Place("Count", income, kLeft, kLeft, {270.0f, kIncomeHeight}, {84.0f, 2.0f}),
                                kIncomeFont, kDarkText, Alignment::MiddleLeft);
  widget.multiplierVFX = &Sparkles(income);

  // Starts 14 units after the income pill: 36 + 360 + 14 = 410. The timer adds this pill's 132 and
  // another gap, which gives 556, so a wider pill here means changing the timer's offset too.
  RectTransform& multiplier = Place("Multiplier", hud, kTopLeft, kTopLeft, {132.0f, kIncomeHeight},
                                    {HudLayout::kSideMargin + 360.0f + 14.0f, top});
  AddImage(multiplier, "button_orange");
  widget.incomeMultiplier = &AddText(Stretch("Text", multiplier), 48.0f, kWhite);
  // Hidden from the start; the widget gets the whole object, so showing it brings back picture and
  // text together.
  multiplier.GetGameObject().SetActive(false);
  widget.multiplierObject = &multiplier.GetGameObject();

  RectTransform& timer = Place("Timer", hud, kTopLeft, kTopLeft, {262.0f, kIncomeHeight},
                               {HudLayout::kSideMargin + 360.0f + 14.0f + 132.0f + 14.0f, top});
  AddImage(timer, "hud_pill");
  AddImage(Place("Clock", timer, kLeft, {0.5f, 0.5f}, {56.0f, 56.0f}, {42.0f, 0.0f}), "icon_clock")
      .SetColor(Color(1.0f, 0.58f, 0.0f, 1.0f));
  widget.timerText = &AddText(Place("Text", timer, kLeft, kLeft, {190.0f, kIncomeHeight}, {76.0f, 2.0f}), 40.0f,
                              kDarkText, Alignment::MiddleLeft);
  timer.GetGameObject().SetActive(false);
  widget.timerObject = &timer.GetGameObject();
}

void BuildLevelupBar(RectTransform& hud) {
  // Adds the income row and a 26-unit gap to the sum used there: 48 + 116 + 18 + 84 + 26 places
  // the bar at -292.
  const float top = -(HudLayout::kTopBand + kRowHeight + 18.0f + kIncomeHeight + 26.0f);
  RectTransform& bar = Place("LevelupBar", hud, {0.5f, 1.0f}, {0.5f, 1.0f}, {720.0f, 92.0f}, {0.0f, top});
  AddImage(bar, "hud_pill");
  auto& widget = bar.GetGameObject().AddComponent<LevelupBarWidget>();
  widget.rectTransform = &bar;
  widget.levelText = &AddText(Place("Level", bar, kLeft, kLeft, {220.0f, 92.0f}, {34.0f, 2.0f}), 40.0f, kDarkText,
                              Alignment::MiddleLeft);
  // The fill is cut as it grows, so its picture has the track's proportions (10 : 1).
  RectTransform& track = Place("Track", bar, kLeft, kLeft, {440.0f, 44.0f}, {236.0f, 0.0f});
  AddImage(track, "progress_bar_back");
  widget.progressFillingImage = &AddImage(Stretch("Fill", track), "bar_fill_long");
  // Empty until LevelupBarWidget writes the real progress in its Start.
  widget.progressFillingImage->SetFillAmount(0.0f);

  RectTransform& reward = Place("RewardButton", bar, {1.0f, 0.5f}, {0.5f, 0.5f}, {128.0f, 128.0f}, {8.0f, 0.0f});
  AddImage(reward, "button_round", true);
  widget.showPopupButton = &reward.GetGameObject().AddComponent<widgets::Button>();
  AddImage(Place("Icon", reward, {0.5f, 0.5f}, {84.0f, 84.0f}, {0.0f, 4.0f}), "icon_gift");
  auto& particle = engine::GameObject::Create("Particle", &reward).AddComponent<engine::ParticleSystem>();
  // The pulse starts and stops this effect itself; playing on awake would set it off outside that
  // rhythm.
  particle.playOnAwake = false;
  particle.looping = true;
  particle.rateOverTime = 18.0f;
  particle.shape = engine::ParticleShape::Sphere;
  particle.shapeRadius = 50.0f;
  particle.startLifetimeMin = 0.4f;
  particle.startLifetimeMax = 0.7f;
  particle.startSpeedMin = 60.0f;
  particle.startSpeedMax = 140.0f;
  particle.startSizeMin = 8.0f;
  particle.startSizeMax = 14.0f;
  particle.startColorA = Color(1.0f, 0.86f, 0.30f, 1.0f);
  particle.startColorB = Color(1.0f, 1.0f, 1.0f, 1.0f);
  particle.maxParticles = 40;
  widget.particle = &particle;
  // Hidden until UpdateProgressBar finds a waiting reward. The particle is a child of the button
  // and is hidden with it.
  reward.GetGameObject().SetActive(false);
}

}  // namespace

HudView& HudLayout::BuildHud(engine::Transform& canvas) {
  RectTransform& hud = Stretch("Hud", canvas);
  auto& view = hud.GetGameObject().AddComponent<HudView>();
  auto& widget = hud.GetGameObject().AddComponent<ResourceWidgetView>();
  view.resourceWidgetView = &widget;

  RectTransform& coinIcon =
      Counter("Coins", hud, kTopLeft, {kSideMargin, -kTopBand}, 470.0f, "coin", widget.coinsLabel);
  RectTransform& rubyIcon =
      Counter("Crystals", hud, kTopRight, {-kSideMargin, -kTopBand}, 340.0f, "crystal", widget.rubyLabel);
  // Counter answers the icon, so its parent is the pill; handing over the pill lets icon and count
  // move as one.
  widget.coinsObject = &coinIcon.Parent()->GetGameObject();
  view.toCoin = &coinIcon;
  view.toRuby = &rubyIcon;

  BuildIncome(hud, widget);
  BuildLevelupBar(hud);
  return view;
}

}  // namespace game::ui
