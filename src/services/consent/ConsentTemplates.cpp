/*
 * Builds the consent screens in code: the first-run dialog, the privacy settings window, and the
 * root and canvas objects. Register stores one builder per template key, and a builder fills the
 * object it is handed. The two screen builders stack rows made by shared helpers on a popup panel
 * and store pointers to the finished widgets in the view component. Positions are offsets from the
 * anchor, with negative y going down from the top, so a change to one row's height means moving
 * the rows below it.
 */
#include "services/consent/ConsentTemplates.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/consent/ClickableLink.h"
#include "services/consent/ConsentLooks.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GdprInterfaceView.h"
#include "services/consent/GdprRoot.h"
#include "services/consent/PrivacySettingsWindowView.h"

// Sections: building blocks · the first-run dialog · the privacy settings window · Register

namespace game::services {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::widgets;
namespace build = platform::widgets::build;
using engine::Color;
using widgets::Alignment;
using widgets::RectTransform;

constexpr Color kDim{0.04f, 0.05f, 0.09f, 0.62f};
constexpr Color kDarkText{0.20f, 0.22f, 0.26f, 1.0f};
constexpr Color kGreyText{0.42f, 0.44f, 0.49f, 1.0f};
constexpr Color kLinkText{0.13f, 0.45f, 0.90f, 1.0f};
constexpr Color kRule{0.88f, 0.89f, 0.92f, 1.0f};
// 860 of content in a 960 panel leaves a margin of 50 on both sides.
constexpr float kPanelWidth = 960.0f;
constexpr float kContentWidth = 860.0f;
constexpr glm::vec2 kButtonSize{420.0f, 140.0f};
// With buttons 420 wide, 230 leaves a gap of 40 in the middle (230 - 210 = 20 on each side), and
// the outer edges at 440 stay inside the panel's half width of 480.
constexpr float kButtonX = 230.0f;  // two buttons side by side, this far from the middle
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// ---- building blocks -------------------------------------------------------------------------------------

// A glossy button with a white label over a soft shadow; grey while it is not interactable.
widgets::Button& GlossyButton(const char* name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                              const char* sprite, const char* text) {
  RectTransform& rect = build::Place(name, parent, anchor, kButtonSize, position);
  widgets::Image& image = build::AddImage(rect, sprite, true);
  auto& button = rect.GetGameObject().AddComponent<widgets::Button>();
  button.SetTargetGraphic(&image);
  auto& look = rect.GetGameObject().AddComponent<LockedButtonLook>();
  look.control = &button;
  look.image = &image;
  // The look puts this sprite back when the button becomes interactable again, so it must be the
  // one the image was built with.
  look.sprite = sprite;
  const std::string bold = std::string("<b>") + text + "</b>";
  // The shadow is the same text 4 units lower (y 4 against 8), added first so that the white label
  // is drawn over it.
  build::AddText(build::Place("Shadow", rect, kCentre, kButtonSize, {0, 4}), bold, 40, Color(0, 0, 0, 0.28f));
  build::AddText(build::Place("Text", rect, kCentre, kButtonSize, {0, 8}), bold, 40, Color::White());
  return button;
}

// A button that reads as a link: blue text, no picture (an invisible image takes the taps).
widgets::Button& TextButton(const char* name, engine::Transform& parent, glm::vec2 position, const char* text) {
  RectTransform& rect = build::Place(name, parent, {0.0f, 1.0f}, {640, 100}, position);
  build::AddImage(rect, "", Color(1, 1, 1, 0), true);
  build::AddText(build::Stretch("Text", rect), std::string("<b>") + text + "</b>", 32, kLinkText,
                 Alignment::MiddleLeft);
  return rect.GetGameObject().AddComponent<widgets::Button>();
}

// The sliding switch: a 200 x 100 track with its knob.
CustomToggle& Switch(engine::Transform& parent, glm::vec2 anchor, glm::vec2 position, bool on) {
  RectTransform& track = build::Place("Toggle", parent, anchor, {200, 100}, position);
  // The picture is picked from the same value as isOn below, so the switch is built with its look
  // and its state in agreement.
  widgets::Image& background = build::AddImage(track, on ? "toggle_on" : "toggle_off", true);
  // A knob of 84 in a track 100 high leaves 8 above and below.
  RectTransform& knob = build::Place("Knob", track, kCentre, {84, 84});
  widgets::Image& knobImage = build::AddImage(knob, "toggle_knob");
  auto& toggle = track.GetGameObject().AddComponent<CustomToggle>();
  toggle.rectTransform = &track;
  toggle.checkMark = &knobImage;
  toggle.background = &background;
  toggle.isOn = on;
  return toggle;
}

// A dimmed screen with a white panel that comes in like every popup.
RectTransform& Popup(engine::GameObject& root, glm::vec2 panelSize) {
  RectTransform& rect = widgets::EnsureRect(root);
  // Anchors in opposite corners and a size delta of zero make the root cover its whole parent,
  // whatever the parent's size.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  // The dim layer takes taps too, so controls behind the popup cannot be pressed. It is added
  // before the panel so that it lies beneath it.
  build::AddImage(build::Stretch("Dim", rect), "", kDim, true);
  RectTransform& panel = build::Place("Panel", rect, kCentre, panelSize);
  build::AddImage(panel, "panel", true);
  // On the panel and not on the root, so only the panel grows and fades in while the dim layer is
  // there at once.
  panel.GetGameObject().AddComponent<PopupAppear>();
  return panel;
}

// Makes an empty label for rich-text links; the caller keeps the returned label so that its text
// can be set later. The label has to be a raycast target with ClickableLink on the same object, or
// taps on its links would not reach the handler.
widgets::Text& LinkList(const char* name, engine::Transform& parent, glm::vec2 position, glm::vec2 size) {
  RectTransform& rect = build::Place(name, parent, kTop, size, position);
  widgets::Text& label = build::AddText(rect, "", 32, kLinkText, Alignment::UpperLeft);
  label.SetRaycastTarget(true);
  rect.GetGameObject().AddComponent<ClickableLink>().linkLabel = &label;
  return label;
}

// ---- the first-run dialog --------------------------------------------------------------------------------

struct Row {
  // Borrowed pointers: the widgets belong to the objects they were added to, and Row only carries
  // them to the view.
  CustomToggle* toggle;
  widgets::Text* text;
  widgets::Button* button;
};

// Builds one consent question with its text and switch on top and a link button below. The height
// of 240 is 140 for the text plus 100 for the button, so rows placed 240 apart meet edge to edge.
// Across, the text's 620 and the switch's 200 leave 40 free in the content width of 860.
Row DialogRow(const char* name, engine::Transform& parent, float y, bool on, const char* buttonText, bool rule) {
  RectTransform& row = build::Place(name, parent, kTop, {kContentWidth, 240}, {0, y});
  Row made{};
  made.text =
      &build::AddText(build::Place("Text", row, {0.0f, 1.0f}, {620, 140}), "", 32, kDarkText, Alignment::MiddleLeft);
  made.button = &TextButton("Button", row, {0, -140}, buttonText);
  made.toggle = &Switch(row, {1.0f, 1.0f}, {0, -20}, on);
  if (rule) build::AddImage(build::Place("Rule", row, kBottom, {kContentWidth, 3}), "", kRule);
  return made;
}

// Builds two pages that fill the same panel: the questions with their switches, and the partner
// lists. The view gets both page objects, so that it can show one and hide the other.
void BuildInterfaceView(engine::GameObject& root) {
  RectTransform& panel = Popup(root, {kPanelWidth, 1600});
  auto& view = root.AddComponent<GdprInterfaceView>();

  RectTransform& checkMarks = build::Stretch("CheckMarks", panel);
  view.checkMarks = &checkMarks.GetGameObject();
  view.welcomeText = &build::AddText(build::Place("Welcome", checkMarks, kTop, {kContentWidth, 250}, {0, -50}),
                                     "<b>Welcome to", 56, kDarkText);
  // The heights add up from the top: the welcome text ends at -300 (50 + 250), this text runs from
  // -310 to -540, and the three rows from -560 to -1280. The buttons reach 200 above the bottom of
  // the 1600 panel, to -1400, which leaves 120 free for taller content.
  view.explanationText = &build::AddText(build::Place("Explanation", checkMarks, kTop, {kContentWidth, 230}, {0, -310}),
                                         "", 32, kGreyText, Alignment::UpperCenter);
  // The two sharing switches are built on and the policy switch off, so the policy does not start
  // out as accepted. The last row has no rule because no row follows it.
  const Row ads = DialogRow("AdsRow", checkMarks, -560, true, "See our advertising partners", true);
  const Row analytics = DialogRow("AnalyticsRow", checkMarks, -800, true, "See our analytics partners", true);
  const Row policy = DialogRow("PolicyRow", checkMarks, -1040, false, "Read the privacy policy", false);
  view.shareAdvertisementData = ads.toggle;
  view.advertisementText = ads.text;
  view.openAdvertisementsPartners = ads.button;
  view.shareAnalyticsData = analytics.toggle;
  view.analyticsText = analytics.text;
  view.openAnalyticsPartners = analytics.button;
  view.acceptPrivacyPolicy = policy.toggle;
  view.privacyPolicyText = policy.text;
  view.openPrivacyPolicy = policy.button;
  view.learnMoreButton = &GlossyButton("LearnMore", checkMarks, kBottom, {-kButtonX, 60}, "button_blue", "Learn more");
  view.confirmButton = &GlossyButton("Confirm", checkMarks, kBottom, {kButtonX, 60}, "button_green", "Confirm");

  RectTransform& partners = build::Stretch("PartnersLinks", panel);
  view.partnersLinks = &partners.GetGameObject();
  build::AddText(build::Place("Title", partners, kTop, {kContentWidth, 110}, {0, -60}), "<b>Our partners", 56,
                 kDarkText);
  build::AddText(build::Place("AdsTitle", partners, kTop, {kContentWidth, 70}, {0, -210}), "<b>Advertising", 40,
                 kDarkText, Alignment::MiddleLeft);
  view.advertisementPartnersLinks = &LinkList("AdsLinks", partners, {0, -290}, {kContentWidth, 200});
  build::AddText(build::Place("AnalyticsTitle", partners, kTop, {kContentWidth, 70}, {0, -520}),
                 "<b>Analytics and support", 40, kDarkText, Alignment::MiddleLeft);
  // This list runs from -600 to -1200 and the top of the Back button is at -1400, so it can grow
  // by at most 200 before the two meet.
  view.analyticsAndSupportPartnersLinks = &LinkList("AnalyticsLinks", partners, {0, -600}, {kContentWidth, 600});
  view.closePartnersLinks = &GlossyButton("Back", partners, kBottom, {0, 60}, "button_blue", "Back");
  // The dialog opens on the questions; without this line both pages would be drawn over each
  // other.
  partners.GetGameObject().SetActive(false);
}

// ---- the privacy settings window -------------------------------------------------------------------------

CustomToggle& SettingsRow(const char* name, engine::Transform& parent, float y, const char* title, float linksHeight,
                          widgets::Text*& links) {
  // The title and switch take 130 and the links the rest, so a link height of 110 makes a row of
  // 240 and 250 makes one of 380.
  RectTransform& row = build::Place(name, parent, kTop, {kContentWidth, 130 + linksHeight}, {0, y});
  build::AddText(build::Place("Title", row, {0.0f, 1.0f}, {640, 120}), std::string("<b>") + title, 38, kDarkText,
                 Alignment::MiddleLeft);
  CustomToggle& toggle = Switch(row, {1.0f, 1.0f}, {0, -10}, true);
  // The label goes out through the reference parameter because the return value is already the
  // toggle.
  links = &LinkList("Links", row, {0, -130}, {kContentWidth, linksHeight});
  return toggle;
}

// Builds the settings page and, over it in the same panel, a confirmation page that starts hidden.
// The widgets of both pages go into one view.
void BuildPrivacySettingsWindowView(engine::GameObject& root) {
  RectTransform& panel = Popup(root, {kPanelWidth, 1320});
  auto& view = root.AddComponent<PrivacySettingsWindowView>();
  build::AddText(build::Place("Title", panel, kTop, {kContentWidth, 110}, {0, -60}), "<b>Privacy settings", 56,
                 kDarkText);
  build::AddText(build::Place("Intro", panel, kTop, {kContentWidth, 170}, {0, -180}),
                 "Choose what the game may share. In this build the advertising and analytics services are simulated: "
                 "what they record stays in the game's data folder on this computer.",
                 32, kGreyText, Alignment::UpperCenter);
  // SettingsRow fills these through its reference parameter, so they can be copied to the view
  // only after both rows are built.
  widgets::Text* adsLinks = nullptr;
  widgets::Text* analyticsLinks = nullptr;
  view.shareAdvertisementDataToggle = &SettingsRow("AdsRow", panel, -380, "Share advertising data", 110, adsLinks);
  // The first row ends at -620 (380 + 240), the rule lies at -640 and the second row runs from
  // -670 to -1050. The buttons' tops are at -1120 in this panel of 1320, so the links have 70 to
  // spare.
  build::AddImage(build::Place("Rule", panel, kTop, {kContentWidth, 3}, {0, -640}), "", kRule);
  view.shareAnalyticsAndSupportDataToggle =
      &SettingsRow("AnalyticsRow", panel, -670, "Share analytics and support data", 250, analyticsLinks);
  view.adsPartnersLinks = adsLinks;
  view.analyticsPartnersLinks = analyticsLinks;
  view.backToSettingsButton = &GlossyButton("Back", panel, kBottom, {-kButtonX, 60}, "button_blue", "Back");
  view.saveMyChoicesButton = &GlossyButton("Save", panel, kBottom, {kButtonX, 60}, "button_green", "Save my choices");

  RectTransform& confirmation = build::Stretch("Confirmation", panel);
  // The page has a panel picture of its own that takes taps, so it covers the choices and keeps
  // them from being pressed. It is added after them so that it lies on top.
  build::AddImage(confirmation, "panel", true);
  build::AddImage(build::Place("Icon", confirmation, kTop, {200, 200}, {0, -120}), "circle",
                  Color(1.0f, 0.58f, 0.16f, 1.0f));
  // Same anchor, size and offset as the circle, and added after it, so the mark sits in the middle
  // of the icon; move the two together.
  build::AddText(build::Place("Mark", confirmation, kTop, {200, 200}, {0, -120}), "<b>!", 120, Color::White());
  build::AddText(build::Place("Title", confirmation, kTop, {kContentWidth, 110}, {0, -360}), "<b>Are you sure?", 56,
                 kDarkText);
  build::AddText(build::Place("Text", confirmation, kTop, {kContentWidth, 360}, {0, -490}),
                 "You are turning sharing off. The game stays free to play, but its offers and rewards may be less "
                 "suited to you. You can turn sharing on again here at any time.",
                 34, kGreyText, Alignment::UpperCenter);
  // The settings page has a button object named Back as well, so a search by name must start from
  // the Confirmation object to find this one.
  view.backToChoicesButton = &GlossyButton("Back", confirmation, kBottom, {-kButtonX, 60}, "button_blue", "Back");
  view.confirmChangesButton = &GlossyButton("Confirm", confirmation, kBottom, {kButtonX, 60}, "button_red", "Confirm");
  view.confirmationScreen = &confirmation.GetGameObject();
  // Hidden after its parts are built; the view holds the object as confirmationScreen and can
  // bring it up through that.
  confirmation.GetGameObject().SetActive(false);
}

}  // namespace

// ---- Register --------------------------------------------------------------------------------------------

void ConsentTemplates::Register() {
  engine::Templates& templates = engine::GetTemplates();
  templates.Register(kRoot, [](engine::GameObject& root) { root.AddComponent<GdprRoot>(); });
  templates.Register(kCanvas, [](engine::GameObject& root) {
    // The canvas template contains no screen: the two views are templates of their own, and their
    // roots stretch to fill the parent they are placed under.
    widgets::EnsureRect(root);
    root.AddComponent<widgets::Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<widgets::CanvasScaler>();
  });
  templates.Register(kInterfaceView, BuildInterfaceView);
  templates.Register(kPrivacySettingsWindowView, BuildPrivacySettingsWindowView);
}

}  // namespace game::services
