/*
 * Builds the whole quest demo in code: row templates first, then the canvas with two windows and a
 * banner, then a second canvas for the driver, and finally the installers that bring in settings
 * and services. Small helpers make bars, icons, lists and window frames; the larger builders place
 * them and hand their addresses to the component that will drive them. Looks for different states
 * are laid over one another, and choosing between them is left to those components. Creation order
 * matters throughout, because later siblings draw over earlier ones.
 */
#include "common_modules/quests/QuestsDemoScene.h"

#include <memory>
#include <string>

#include "common_modules/quests/AchievementItem.h"
#include "common_modules/quests/AchievementsConfig.h"
#include "common_modules/quests/AchievementsWindow.h"
#include "common_modules/quests/DailyQuestItem.h"
#include "common_modules/quests/DailyQuestWindow.h"
#include "common_modules/quests/DailyQuestsConfig.h"
#include "common_modules/quests/ExampleQuestContoller.h"
#include "common_modules/quests/ExtraRewardContainer.h"
#include "common_modules/quests/QuestInstallers.h"
#include "common_modules/quests/QuestNotificationView.h"
#include "common_modules/quests/QuestUiBuilder.h"
#include "common_modules/utils/MaskableProgress.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Widgets.h"

// Sections: animator clips · shared parts (bars, icons, buttons) · row templates · extra-reward panel ·
// windows · banner · the scene

namespace game::common_modules::quests {

namespace {

namespace engine = platform::engine;
using namespace platform::widgets;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::Keyframe;
using engine::Transform;

const Color kGreyTint{0.62f, 0.66f, 0.72f, 1.0f};
const Color kDisabledRow{0.80f, 0.83f, 0.88f, 1.0f};
const Color kGold{1.0f, 0.97f, 0.86f, 1.0f};

// ---- animator clips

std::shared_ptr<AnimationClip> Clip(std::string name, float length, AnimationCurve alpha, AnimationCurve scale) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->alpha = std::move(alpha);
  // The curve is copied for x before it is moved into y; swapping these two lines would leave x
  // with a moved-from curve.
  clip->scaleX = scale;
  clip->scaleY = std::move(scale);
  return clip;
}

AnimationCurve Keys(std::initializer_list<std::pair<float, float>> points) {
  AnimationCurve curve;
  // Each pair is {time, value}, with time on the same scale as the clip's length, so the last key
  // should not lie beyond that length.
  for (const auto& [time, value] : points) curve.AddKey(Keyframe{time, value, 0.0f, 0.0f});
  return curve;
}

// A window comes in with a short scale-and-fade and goes out faster; "Empty" holds what is there.
std::shared_ptr<engine::AnimatorController> WindowController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "QuestWindow";
  controller->states = {
      {BaseWindow::kAppear, Clip(BaseWindow::kAppear, 0.22f, AnimationCurve::Linear(0, 0, 0.22f, 1),
                                 AnimationCurve::EaseInOut(0, 0.92f, 0.22f, 1.0f))},
      {BaseWindow::kDisappear, Clip(BaseWindow::kDisappear, 0.15f, AnimationCurve::Linear(0, 1, 0.15f, 0),
                                    AnimationCurve::EaseInOut(0, 1.0f, 0.15f, 0.96f))},
      {QuestNotificationView::kEmptyState, nullptr},
  };
  // Starting in the clipless state means no clip runs until a state is asked for, so the alpha
  // given to AddAnimator stands until then.
  controller->defaultState = QuestNotificationView::kEmptyState;
  return controller;
}

// The banner's whole life is its "Appear" clip: pop in, stay, fade out.
std::shared_ptr<engine::AnimatorController> BannerController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "QuestBanner";
  // Alpha rises until 0.25, holds until 2.3 and falls to zero at 2.6, which is also the clip's
  // length. To keep the banner up longer, move the last two alpha keys and the length together.
  // The scale has its last key at 0.25, so it takes no part in the fade-out.
  controller->states = {
      {BaseWindow::kAppear,
       Clip(BaseWindow::kAppear, 2.6f, Keys({{0.0f, 0.0f}, {0.25f, 1.0f}, {2.3f, 1.0f}, {2.6f, 0.0f}}),
            Keys({{0.0f, 0.85f}, {0.25f, 1.0f}}))},
      {QuestNotificationView::kEmptyState, nullptr},
  };
  controller->defaultState = QuestNotificationView::kEmptyState;
  return controller;
}

// The animator and the canvas group it fades, on the object that appears.
engine::Animator& AddAnimator(RectTransform& rect, std::shared_ptr<engine::AnimatorController> controller,
                              float startAlpha) {
  CanvasGroup& group = rect.GetGameObject().AddComponent<CanvasGroup>();
  // This alpha is what shows before the first clip writes one; both callers pass zero, so their
  // objects start invisible.
  group.SetAlpha(startAlpha);
  engine::Animator& animator = rect.GetGameObject().AddComponent<engine::Animator>();
  animator.controller = std::move(controller);
  return animator;
}

// ---- shared parts

// A bar: the frame's sprite, the filler anchored at its left, a white label; it clips an overfilled
// filler to the frame (a disabled scroll view clips and takes no drags).
utils::MaskableProgress& AddBar(const std::string& name, Transform& parent, glm::vec2 topLeft, glm::vec2 size,
                                bool disabled) {
  RectTransform& frame = ui::TopLeft(name, parent, topLeft, size);
  ui::AddImage(frame, "progress_bar_back");
  frame.GetGameObject().AddComponent<ScrollRect>().SetEnabled(false);
  RectTransform& fill = ui::Anchored("Fill", frame, {0.0f, 0.5f}, {0.0f, 0.0f}, size);
  // Anchored centres the filler on the frame's left edge. Moving the pivot to the filler's own
  // left edge, with a zero offset, lines the two edges up, so a change of width grows or shrinks
  // the bar at its right end: 280 of 560 covers the left half.
  fill.SetPivot({0.0f, 0.5f});
  fill.SetAnchoredPosition({0.0f, 0.0f});
  ui::AddImage(fill, "progress_bar_fill", disabled ? kGreyTint : Color::White()).SetRaycastTarget(false);
  // Created after the filler so that the label draws over it; the 4 units at the bottom lift the
  // text slightly.
  RectTransform& labelRect = ui::Stretch("Label", frame, 0, 0, 0, 4);
  auto& bar = frame.GetGameObject().AddComponent<utils::MaskableProgress>();
  bar.Original = &frame;
  bar.Filler = &fill;
  // The component gets only the top label. A text change has to go through ui::SetShadowedText for
  // the shadow to follow.
  bar.ScoreLabel = &ui::AddShadowedText(labelRect, "", 32, Alignment::MiddleCenter);
  return bar;
}

RectTransform& AddIcon(const std::string& name, Transform& parent, glm::vec2 topLeft, glm::vec2 size,
                       const std::string& sprite, Color tint = Color::White()) {
  RectTransform& rect = ui::TopLeft(name, parent, topLeft, size);
  Image& image = ui::AddImage(rect, sprite, tint);
  image.SetPreserveAspect(true);
  // Icons take no raycasts, so one laid over a button, like the arrow on the reset button, does
  // not catch its clicks.
  image.SetRaycastTarget(false);
  return rect;
}

// The green tick in a circle that marks what is done.
RectTransform& AddCheck(const std::string& name, Transform& parent, glm::vec2 topLeft, float size) {
  RectTransform& rect = AddIcon(name, parent, topLeft, {size, size}, "circle", Color(0.20f, 0.74f, 0.36f));
  // The tick is centred, as 0.14 + 0.72 + 0.14 makes 1: in a circle of 120 it starts at 16.8 and
  // is 86.4 wide.
  AddIcon("Tick", rect, {size * 0.14f, size * 0.14f}, {size * 0.72f, size * 0.72f}, "icon_check");
  return rect;
}

Button& AddButton(const std::string& name, Transform& parent, glm::vec2 topLeft, glm::vec2 size,
                  const std::string& sprite, const std::string& caption, float fontSize = 40) {
  return ui::AddButton(ui::TopLeft(name, parent, topLeft, size), sprite, caption, fontSize);
}

Text& AddDarkText(const std::string& name, Transform& parent, glm::vec2 topLeft, glm::vec2 size,
                  const std::string& text, float fontSize, Color color = ui::kDarkText) {
  return ui::AddText(ui::TopLeft(name, parent, topLeft, size), text, fontSize, color, Alignment::MiddleLeft);
}

RectTransform& RowRoot(engine::GameObject& root, glm::vec2 size) {
  RectTransform& rect = EnsureRect(root);
  // Anchors and pivot share the top centre, so a row hangs down from its place. The rows' width of
  // 920 is the list's 952 less the 16 units of padding on each side; change these together.
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta(size);
  return rect;
}

// ---- row templates

void BuildAchievementItem(engine::GameObject& root) {
  // Builds the enabled and the disabled look in the same places and hides neither. AchievementItem
  // receives a pointer to each part and has to leave only one look showing. Parts that replace
  // each other share position and size, so a layout change must be made to both.
  RectTransform& row = RowRoot(root, {920, 250});
  ui::AddImage(ui::Stretch("Background", row), "panel_inset");
  RectTransform& disabledBackground = ui::Stretch("DisabledBackground", row);
  ui::AddImage(disabledBackground, "panel_inset", kDisabledRow);
  auto& item = root.AddComponent<AchievementItem>();
  item._disabledBackground = &disabledBackground;
  item._description = &AddDarkText("Description", row, {36, 24}, {560, 104}, "", 36);
  item._maskableProgress = &AddBar("Progress", row, {36, 150}, {560, 64}, false);
  item._disabledProgress = &AddBar("DisabledProgress", row, {36, 150}, {560, 64}, true);
  item._coinIcon = &AddIcon("Coin", row, {624, 34}, {72, 72}, "coin");
  item._disabledCoinIcon = &AddIcon("DisabledCoin", row, {624, 34}, {72, 72}, "coin", kGreyTint);
  item._rewardLabel = &AddDarkText("Reward", row, {708, 34}, {180, 72}, "", 44);
  item._claimButton = &AddButton("Claim", row, {624, 124}, {264, 110}, "button_green", "CLAIM");
  // The disabled claim is only a sprite with a caption and has no Button component, so it cannot
  // be clicked. The daily row uses a real button here instead, switched to non-interactable.
  RectTransform& disabledClaim = ui::TopLeft("ClaimDisabled", row, {624, 124}, {264, 110});
  ui::AddImage(disabledClaim, "button_grey");
  ui::AddShadowedText(ui::Stretch("Label", disabledClaim, 0, 0, 0, 6), "CLAIM", 40, Alignment::MiddleCenter);
  item._disabledClaimButton = &disabledClaim;
  // The tick's centre at (760, 176) falls almost on the claim button's at (756, 179), so it
  // occupies the button's place. Created last, it draws over both claim variants.
  item._completeAchievementRoot = &AddCheck("Completed", row, {700, 116}, 120);
}

void BuildDailyItem(engine::GameObject& root) {
  // Same scheme as the achievement row in less height: the claim button ends at 100 + 96 = 196,
  // inside the 210. A part that needs more room needs a taller row as well, and fewer rows then
  // fit in the list without scrolling.
  RectTransform& row = RowRoot(root, {920, 210});
  ui::AddImage(ui::Stretch("Background", row), "panel_inset");
  RectTransform& disabledBackground = ui::Stretch("DisabledBackground", row);
  ui::AddImage(disabledBackground, "panel_inset", kDisabledRow);
  auto& item = root.AddComponent<DailyQuestItem>();
  item._disableBackground = &disabledBackground;
  item._description = &AddDarkText("Description", row, {36, 20}, {560, 84}, "", 36);
  item._maskableProgress = &AddBar("Progress", row, {36, 120}, {560, 60}, false);
  item._disableProgress = &AddBar("DisabledProgress", row, {36, 120}, {560, 60}, true);
  item._enableCoinIcon = &AddIcon("Coin", row, {624, 24}, {64, 64}, "coin");
  item._disableCoinIcon = &AddIcon("DisabledCoin", row, {624, 24}, {64, 64}, "coin", kGreyTint);
  item._rewardLabel = &AddDarkText("Reward", row, {700, 24}, {180, 64}, "", 42);
  item._claimButton = &AddButton("Claim", row, {624, 100}, {264, 96}, "button_green", "CLAIM");
  Button& disabledClaim = AddButton("ClaimDisabled", row, {624, 100}, {264, 96}, "button_grey", "CLAIM");
  // The component is given a Button for the disabled look too, so this one is built like the
  // active button and then made to ignore presses.
  disabledClaim.SetInteractable(false);
  item._disableClaimButton = &disabledClaim;
  item._checkRoot = &AddCheck("Check", row, {706, 90}, 110);
}

// ---- extra-reward panel

ExtraRewardContainer& BuildExtraReward(Transform& parent, glm::vec2 topLeft) {
  // The panel is 250 high and starts at 272 in the daily window, so it ends at 522, 18 units above
  // the list at 540. Making it taller means moving the list.
  RectTransform& panel = ui::TopLeft("ExtraReward", parent, topLeft, {952, 250});
  ui::AddImage(ui::Stretch("Background", panel), "panel_inset", kGold);
  RectTransform& disabledBackground = ui::Stretch("DisabledBackground", panel);
  ui::AddImage(disabledBackground, "panel_inset", kDisabledRow);
  auto& extra = panel.GetGameObject().AddComponent<ExtraRewardContainer>();
  extra._disableBackground = &disabledBackground;
  // The header and the reward value are doubled as well, because their taken versions use the
  // muted colour. The headers are handed over as transforms, so the component can switch them but
  // gets no direct access to their text.
  extra._enableHeader = &AddDarkText("Header", panel, {36, 22}, {580, 70}, "Finish every quest", 38).GetTransform();
  extra._disableHeader =
      &AddDarkText("HeaderTaken", panel, {36, 22}, {580, 70}, "Extra reward taken", 38, ui::kMutedText).GetTransform();
  extra._maskableProgress = &AddBar("Progress", panel, {36, 120}, {580, 64}, false);
  extra._disableProgress = &AddBar("DisabledProgress", panel, {36, 120}, {580, 64}, true);
  extra._enableCoins = &AddIcon("Coin", panel, {660, 26}, {72, 72}, "coin");
  extra._disableCoins = &AddIcon("DisabledCoin", panel, {660, 26}, {72, 72}, "coin", kGreyTint);
  extra._rewardValue = &AddDarkText("Reward", panel, {744, 26}, {180, 72}, "", 44);
  extra._rewardDisableValue = &AddDarkText("RewardTaken", panel, {744, 26}, {180, 72}, "", 44, ui::kMutedText);
  extra._claimExtraButton = &AddButton("Claim", panel, {660, 124}, {264, 104}, "button_green", "CLAIM");
  RectTransform& disabledClaim = ui::TopLeft("ClaimDisabled", panel, {660, 124}, {264, 104});
  ui::AddImage(disabledClaim, "button_grey");
  ui::AddShadowedText(ui::Stretch("Label", disabledClaim, 0, 0, 0, 6), "CLAIM", 40, Alignment::MiddleCenter);
  extra._claimExtraDisableButton = &disabledClaim;
  extra._checkMark = &AddCheck("Check", panel, {736, 110}, 120);
  return extra;
}

// ---- windows

struct WindowParts {
  BaseWindow* window;
  RectTransform* panel;
};

// The window object over the whole canvas; its Root (dimmed backdrop and the white panel with a
// coloured header) starts hidden.
template <class W>
W& BuildWindowFrame(const std::string& name, Transform& canvas, const std::string& title, const char* headerSprite,
                    RectTransform*& panelOut) {
  // The window component sits on this outer object, which stays active, while only Root below it
  // is switched off. The component can therefore still be found and can bring Root back; putting
  // it on Root would hide it together with its content.
  RectTransform& frame = ui::Stretch(name, canvas);
  W& window = frame.GetGameObject().template AddComponent<W>();
  RectTransform& root = ui::Stretch("Root", frame);
  window.Root = &root;
  window.Animator = &AddAnimator(root, WindowController(), 0.0f);
  // Created before the panel so that it dims what lies behind the window and not the panel itself.
  ui::AddImage(ui::Stretch("Dim", root), "", Color(0.04f, 0.07f, 0.16f, 0.62f));
  // 40 + 1000 + 40 makes a width of 1080, the same width for which the banner's centre at 540 is
  // the middle.
  RectTransform& panel = ui::TopLeft("Panel", root, {40, 200}, {1000, 1680});
  ui::AddImage(panel, "panel");
  RectTransform& header = ui::TopLeft("Header", panel, {24, 24}, {952, 132});
  ui::AddImage(header, headerSprite);
  ui::AddShadowedText(ui::Stretch("Title", header, 0, 0, 0, 10), title, 60, Alignment::MiddleCenter);
  root.GetGameObject().SetActive(false);
  panelOut = &panel;
  return window;
}

// A vertical list: the scroll view (pivot and viewport at its top, so a row's place is the content's
// offset), the viewport that clips it, the content that stacks and sizes the rows.
ScrollRect& BuildList(Transform& panel, glm::vec2 topLeft, glm::vec2 size) {
  RectTransform& scrollRect = ui::TopLeft("Scroll", panel, topLeft, size);
  // TopLeft placed the rectangle by its corner. With the pivot now at the top centre, the position
  // must move right by half the width or the list would shift left: 24 + 952 / 2 = 500, with y
  // still -176.
  scrollRect.SetPivot({0.5f, 1.0f});
  scrollRect.SetAnchoredPosition({topLeft.x + size.x / 2.0f, -topLeft.y});
  ScrollRect& scroll = scrollRect.GetGameObject().AddComponent<ScrollRect>();
  scroll.SetHorizontal(false);
  RectTransform& viewport = ui::Stretch("Viewport", scrollRect);
  viewport.SetPivot({0.5f, 1.0f});
  viewport.SetAnchoredPosition({0.0f, 0.0f});
  ui::AddImage(viewport, "", Color(1, 1, 1, 0));  // takes the drags between the rows
  RectTransform& content = CreateUiObject("Content", &viewport);
  // Anchored across the viewport's top edge with no extra size, the content always takes the
  // viewport's width. Its height starts at zero and comes from the fitter below.
  content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content.SetPivot({0.5f, 1.0f});
  content.SetSizeDelta({0.0f, 0.0f});
  content.SetAnchoredPosition({0.0f, 0.0f});
  auto& stack = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
  stack.SetSpacing(20);
  stack.SetPadding({16, 16, 16, 16});
  stack.SetChildAlignment(Alignment::UpperCenter);
  // The fitter sizes the content to the stacked rows, and that height decides whether there is
  // anything to scroll. Four daily rows need 16 + 4 * 210 + 3 * 20 + 16 = 932 and fit into the 960
  // viewport; a fifth makes it 1162 and the list scrolls.
  content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);
  return scroll;
}

void BuildAchievementsWindow(Transform& canvas) {
  // Filled in by BuildWindowFrame through its reference parameter, so it may be dereferenced only
  // after that call.
  RectTransform* panel = nullptr;
  auto& window =
      BuildWindowFrame<AchievementsWindow>("AchievementsWindow", canvas, "ACHIEVEMENTS", "button_purple", panel);
  // The list ends at 176 + 1320 = 1496, which leaves 32 units above the back button; that one ends
  // at 1652 of the panel's 1680.
  window._achievementsRect = &BuildList(*panel, {24, 176}, {952, 1320});
  window._backButton = &AddButton("Back", *panel, {320, 1528}, {360, 124}, "button_blue", "BACK", 44);
}

void BuildDailyQuestWindow(Transform& canvas) {
  RectTransform* panel = nullptr;
  auto& window = BuildWindowFrame<DailyQuestWindow>("DailyQuestWindow", canvas, "DAILY QUESTS", "button_orange", panel);
  // The panel is divided from top to bottom: timer 170 to 260, extra reward 272 to 522, list 540
  // to 1500, back button from 1528. A change to one height shifts everything below it.
  RectTransform& timer = ui::TopLeft("Timer", *panel, {24, 170}, {952, 90});
  AddIcon("Clock", timer, {16, 13}, {64, 64}, "icon_clock", Color(0.55f, 0.36f, 0.97f));
  AddDarkText("Caption", timer, {96, 0}, {420, 90}, "New quests in", 38, ui::kMutedText);
  window._timerLabel = &AddDarkText("Time", timer, {470, 0}, {300, 90}, "", 44);
  Button& reset = AddButton("MissionsReset", timer, {842, 0}, {100, 90}, "button_grey", "");
  AddIcon("Icon", reset.GetTransform(), {22, 12}, {56, 56}, "icon_arrow");
  reset.SetInteractable(false);  // resetting the missions is not offered
  window._missionsResetButton = &reset;
  ExtraRewardContainer& extra = BuildExtraReward(*panel, {24, 272});
  window._extraRewardContainer = &extra;
  // This is the same object as the extra panel's enabled coin and not a copy, so hiding or moving
  // it through either component affects both.
  window._currentMoneyIcon = extra._enableCoins;
  window._tasksRect = &BuildList(*panel, {24, 540}, {952, 960});
  window._backButton = &AddButton("Back", *panel, {320, 1528}, {360, 124}, "button_blue", "BACK", 44);
}

// ---- banner

void BuildBanner(Transform& canvas) {
  RectTransform& banner = ui::TopLeft("QuestNotification", canvas, {60, 196}, {960, 220});
  // With the pivot in the middle, the clip's scale makes the banner grow from its centre. The
  // position is restated for that pivot: 60 + 960 / 2 = 540 and -(196 + 220 / 2) = -306. Change it
  // whenever the rectangle above changes.
  banner.SetPivot({0.5f, 0.5f});
  banner.SetAnchoredPosition({540, -306});
  auto& view = banner.GetGameObject().AddComponent<QuestNotificationView>();
  view._animator = &AddAnimator(banner, BannerController(), 0.0f);
  // The banner stays active at zero alpha and lies over the windows, so without this it could
  // catch clicks meant for them. The group exists only because AddAnimator has just added it, so
  // this line must come after that call.
  banner.GetGameObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  ui::AddImage(ui::Stretch("Background", banner), "button_orange");
  view._achievementIcon = &AddIcon("AchievementIcon", banner, {30, 40}, {128, 128}, "star");
  // Both icons are centred on (94, 104), one for each notification kind; the view has to show just
  // one of them.
  view._dailyIcon = &AddIcon("DailyIcon", banner, {34, 44}, {120, 120}, "icon_quests");
  view._header =
      &ui::AddShadowedText(ui::TopLeft("Header", banner, {180, 28}, {760, 80}), "", 48, Alignment::MiddleLeft);
  RectTransform& description = ui::TopLeft("Description", banner, {180, 108}, {760, 80});
  view._description = &ui::AddShadowedText(description, "", 36, Alignment::MiddleLeft);
}

// ---- the scene

template <class T>
std::shared_ptr<T> LoadSettings(const char* name) {
  engine::Resources& resources = engine::GetResources();
  // The asset is registered only if it is not there yet, so building the scene again reuses the
  // entry. A name X is read from Settings/X.json.
  if (!resources.Contains<T>(name)) resources.AddJson<T>(name, std::string("Settings/") + name + ".json");
  return resources.Load<T>(name);
}

}  // namespace

void RegisterQuestTemplates() {
  engine::Templates& templates = engine::GetTemplates();
  templates.Register(AchievementItem::kTemplateName, BuildAchievementItem);
  templates.Register(DailyQuestItem::kTemplateName, BuildDailyItem);
}

void BuildQuestsDemoScene(engine::SceneSetup& setup) {
  RegisterQuestTemplates();
  RectTransform& canvas = build::RootCanvas("Canvas", 0, 0.5f).GetRectTransform();
  // The first child of the canvas, so it stays behind the windows; the banner is built last in
  // order to draw over both.
  ui::AddImage(ui::Stretch("Background", canvas), "", Color(0.36f, 0.62f, 0.93f));
  BuildAchievementsWindow(canvas);
  BuildDailyQuestWindow(canvas);
  BuildBanner(canvas);
  // The driver's panel is drawn over everything, windows included, like a debug overlay.
  RectTransform& driverCanvas = build::RootCanvas("DriverCanvas", 10, 0.5f).GetRectTransform();
  ui::Stretch("ExampleQuestContoller", driverCanvas).GetGameObject().AddComponent<ExampleQuestContoller>();

  // The installers are added once all objects exist, so the scene passed to QuestModuleInstaller
  // already holds the windows, the banner and the driver.
  setup.context.AddInstaller(
      std::make_unique<QuestSettingsInstaller>(LoadSettings<AchievementsConfig>(AchievementsConfig::kResourceName),
                                               LoadSettings<DailyQuestsConfig>(DailyQuestsConfig::kResourceName)));
  setup.context.AddInstaller(std::make_unique<QuestModuleInstaller>(setup.scene));
}

}  // namespace game::common_modules::quests
