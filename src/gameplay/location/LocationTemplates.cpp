/*
 * Builds the location screen's object trees in code. Each Build function takes a root object, adds
 * rectangles, pictures and labels, and stores pointers to the parts in the public fields of the
 * root's component, through which that component later switches and fills them. BuildFloor and
 * BuildScreen call the smaller builders directly, so nested buttons and the help box do not pass
 * through the template registry. The screen holds no floors of its own, just an empty content
 * object to receive them. Register must run before Instantiate, which finds the screen by name.
 */
#include "gameplay/location/LocationTemplates.h"

#include <string>

#include "gameplay/buildbutton/LabelShadow.h"
#include "gameplay/location/BoldLabel.h"
#include "gameplay/location/ChooseModelButton.h"
#include "gameplay/location/CurrentModelButton.h"
#include "gameplay/location/FloorView.h"
#include "gameplay/location/LocationHelpBox.h"
#include "gameplay/location/LocationView.h"
#include "gameplay/location/PointerBob.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Widgets.h"

// Sections: palette and building blocks · model button · floor · back button · help box · screen ·
// Register

namespace game::gameplay {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
namespace build = platform::widgets::build;
using engine::Color;
using widgets::Alignment;
using widgets::RectTransform;

// ---- palette and building blocks

constexpr Color kShadowText(0.10f, 0.12f, 0.26f, 0.55f);
constexpr Color kGreenShadow(0.05f, 0.28f, 0.10f, 0.60f);
constexpr Color kPlankText(1.0f, 0.96f, 0.88f, 1.0f);
constexpr Color kLockColor(0.58f, 0.62f, 0.70f, 1.0f);
constexpr Color kFloorDark(0.55f, 0.50f, 0.58f, 1.0f);
constexpr Color kLight(1.0f, 0.86f, 0.32f, 1.0f);
constexpr Color kBadge(0.16f, 0.19f, 0.30f, 0.92f);
constexpr Color kDim(0.04f, 0.05f, 0.09f, 0.45f);
constexpr Color kHelpBoxColour(0.13f, 0.16f, 0.27f, 0.96f);

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};

constexpr float kCardWidth = 300.0f;
constexpr float kBoxHeight = 280.0f;
constexpr float kPlankTop = 64.0f;  // where the models stand, from the floor's bottom

// A white label over a soft shadow that follows it; answers the label.
widgets::Text& ShadowedLabel(const char* name, engine::Transform& parent, glm::vec2 size, glm::vec2 position,
                             float fontSize, const std::string& text, Color shadowColor = kShadowText) {
  // Empty text skips BoldLabel and is passed on as it is. The last argument grows with the font,
  // so a 36 unit label gets 2.88 and the 60 unit title 4.8. Text set later, such as a price, does
  // not come through here.
  return AddShadowedLabel(name, parent, position, size, fontSize, text.empty() ? text : BoldLabel(text), shadowColor,
                          fontSize * 0.08f);
}

// ---- model button

void BuildModelButton(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  // The pivot is the card's foot, so whoever places the card gives the height on which the model
  // stands.
  root.SetPivot(kBottom);
  root.SetSizeDelta({kCardWidth, kBoxHeight + 120.0f});
  // The whole card takes the tap (a clear picture), so a tap anywhere on the model chooses it.
  build::AddImage(root, "", Color::Clear(), true);
  auto& button = rootObject.AddComponent<ChooseModelButton>();
  button.lockColor = kLockColor;
  button.button = &rootObject.AddComponent<widgets::Button>();

  // Parts are created from back to front: shadow and light first, then the box and pictures, then
  // the lock, progress bar and pointer over them. Moving a block changes what covers what.
  RectTransform& shadow = build::Place("Shadow", root, kBottom, {250.0f, 44.0f}, {0.0f, -18.0f});
  build::AddImage(shadow, "circle", Color(0.23f, 0.12f, 0.04f, 0.28f));
  button.shadowObject = &shadow.GetGameObject();

  // The glow is wider than the card: (480 - 300) / 2 = 90 units stick out on each side, more than
  // the gap of 36 between cards, so it reaches behind or over the neighbours.
  RectTransform& light = build::Place("Light", root, kBottom, {480.0f, 480.0f}, {0.0f, -100.0f});
  build::AddImage(light, "glow", kLight);
  button.lightImage = &light.GetGameObject();

  RectTransform& box = build::Place("Box", root, kBottom, {kCardWidth - 16.0f, kBoxHeight});
  button.boxImage = &build::AddImage(box, "model_box");
  button.boxImageObject = &box.GetGameObject();
  // The clear picture on the root takes the tap, while the box is the graphic that shows the
  // button's state.
  button.button->SetTargetGraphic(button.boxImage);

  // The boxed picture is a sibling of the box (not inside it), so hiding the box leaves it to its
  // own switch.
  RectTransform& boxed = build::Place("BoxModel", root, kBottom, {236.0f, 236.0f}, {0.0f, 26.0f});
  button.boxModelImage = &build::AddImage(boxed, "");
  button.boxModelImage->SetPreserveAspect(true);

  // Larger than the 300 unit card, but still narrower than the 336 unit step between cards, so two
  // finished models side by side keep 6 units between their rectangles.
  RectTransform& finished = build::Place("FinishModel", root, kBottom, {330.0f, 330.0f}, {0.0f, -30.0f});
  button.finishModelImage = &build::AddImage(finished, "");
  button.finishModelImage->SetPreserveAspect(true);

  RectTransform& lock = build::Place("Lock", root, kBottom, {124.0f, 124.0f}, {0.0f, 78.0f});
  build::AddImage(lock, "circle", kBadge);
  build::AddImage(build::Place("Icon", lock, kCentre, {84.0f, 84.0f}), "icon_lock");
  button.lockImageObject = &lock.GetGameObject();

  RectTransform& progress = build::Place("Progress", root, kBottom, {252.0f, 56.0f}, {0.0f, 18.0f});
  build::AddImage(progress, "progress_bar_back");
  RectTransform& fill = build::Place("Fill", progress, kCentre, {248.0f, 48.0f});
  // A filled picture shows a share of its full width from the left, so the rectangle is never
  // resized: an amount of 0.25 shows 62 of the 248 units. It starts at 0 to agree with the "0%"
  // label.
  button.progressFillImage = &build::AddImage(fill, "progress_fill_wide");
  button.progressFillImage->SetFillMethod(widgets::FillMethod::Horizontal);
  button.progressFillImage->SetFillOrigin(widgets::FillOrigin::LeftOrBottom);
  button.progressFillImage->SetFillAmount(0.0f);
  button.progressText = &ShadowedLabel("Percent", progress, {252.0f, 56.0f}, {0.0f, 2.0f}, 36.0f, "0%", kGreenShadow);
  button.inProgressObject = &progress.GetGameObject();

  RectTransform& arrow = build::Place("Pointer", root, kBottom, {112.0f, 112.0f}, {0.0f, kBoxHeight - 6.0f});
  button.arrowImage = &build::AddImage(arrow, "pointer");
  // Added after the arrow has its position, because PointerBob takes the height it finds on waking
  // as its lowest point: 280 - 6 = 274 here, so with its default height it swings between 274 and
  // 290.
  arrow.GetGameObject().AddComponent<PointerBob>();

  // The negative offset puts the name below the card, on the plank's front: the card stands at 64,
  // so -58 lands 6 units above the floor's bottom edge.
  RectTransform& name = build::Place("Name", root, kBottom, {kCardWidth, 48.0f}, {0.0f, -58.0f});
  button.modelName = &build::AddLabel(name, "", 32.0f, kPlankText);
}

// ---- floor

void BuildFloor(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  root.SetSizeDelta({LocationTemplates::kFloorWidth, LocationTemplates::kFloorHeight});
  auto& floor = rootObject.AddComponent<FloorView>();
  floor.floorDarkColor = kFloorDark;
  floor.shelfImage = &build::AddImage(build::Stretch("Shelf", root), "shelf", true);  // drags scroll from it

  for (int i = 0; i < LocationTemplates::kButtonsPerFloor; ++i) {
    // All three copies get the same name, so a path tells them apart by index. BuildModelButton is
    // called directly, hence registering another "ModelButton" template does not change the
    // buttons inside a floor.
    engine::GameObject& copy = engine::GameObject::Create("Model", &root.GetTransform());
    BuildModelButton(copy);
    RectTransform& rect = widgets::EnsureRect(copy);
    // The builder sets only pivot and size; the anchors belong to the parent's layout and are what
    // the position below is measured from.
    rect.SetAnchors(kBottom, kBottom);
    // Gives x = -336, 0 and 336 for i = 0, 1 and 2. With cards 300 wide the outer edges lie at
    // -486 and 486, inside the floor's half width of 516. The 1.0f is the middle index, so it must
    // change along with kButtonsPerFloor.
    rect.SetAnchoredPosition({(static_cast<float>(i) - 1.0f) * 336.0f, kPlankTop});
    // Order matters: the list runs from left to right, the same as the child order.
    floor.chooseModelButtons.push_back(copy.GetComponent<ChooseModelButton>());
  }

  // The unlock panel: a green button over the closed floor with what it costs.
  RectTransform& panel = build::Place("Unlock", root, kBottom, {480.0f, 190.0f}, {0.0f, 150.0f});
  // Same size as the panel, so the whole panel is the tap target.
  RectTransform& buttonRect = build::Place("Button", panel, kCentre, {480.0f, 190.0f});
  widgets::Image& face = build::AddImage(buttonRect, "button_green", true);
  floor.unlockFloorButton = &buttonRect.GetGameObject().AddComponent<widgets::Button>();
  floor.unlockFloorButton->SetTargetGraphic(&face);
  ShadowedLabel("Caption", buttonRect, {440.0f, 56.0f}, {0.0f, 40.0f}, 40.0f, "Unlock floor", kGreenShadow);
  build::AddImage(build::Place("Crystal", buttonRect, kCentre, {76.0f, 76.0f}, {-70.0f, -30.0f}), "crystal");
  floor.floorCost = &ShadowedLabel("Price", buttonRect, {200.0f, 72.0f}, {40.0f, -30.0f}, 56.0f, "", kGreenShadow);
  // Left alignment keeps the first digit in place beside the crystal, and longer prices grow to
  // the right.
  floor.floorCost->SetAlignment(Alignment::MiddleLeft);
  floor.unlockPanel = &panel.GetGameObject();
  // Starts off, so a new floor offers nothing until its FloorView allows the panel.
  panel.GetGameObject().SetActive(false);
}

// ---- back button

void BuildCurrentModelButton(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  // Only the size is fixed here; BuildScreen sets the anchors, pivot and position of its copy.
  root.SetSizeDelta({600.0f, 150.0f});
  widgets::Image& face = build::AddImage(root, "button_blue", true);
  auto& back = rootObject.AddComponent<CurrentModelButton>();
  back.button = &rootObject.AddComponent<widgets::Button>();
  back.button->SetTargetGraphic(&face);
  back.text = &ShadowedLabel("Label", root, {560.0f, 80.0f}, {0.0f, 6.0f}, 44.0f, "Back to model");
}

// ---- help box

void BuildHelpBox(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  // Anchors on opposite corners with a zero size delta make the box as large as its parent, which
  // lets the dimming below cover the entire screen.
  root.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root.SetSizeDelta({0.0f, 0.0f});
  auto& group = rootObject.AddComponent<widgets::CanvasGroup>();
  // Touches go through the whole group, even while the loading text is up, so it does not lock the
  // buttons beneath it.
  group.SetBlocksRaycasts(false);
  group.SetAlpha(0.0f);
  auto& help = rootObject.AddComponent<LocationHelpBox>();
  help.canvasGroup = &group;

  // A sibling of the box rather than its parent, so the dimming can be switched off while the text
  // box still shows.
  RectTransform& fade = build::Stretch("Fade", root);
  build::AddImage(fade, "", kDim);
  help.fadeImage = &fade.GetGameObject();

  RectTransform& box = build::Place("Box", root, kCentre, {800.0f, 220.0f});
  build::AddImage(box, "panel", kHelpBoxColour);
  help.boxText =
      &build::AddLabel(build::Place("Text", box, kCentre, {760.0f, 90.0f}, {0.0f, 30.0f}), "", 46.0f, Color::White());
  // The dots sit at x = -52, 0 and 52, with gaps of 26 between them. They are stored from left to
  // right, and since the delay grows with the index, the bounce runs that way too.
  for (int i = 0; i < 3; ++i) {
    RectTransform& dot =
        build::Place("Dot", box, kCentre, {26.0f, 26.0f}, {(static_cast<float>(i) - 1.0f) * 52.0f, -50.0f});
    build::AddImage(dot, "circle", Color(1.0f, 0.86f, 0.35f, 1.0f));
    help.dots.push_back(&dot.GetTransform());
  }
}

// ---- screen

void BuildScreen(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  root.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root.SetSizeDelta({0.0f, 0.0f});
  auto& view = rootObject.AddComponent<LocationView>();

  // Everything visible hangs under this child, and only it is switched on and off. The root stays
  // active, so LocationView can wake and hook up its button while the screen is hidden.
  RectTransform& screen = build::Stretch("Screen", root);
  view.locationMainObject = &screen.GetGameObject();
  // The sky takes every touch, so nothing under the screen reacts while it shows.
  build::AddImage(build::Stretch("Background", screen), "backdrop", true);
  build::AddImage(build::Place("Glow", screen, kTop, {1500.0f, 1100.0f}, {0.0f, 300.0f}), "glow",
                  Color(1.0f, 1.0f, 1.0f, 0.35f));

  // The shelf: from the safe band at the top down to the back button; the title ribbon lies over its
  // top, where the shelf's padding leaves room for it when scrolled up.
  RectTransform& shelf = build::Stretch("Shelf", screen);
  // On the 1080 x 1920 canvas this leaves 1032 x 1590: the width equals kFloorWidth, so a floor
  // fits exactly. Changing one means changing the other.
  shelf.SetSizeDelta({-48.0f, -330.0f});
  shelf.SetAnchoredPosition({0.0f, 75.0f});
  auto& scroll = shelf.GetGameObject().AddComponent<widgets::ScrollRect>();
  scroll.SetHorizontal(false);
  RectTransform& viewport = build::Stretch("Viewport", shelf);
  build::AddImage(viewport, "", Color::Clear(), true);  // takes the drags between the floors
  RectTransform& content = widgets::CreateUiObject("Floors", &viewport);
  // Stretched across the viewport's top edge with its pivot there, so the content keeps its top in
  // place and grows downwards as floors are added.
  content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content.SetPivot(kTop);
  content.SetSizeDelta({0.0f, 0.0f});
  content.SetAnchoredPosition({0.0f, 0.0f});
  auto& stack = content.GetGameObject().AddComponent<widgets::VerticalLayoutGroup>();
  stack.SetSpacing(28.0f);
  stack.SetPadding({0, 0, 200, 40});
  stack.SetChildAlignment(Alignment::UpperCenter);
  // Takes the height from the stacked floors in place of the 0 set above; without it there would
  // be nothing to scroll. Three floors give 3 x 500 + 2 x 28 + 240 of padding = 1796, more than
  // the 1590 of the shelf.
  content.GetGameObject().AddComponent<widgets::ContentSizeFitter>().SetVerticalFit(widgets::FitMode::PreferredSize);
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);
  view.scrollRect = &scroll;
  view.floorParent = &content.GetTransform();

  RectTransform& ribbon = build::Place("ChooseModel", screen, kTop, {820.0f, 170.0f}, {0.0f, -70.0f});
  build::AddImage(ribbon, "ribbon");
  ShadowedLabel("Title", ribbon, {700.0f, 90.0f}, {0.0f, 14.0f}, 60.0f, "Choose a model");
  view.chooseModelObject = &ribbon.GetGameObject();

  engine::GameObject& back = engine::GameObject::Create("BackToModel", &screen.GetTransform());
  BuildCurrentModelButton(back);
  RectTransform& backRect = widgets::EnsureRect(back);
  backRect.SetAnchors(kBottom, kBottom);
  // With the pivot at its foot the button covers heights 70 to 220. The shelf's bottom margin has
  // to stay above that.
  backRect.SetPivot(kBottom);
  backRect.SetAnchoredPosition({0.0f, 70.0f});
  view.currentModelButton = back.GetComponent<CurrentModelButton>();

  // Created last under the screen so that it is drawn over the shelf, ribbon and back button.
  engine::GameObject& help = engine::GameObject::Create("HelpBox", &screen.GetTransform());
  BuildHelpBox(help);
  view.locationHelpBox = help.GetComponent<LocationHelpBox>();

  screen.GetGameObject().SetActive(false);  // shown by the controller
}

}  // namespace

// ---- Register

void LocationTemplates::Register() {
  engine::Templates& templates = engine::GetTemplates();
  templates.Register(kModelButton, BuildModelButton);
  templates.Register(kFloor, BuildFloor);
  templates.Register(kCurrentModelButton, BuildCurrentModelButton);
  templates.Register(kHelpBox, BuildHelpBox);
  templates.Register(kScreen, BuildScreen);
}

// Needs Register to have run, as the screen is looked up by its name.
LocationView& LocationTemplates::Instantiate(engine::Transform& canvas) {
  return engine::GetTemplates().Find(kScreen).Instantiate<LocationView>(&canvas);
}

}  // namespace game::gameplay
