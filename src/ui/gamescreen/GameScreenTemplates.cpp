/*
 * Builds the play screen's object tree in code and registers that builder under the window's
 * template name. BuildGameScreen adds the view to the root, then each helper makes one part under
 * the root, and the parts the view works with are stored in its fields. The help box, the location
 * button and the arrow take their height from the list's constants, so they move along when the
 * list is moved or resized. The button and help-box templates are looked up while the builder
 * runs, so they have to be registered before then.
 */
#include "ui/gamescreen/GameScreenTemplates.h"

#include "gameplay/buildbutton/BuildButtonTemplates.h"
#include "gameplay/buildbutton/HelpBoxView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Widgets.h"
#include "ui/UiLayout.h"
#include "ui/gamescreen/GameButtonsFabric.h"
#include "ui/gamescreen/GameScreenWindowView.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
using engine::Color;
using widgets::Alignment;
using widgets::RectTransform;
using namespace layout;

constexpr Color kHintYellow(1.0f, 0.80f, 0.16f, 1.0f);

// The horizontal scroll view of the build buttons: the viewport clips, the content lays the buttons out
// in a row and takes their width.
widgets::ScrollRect& BuildList(RectTransform& root) {
  RectTransform& list = CreateUiObject("List", &root);
  // The anchors span the parent's width at its bottom edge, so the size delta's 0 means full width
  // and its second number is the real height.
  list.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  list.SetPivot({0.5f, 0.0f});
  list.SetSizeDelta({0.0f, GameScreenTemplates::kListHeight});
  list.SetAnchoredPosition({0.0f, GameScreenTemplates::kListBottom});
  auto& scroll = list.GetGameObject().AddComponent<widgets::ScrollRect>();
  scroll.SetVertical(false);
  // A soft tray under the row, so the cards sit on something rather than on the sky.
  AddImage(Stretch("Tray", list, 0.0f), "panel").SetColor(Color(1.0f, 1.0f, 1.0f, 0.35f));
  RectTransform& viewport = Stretch("Viewport", list);
  // The image is fully transparent but takes touches; without it a drag that starts in a gap
  // between cards would have nothing to hit.
  AddImage(viewport, "", true).SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));  // takes the drags between buttons
  RectTransform& content = CreateUiObject("Content", &viewport);
  // The content is pinned to the viewport's left edge and spans its height. Its width starts at 0
  // and comes from the fitter below; with the pivot on the left, the row grows to the right.
  content.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  content.SetPivot({0.0f, 0.5f});
  content.SetSizeDelta({0.0f, 0.0f});
  content.SetAnchoredPosition({0.0f, 0.0f});
  auto& row = content.GetGameObject().AddComponent<widgets::HorizontalLayoutGroup>();
  row.SetSpacing(20.0f);
  row.SetPadding({36.0f, 36.0f, 20.0f, 20.0f});
  row.SetChildAlignment(Alignment::MiddleLeft);
  content.GetGameObject().AddComponent<widgets::ContentSizeFitter>().SetHorizontalFit(widgets::FitMode::PreferredSize);
  scroll.SetViewport(&viewport);
  scroll.SetContent(&content);
  // The fabric sits on the same object as the scroll view, which is how BuildGameScreen finds it
  // again. Its parent is the content, so new buttons join the laid-out row.
  auto& fabric = list.GetGameObject().AddComponent<GameButtonsFabric>();
  fabric.buttonTemplate = engine::GetTemplates().Find(gameplay::BuildButtonTemplates::kBuildButton);
  fabric.parent = &content;
  return scroll;
}

// The hint that tells how many details of another type a locked button waits for, over the row.
gameplay::HelpBoxView* BuildHelpBox(RectTransform& root) {
  // The box's lower edge lies 24 units above the top of the list.
  const float bottom = GameScreenTemplates::kListBottom + GameScreenTemplates::kListHeight + 24.0f;
  RectTransform& holder = Place("Help", root, {0.5f, 0.0f}, {0.5f, 0.0f}, {600.0f, 180.0f}, {0.0f, bottom});
  const engine::Template helpBox = engine::GetTemplates().Find(gameplay::BuildButtonTemplates::kHelpBox);
  // Without the template the holder stays empty and the view's helpBoxView is null.
  if (!helpBox) return nullptr;
  return &helpBox.Instantiate<gameplay::HelpBoxView>(&holder.GetTransform());
}

void BuildLocationButton(RectTransform& root, GameScreenWindowView& view) {
  const float bottom = GameScreenTemplates::kListBottom + GameScreenTemplates::kListHeight + 24.0f;
  // Anchor and pivot are both the lower right corner, so the button's right edge is 36 units in
  // from the screen's edge.
  RectTransform& button = Place("LocationButton", root, {1.0f, 0.0f}, {1.0f, 0.0f}, {156.0f, 156.0f}, {-36.0f, bottom});
  // Images ignore touches unless asked, so the button's own image has to take them.
  AddImage(button, "button_round", true);
  view.openLocationButton = &button.GetGameObject().AddComponent<widgets::Button>();
  AddImage(Place("Icon", button, {0.5f, 0.5f}, {96.0f, 96.0f}, {0.0f, 6.0f}), "icon_shelf");

  // The button covers 36 to 192 units from the right edge (36 + 156), so -204 leaves a gap of 12
  // between it and the arrow. The pivot is at half height and 78 is half of 156, which centres the
  // arrow on the button.
  RectTransform& arrow = Place("Arrow", root, {1.0f, 0.0f}, {1.0f, 0.5f}, {128.0f, 128.0f}, {-204.0f, bottom + 78.0f});
  AddImage(Place("Icon", arrow, {0.5f, 0.5f}, {128.0f, 128.0f}), "icon_arrow").SetColor(kHintYellow);
  // The arrow and the tap hint both start hidden; the view receives their objects, not just their
  // images, so a whole group can be switched at once.
  arrow.GetGameObject().SetActive(false);
  view.arrowImage = &arrow.GetGameObject();
}

void BuildTapScreenHint(RectTransform& root, GameScreenWindowView& view) {
  RectTransform& hint = Place("TapScreenTutorial", root, {0.5f, 0.52f}, {420.0f, 360.0f});
  RectTransform& ring = Place("Ring", hint, {0.5f, 0.5f}, {170.0f, 170.0f}, {-20.0f, 70.0f});
  AddImage(ring, "ring").SetColor(Color(1.0f, 1.0f, 1.0f, 0.8f));
  RectTransform& hand = Place("Hand", hint, {0.5f, 0.5f}, {200.0f, 200.0f}, {30.0f, -10.0f});
  AddImage(hand, "hand");
  // The caption is wider than the hint, 520 against 420, and being centred it reaches 50 units
  // past each side.
  RectTransform& caption = Place("Caption", hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {520.0f, 80.0f}, {0.0f, 0.0f});
  AddImage(caption, "hud_pill");
  AddText(Stretch("Text", caption), 40.0f, kDarkText).SetText("Tap to earn coins");
  hint.GetGameObject().SetActive(false);
  view.tapScreenTutorialObject = &hint.GetGameObject();
}

void BuildGameScreen(engine::GameObject& rootObject) {
  RectTransform& root = widgets::EnsureRect(rootObject);
  // Anchors at opposite corners with a size delta of 0 make the window fill its parent.
  root.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  root.SetSizeDelta({0.0f, 0.0f});
  auto& view = rootObject.AddComponent<GameScreenWindowView>();
  view.scrollRect = &BuildList(root);
  // The fabric is looked up through scrollRect, so the list must be built and stored first.
  view.buttonsFabric = view.scrollRect->GetComponent<GameButtonsFabric>();
  view.helpBoxView = BuildHelpBox(root);
  BuildLocationButton(root, view);
  BuildTapScreenHint(root, view);
}

}  // namespace

void GameScreenTemplates::Register() { engine::GetTemplates().Register(kGameScreenWindow, BuildGameScreen); }

}  // namespace game::ui
