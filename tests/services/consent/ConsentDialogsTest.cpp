// The two consent screens, driven through UI automation: the first-run dialog's locks, panels, links
// and texts, the sliding switch, the partner lists as rich text, the age words, and the privacy settings
// window's ways to save or not.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"
#include "services/consent/ConsentTestWorld.h"
#include "services/consent/CustomToggle.h"
#include "services/consent/GdprLinksSettings.h"
#include "services/consent/OfflineCountryLimitations.h"

namespace {

using consenttest::V;
using game::services::CustomToggle;
using game::services::GdprLinksSettings;
using game::services::LinkContainer;
using platform::core::HttpResult;
using platform::core::UrlOpener;
using platform::widgets::Image;
using platform::widgets::RectTransform;
using widgetstest::Automation;

// Gives null both when nothing sits at the path and when the object there has no T. Tests that
// can't be sure of the path assert on the pointer before using it.
template <class T>
T* Get(const std::string& path) {
  platform::engine::GameObject* object = Automation::Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

// The screen point of the middle of the run that shows `shown` in a label.
std::optional<glm::vec2> RunCentre(const platform::widgets::Text& label, const std::string& shown) {
  const auto& rect = label.GetRectTransform();
  const auto corners = rect.GetScreenCorners();  // bottom-left, top-left, ...
  for (const auto& run : label.Layout().runs) {
    // A substring match, and the first run that contains the text wins, so the text asked for must
    // not occur in an earlier run.
    if (run.text.find(shown) == std::string::npos) continue;
    // Run offsets count downwards from the label's top-left corner while screen y grows upwards,
    // so x is added and y subtracted. With the corner at (100, 900), an offset of (20, 40), a
    // width of 60 and a line height of 30, the centre is (150, 845).
    return glm::vec2(corners[1].x + run.offset.x + run.width / 2, corners[1].y - run.offset.y - run.lineHeight / 2);
  }
  return std::nullopt;
}

// Adds a ready-made dialog launch to the consent world, and short readers for the widgets below
// the dialog's check marks. The privacy window tests derive from it for the same reason.
class ConsentDialogsTest : public consenttest::ConsentWorld {
 public:
  // Held by the fixture because the check stays pending for as long as the dialog is open, and
  // tests ask it later whether it has completed.
  std::optional<platform::tasks::Task<void>> check;

  // A first launch in a region that asks for the dialog from `minAge`.
  void ShowDialog(int minAge = 16) {
    // The answer has to be set before Launch, which creates a new fake client and applies the
    // answer to it at that moment.
    AnswerWith(HttpResult::Answer(200, R"({"dialogType": "gdpr", "minAge": )" + std::to_string(minAge) + "}"));
    Launch();
    check = Checker().CheckGdprPolicy();
    Frames(3);
    ASSERT_NE(Dialog(), nullptr);
  }
  std::string Path(const std::string& rest) const { return std::string(kCheckMarks) + "/" + rest; }
  // Dereferences the result of Get directly, so the path must name an existing button.
  bool Interactable(const std::string& path) { return Get<platform::widgets::Button>(path)->IsInteractable(); }
  std::string Sprite(const std::string& path) { return Get<platform::widgets::Image>(path)->Sprite(); }
};

TEST_F(ConsentDialogsTest, ThePolicySwitchLocksAndUnlocksConfirmAndLearnMore) {
  ShowDialog();
  const std::string confirm = Path("Confirm");
  const std::string learnMore = Path("LearnMore");
  EXPECT_FALSE(Interactable(confirm)) << "locked from the first frame";
  EXPECT_FALSE(Interactable(learnMore));
  EXPECT_EQ(Sprite(confirm), "button_grey");
  ASSERT_TRUE(Tap(Row("PolicyRow", "Toggle")));
  EXPECT_TRUE(Interactable(confirm));
  EXPECT_TRUE(Interactable(learnMore));
  // The flags are read straight after the tap, the sprites only after one more frame.
  Frames(1);
  EXPECT_EQ(Sprite(confirm), "button_green");
  EXPECT_EQ(Sprite(learnMore), "button_blue");
  ASSERT_TRUE(Tap(Row("PolicyRow", "Toggle")));
  EXPECT_FALSE(Interactable(confirm));
  EXPECT_FALSE(Interactable(learnMore));

  // A tap on a locked button still counts as a successful tap, because the button was hit. That it
  // had no effect shows only in the dialog still being there and the check still pending.
  ASSERT_TRUE(Tap(confirm));
  EXPECT_NE(Dialog(), nullptr) << "a locked confirm does nothing";
  EXPECT_FALSE(check->IsCompleted());
}

TEST_F(ConsentDialogsTest, TheDialogTakesTouchesBeforeTheScenesUiAndSurvivesASceneChange) {
  // The sorting order of 100 and a button covering the full 1080 x 1920 screen make the scene a
  // real competitor for the touch. The dialog has to lie above it.
  RectTransform& canvas = MakeCanvas("Canvas", 100);  // a scene's UI with a sorting order of its own
  int clicks = 0;
  MakeButton("Under", canvas, {0, 0}, {1080, 1920}, clicks);
  ShowDialog();
  Automation ui(runtime);
  // The corner lies outside the dialog's panel, so the hit path shows that the dimmed backdrop
  // itself catches the touch and keeps it from the button.
  const auto corner = ui.TapAt({10, 10});  // the scene's button is under the whole screen
  EXPECT_EQ(corner.hitPath, "GdprCanvas/GdprInterfaceView/Dim");
  EXPECT_EQ(clicks, 0);

  world.Scenes().Register("Other", [](platform::engine::SceneSetup&) {});
  world.Scenes().LoadScene("Other");
  Frames(2);
  EXPECT_EQ(Automation::Find("Canvas"), nullptr) << "the scene's UI went";
  ASSERT_NE(Dialog(), nullptr) << "the dialog stays";
  EXPECT_TRUE(Dialog()->IsPersistent());
  EXPECT_TRUE(Root().GetGameObject().IsPersistent());
  // Being present is not enough after the scene change: the switch and the confirm button must
  // still work and finish the check that was begun before it.
  ASSERT_TRUE(Tap(Row("PolicyRow", "Toggle")));
  ASSERT_TRUE(Tap(Path("Confirm")));
  Frames(2);
  EXPECT_TRUE(check->IsCompleted());
}

TEST_F(ConsentDialogsTest, ThePartnersPanelAndThePolicyPageOpenFromTheDialog) {
  ShowDialog();
  const std::string panel = "GdprCanvas/GdprInterfaceView/Panel";
  // Both rows lead to the same partners panel, which takes the place of the check marks until Back
  // swaps them again.
  for (const char* row : {"AdsRow", "AnalyticsRow"}) {
    ASSERT_TRUE(Tap(Row(row, "Button")));
    EXPECT_FALSE(Automation::Find(kCheckMarks)->ActiveSelf()) << row;
    EXPECT_TRUE(Automation::Find(panel + "/PartnersLinks")->ActiveSelf()) << row;
    ASSERT_TRUE(Tap(panel + "/PartnersLinks/Back"));
    EXPECT_TRUE(Automation::Find(kCheckMarks)->ActiveSelf()) << row;
    EXPECT_FALSE(Automation::Find(panel + "/PartnersLinks")->ActiveSelf()) << row;
  }
  // The policy row's own button works while the policy switch is still off, unlike LearnMore. Two
  // taps therefore leave one opened address here, and the second appears only once the switch is
  // on.
  ASSERT_TRUE(Tap(Row("PolicyRow", "Button")));
  ASSERT_TRUE(Tap(Path("LearnMore")));  // still locked
  EXPECT_EQ(UrlOpener::Opened(), V{"https://example.com/privacy"});
  ASSERT_TRUE(Tap(Row("PolicyRow", "Toggle")));
  ASSERT_TRUE(Tap(Path("LearnMore")));
  EXPECT_EQ(UrlOpener::Opened(), (V{"https://example.com/privacy", "https://example.com/privacy"}));

  // Each partner link opens its own address.
  ASSERT_TRUE(Tap(Row("AnalyticsRow", "Button")));
  const auto* links = Get<platform::widgets::Text>(panel + "/PartnersLinks/AnalyticsLinks");
  ASSERT_NE(links, nullptr);
  // Forgets the two policy pages opened above, so that the last comparison holds partner addresses
  // alone.
  UrlOpener::ClearOpened();
  Automation ui(runtime);
  for (const char* name : {"Metrics", "Backend"}) {
    const auto at = RunCentre(*links, name);
    ASSERT_TRUE(at) << name;
    ASSERT_TRUE(ui.TapAt(*at));
  }
  // The point 400 to the right of the Backend run still hits something, so the tap succeeds, but
  // it opens nothing: the list below stays at two addresses.
  ASSERT_TRUE(ui.TapAt(RunCentre(*links, "Backend").value() + glm::vec2(400, 0)));  // beside every link
  EXPECT_EQ(UrlOpener::Opened(), (V{"https://example.com/metrics", "https://example.com/backend"}));
}

TEST_F(ConsentDialogsTest, TheTextsNameTheGameAndTheAgeWordOfTheAnswer) {
  // Age 13 picks the second entry of the test's age words, so the result can't be mistaken for the
  // fallback to the first entry, "sixteen".
  ShowDialog(13);
  const auto* welcome = Get<platform::widgets::Text>(Path("Welcome"));
  const auto spans = platform::widgets::ParseRichText(welcome->GetText());
  ASSERT_FALSE(spans.empty());
  // The product name is the last span of the welcome text. Its size, colour and boldness come from
  // tags that are never closed, which the parser must apply up to the end of the text.
  const auto& name = spans.back();
  EXPECT_EQ(name.text, platform::core::AppInfo::ProductName()) << "the unclosed tags run to the end";
  EXPECT_EQ(name.size, 80.0f);
  ASSERT_TRUE(name.color.has_value());
  EXPECT_EQ(*name.color, platform::engine::Color32(0x4C, 0xD9, 0x64, 255));
  EXPECT_TRUE(name.bold);
  EXPECT_EQ(platform::widgets::StripRichText(welcome->GetText()),
            "Welcome to\n" + platform::core::AppInfo::ProductName());
  // The description holds the age placeholder twice, and both places must be filled.
  EXPECT_EQ(Get<platform::widgets::Text>(Row("PolicyRow", "Text"))->GetText(), "I am thirteen or older (thirteen+)");
  EXPECT_EQ(Get<platform::widgets::Text>(Path("Explanation"))->GetText(), "Explanation");
}

TEST(OfflineCountryLimitations, TheAgeWordIsTheMatchingEntrysOrTheFirsts) {
  game::services::OfflineCountryLimitations words;
  // The order matters, as the first entry is the fallback. Age 14 has no entry and gives
  // "sixteen"; 18 has one, but its word is empty, so it gives "sixteen" as well.
  words.AgeWords = {{16, "sixteen"}, {13, "thirteen"}, {18, ""}};
  words.CountyLimitations = {{"DE", 16}, {"US", 13}};
  struct Case {
    int age;
    const char* word;
  };
  for (const Case c :
       {Case{13, "thirteen"}, Case{14, "sixteen"}, Case{16, "sixteen"}, Case{18, "sixteen"}, Case{-5, "sixteen"}})
    EXPECT_EQ(words.GetWordFromAge(c.age), c.word) << c.age;
  EXPECT_EQ(words.GetMinAgeByRegion("US"), 13);
  // A region without an entry gives 0, not the age of the first entry.
  EXPECT_EQ(words.GetMinAgeByRegion("FR"), 0);

  // With no entries there is nothing to fall back on: the word is empty and an error is logged.
  // The capture must exist before the call to see it.
  platform::log::LogCapture log;
  const game::services::OfflineCountryLimitations empty;
  EXPECT_EQ(empty.GetWordFromAge(16), "");
  EXPECT_TRUE(log.Contains("no age words", platform::log::Level::Error));
}

TEST(GdprLinksSettings, PartnerListsBecomeOneEscapedLinkPerLine) {
  EXPECT_EQ(GdprLinksSettings::ConvertToText({}), "");
  const std::vector<LinkContainer> two = {{"Ad Network", "https://ads.example/a?x=1&y=2"},
                                          {"Metrics", "https://m.example/"}};
  // The ampersand in the address is escaped, and every entry ends in a space and a line break, the
  // last one included.
  EXPECT_EQ(GdprLinksSettings::ConvertToText(two),
            "<link=\"https://ads.example/a?x=1&amp;y=2\">Ad Network</link> \n"
            "<link=\"https://m.example/\">Metrics</link> \n");
  // A name or address with markup shows and opens exactly itself.
  const std::string odd = GdprLinksSettings::ConvertToText({{"<b>Bold</b> \"Co\"", "https://x.example/\"><b>"}});
  // Parsing the converted text must give back the raw name and address. Unescaped, the quote would
  // end the link's address early and the name's tags would turn the span bold.
  const auto spans = platform::widgets::ParseRichText(odd);
  ASSERT_GE(spans.size(), 1u);
  EXPECT_EQ(spans[0].text, "<b>Bold</b> \"Co\"");
  EXPECT_EQ(spans[0].link, "https://x.example/\"><b>");
  EXPECT_FALSE(spans[0].bold);
}

TEST_F(ConsentDialogsTest, TheSwitchAnnouncesItsFirstValueAndEverySetting) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& track = MakeRect("Track", canvas, {0, 0}, {200, 100});
  auto& background = track.GetGameObject().AddComponent<Image>();
  RectTransform& knob = MakeRect("Knob", track, {0, 10}, {84, 84});
  auto& knobImage = knob.GetGameObject().AddComponent<Image>();
  // Adding the component to an active object would let it start before its fields are set, so the
  // object is switched off first and on again once everything is wired.
  track.GetGameObject().SetActive(false);  // its designer-set fields come before it is enabled
  auto& toggle = track.GetGameObject().AddComponent<CustomToggle>();
  toggle.rectTransform = &track;
  toggle.checkMark = &knobImage;
  toggle.background = &background;
  toggle.isOn = true;
  V announced;
  // Subscribed before the object is activated, since the first value is announced at the start and
  // a later listener would miss it.
  toggle.onValueChanged.Add([&](bool on) { announced.push_back(on ? "on" : "off"); });
  track.GetGameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(announced, V{"on"}) << "its first value when it starts";
  // Only x follows the value, 50 for on and -50 for off on this track; the knob keeps its y of 10.
  EXPECT_EQ(knob.AnchoredPosition(), glm::vec2(50, 10));
  EXPECT_EQ(background.Sprite(), "toggle_on");
  // Listeners hear each call of SetIsOn, not each change, so they must cope with the same value
  // twice in a row.
  toggle.SetIsOn(true);
  EXPECT_EQ(announced, (V{"on", "on"})) << "also the value it had";
  Automation ui(runtime);
  ASSERT_TRUE(ui.Tap(track.GetGameObject()));
  EXPECT_EQ(announced, (V{"on", "on", "off"}));
  EXPECT_EQ(knob.AnchoredPosition(), glm::vec2(-50, 10));
  EXPECT_EQ(background.Sprite(), "toggle_off");
  toggle.SetInteractable(false);
  ASSERT_TRUE(ui.Tap(track.GetGameObject()));
  EXPECT_EQ(announced.size(), 3u) << "a locked switch ignores taps";
}

// ---- the privacy settings window -----------------------------------------------------------------------

class PrivacyWindowTest : public ConsentDialogsTest {
 public:
  const std::string window = "GdprCanvas/PrivacySettingsWindowView/Panel";
  std::optional<platform::tasks::Task<bool>> shown;
  V changes;

  // Starts the window's task and keeps it without waiting, because it completes only when the
  // window closes.
  void Open() {
    shown = Root().ShowPrivacySettings();
    Frames(2);
  }
  // Stores the state of a player who has confirmed before, then launches. The listeners are
  // attached after the launch to the new model, so the changes list holds what the window saves
  // and nothing from the start-up.
  void StartConfirmed(int ads, int analytics) {
    Prefs().SetInt("FirstRun", 1);
    Prefs().SetInt("DialogShown", 1);
    Prefs().SetInt("AcceptPrivacyPolicy", 1);
    Prefs().SetInt("ShareAdvertisementData", ads);
    Prefs().SetInt("ShareAnalyticsAndSupportData", analytics);
    Launch();
    auto& model = Root().Model();
    model.ShareAdvertisementDataChanged.Add([this](bool v) { changes.push_back(v ? "ads:true" : "ads:false"); });
    model.ShareAnalyticsDataChanged.Add(
        [this](bool v) { changes.push_back(v ? "analytics:true" : "analytics:false"); });
  }
  bool Toggle(const char* row) { return Get<CustomToggle>(window + "/" + row + "/Toggle")->IsOn(); }
  // Unlike the overload without arguments, this opens nothing: it tells whether a part of the
  // window is visible, which also requires its parents to be active.
  bool Open(const char* path) { return Automation::Find(window + "/" + path)->ActiveInHierarchy(); }
};

TEST_F(PrivacyWindowTest, EachWayOutSavesOrKeepsTheStoredChoices) {
  struct Case {
    const char* name;
    V taps;
    V changes;  // announced (and stored), in order
    bool closed;
    bool confirmationShown;
  };
  // Both choices are stored as on, so one tap on a row's toggle turns it off. Saving with ads off
  // stores nothing until the confirmation is confirmed, and then announces both values, the
  // unchanged one too.
  const Case cases[] = {
      {"both on: saved at once", {"Save"}, {"ads:true", "analytics:true"}, true, false},
      {"ads off: asks first", {"AdsRow/Toggle", "Save"}, {}, false, true},
      {"ads off, confirmed",
       {"AdsRow/Toggle", "Save", "Confirmation/Confirm"},
       {"ads:false", "analytics:true"},
       true,
       false},
      {"ads off, back to the choices", {"AdsRow/Toggle", "Save", "Confirmation/Back"}, {}, false, false},
      {"a switch moved, back to the settings", {"AnalyticsRow/Toggle", "Back"}, {}, true, false},
  };
  for (const auto& c : cases) {
    changes.clear();
    // Relaunching with both choices on undoes what the previous case stored, so the cases don't
    // depend on their order.
    StartConfirmed(1, 1);
    Open();
    for (const auto& tap : c.taps) ASSERT_TRUE(Tap(window + "/" + tap)) << c.name << ": " << tap;
    Frames(1);
    EXPECT_EQ(changes, c.changes) << c.name;
    EXPECT_EQ(shown->IsCompleted(), c.closed) << c.name;
    EXPECT_EQ(Automation::Find(window)->ActiveInHierarchy(), !c.closed) << c.name;
    // Inside a closed window the confirmation is never active in the hierarchy, so its state tells
    // something only while the window is open.
    if (!c.closed) {
      EXPECT_EQ(Open("Confirmation"), c.confirmationShown) << c.name;
    }
    // No announcement means the stored 1 stays. Otherwise the ads value comes first: "ads:false"
    // in the confirmed case expects a stored 0. No case saves analytics as off, hence the fixed 1
    // below.
    const bool adsStored = c.changes.empty() || c.changes[0] == "ads:true";
    EXPECT_EQ(Prefs().GetInt("ShareAdvertisementData"), adsStored ? 1 : 0) << c.name;
    EXPECT_EQ(Prefs().GetInt("ShareAnalyticsAndSupportData"), 1) << c.name;
  }
}

TEST_F(PrivacyWindowTest, TheWindowIsBuiltOnceAndReopensOnTheStoredChoices) {
  StartConfirmed(0, 1);
  Open();
  // Kept to compare addresses after reopening: the same pointer shows that the window was reused
  // and not built again.
  platform::engine::GameObject* first = Automation::Find(window);
  EXPECT_FALSE(Toggle("AdsRow"));
  EXPECT_TRUE(Toggle("AnalyticsRow"));
  EXPECT_NE(Get<platform::widgets::Text>(window + "/AdsRow/Links")->GetText().find("Ad Network"), std::string::npos);
  // Moves the switch away from its stored value and leaves through Back, so the reopened window
  // must read the stored choice again and not keep the switch as it was left.
  ASSERT_TRUE(Tap(window + "/AnalyticsRow/Toggle"));
  ASSERT_TRUE(Tap(window + "/Back"));
  Open();
  EXPECT_EQ(Automation::Find(window), first) << "the same window again";
  EXPECT_FALSE(Toggle("AdsRow"));
  EXPECT_TRUE(Toggle("AnalyticsRow")) << "closing without a save stored nothing";
  // The last sibling is drawn over the others; with three children that is index 2.
  EXPECT_EQ(first->GetTransform().GetSiblingIndex(), first->GetTransform().Parent()->ChildCount() - 1)
      << "drawn on top";
}

}  // namespace
