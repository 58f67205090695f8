/*
 * Checks toggles, alone and in a group, and the change events of an input field. The toggles write
 * each change into the fixture's log, so the tests compare the exact order of events as well as
 * the final state. A toggle can be joined to a group in two ways, and the difference matters:
 * registered by hand it is switched off by the group but does not tell the group when it goes on,
 * while with SetGroup it does both.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class ToggleTest : public WidgetsTest {
 protected:
  struct Dots {
    ToggleGroup* group;
    // In index order, so toggles[i] is the one that logs with the number i.
    std::vector<Toggle*> toggles;
  };
  // `count` toggles under one group object; every change is logged as "<index>:<on|off>".
  Dots MakeDots(int count, bool setGroup) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& bar = MakeRect("Dots", canvas, {0, 0}, {500, 100});
    Dots dots{&bar.GetGameObject().AddComponent<ToggleGroup>(), {}};
    for (int i = 0; i < count; ++i) {
      // Dots are 80 wide and 100 apart, so they do not overlap and a tap at a centre hits one
      // toggle.
      Image& image = MakeImage("Dot" + std::to_string(i), bar, {-200 + 100 * i, 0}, {80, 80});
      Toggle& t = image.GetGameObject().AddComponent<Toggle>();
      // The index is captured by value because the loop variable is gone when the handler runs.
      t.onValueChanged.Add([this, i](bool on) { log.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
      if (setGroup)
        t.SetGroup(dots.group);
      else
        dots.group->RegisterToggle(t);
      dots.toggles.push_back(&t);
    }
    return dots;
  }
};

TEST_F(ToggleTest, NotifyToggleOnSwitchesTheOthersOffAndLeavesTheChosenOneAlone) {
  Dots dots = MakeDots(3, false);
  dots.toggles[0]->SetIsOn(true);
  // Both stay on, since toggles that are just registered do not report to the group.
  dots.toggles[2]->SetIsOn(true);
  log.clear();

  dots.group->NotifyToggleOn(*dots.toggles[1]);
  EXPECT_EQ(log, (Log{"0:off", "2:off"}));
  EXPECT_FALSE(dots.toggles[1]->IsOn()) << "the chosen toggle's own state is not changed";

  log.clear();
  dots.group->UnregisterToggle(*dots.toggles[0]);
  dots.toggles[0]->SetIsOn(true);
  // Nothing new is logged: toggle 2 is already off, and toggle 0 has left the group.
  dots.group->NotifyToggleOn(*dots.toggles[1]);
  EXPECT_EQ(log, (Log{"0:on"})) << "an unregistered toggle is out of the group's reach";
  // Naming a toggle that is not a member is an error, not a silent no-op.
  EXPECT_THROW(dots.group->NotifyToggleOn(*dots.toggles[0]), std::invalid_argument);

  dots.group->RegisterToggle(*dots.toggles[0]);
  dots.group->RegisterToggle(*dots.toggles[0]);
  EXPECT_EQ(dots.group->Toggles().size(), 3u) << "registering twice keeps one entry";
}

TEST_F(ToggleTest, SetIsOnNotifiesOnlyChanges) {
  Dots dots = MakeDots(1, false);
  Toggle& t = *dots.toggles[0];
  t.SetIsOn(true);
  t.SetIsOn(true);
  // Changes the state silently, so the SetIsOn(false) after it finds no change and logs nothing
  // either.
  t.SetIsOnWithoutNotify(false);
  t.SetIsOn(false);
  EXPECT_EQ(log, (Log{"0:on"}));
}

TEST_F(ToggleTest, AGroupSetOnTheTogglesKeepsExactlyOneOn) {
  Dots dots = MakeDots(3, true);
  Down(Centre(*dots.toggles[0]));
  Up(Centre(*dots.toggles[0]));
  Down(Centre(*dots.toggles[2]));
  Up(Centre(*dots.toggles[2]));
  // The old toggle is off before the new one reports on, so a handler of the new one does not find
  // two on.
  EXPECT_EQ(log, (Log{"0:on", "0:off", "2:on"}));

  log.clear();
  Down(Centre(*dots.toggles[2]));  // a click on the only toggle on cannot switch it off
  Up(Centre(*dots.toggles[2]));
  EXPECT_TRUE(dots.toggles[2]->IsOn());
  // The refused click still raises one event, with the unchanged state, unlike a SetIsOn that
  // changes nothing.
  EXPECT_EQ(log, (Log{"2:on"}));

  dots.group->SetAllowSwitchOff(true);
  log.clear();
  dots.toggles[2]->SetIsOn(false);
  EXPECT_EQ(log, (Log{"2:off"}));
  EXPECT_FALSE(dots.group->AnyTogglesOn());

  // A disabled toggle leaves its group.
  dots.toggles[1]->GetGameObject().SetActive(false);
  EXPECT_EQ(dots.group->Toggles().size(), 2u);
}

TEST_F(ToggleTest, TheCheckMarkShowsTheState) {
  Dots dots = MakeDots(1, false);
  Image& mark = MakeImage("Mark", dots.toggles[0]->GetTransform(), {0, 0}, {40, 40});
  dots.toggles[0]->SetCheckMark(&mark);
  // Attaching the mark applies the current state at once, without waiting for a change.
  EXPECT_EQ(mark.FadeAlpha(), 0.0f);
  dots.toggles[0]->SetIsOn(true);
  EXPECT_EQ(mark.FadeAlpha(), 1.0f);
}

TEST_F(ToggleTest, AnInputFieldReportsChangedText) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& field = MakeRect("Field", canvas, {0, 0}, {400, 80});
  InputField& input = field.GetGameObject().AddComponent<InputField>();
  Text& shown = MakeRect("Text", field, {0, 0}, {400, 80}).GetGameObject().AddComponent<Text>();
  input.SetTextComponent(&shown);
  input.onValueChanged.Add([this](std::string text) { log.push_back(text); });
  input.SetText("12<b>");
  input.SetText("12<b>");
  input.SetTextWithoutNotify("3");
  // The event carries the raw text; the repeated value and the silent write add no entry.
  EXPECT_EQ(log, (Log{"12<b>"}));
  EXPECT_EQ(input.GetText(), "3");
  input.SetText("a<b>");
  // The text component holds the escaped form, so the typed tag is not taken as markup, and
  // stripping it gives the input back.
  EXPECT_EQ(StripRichText(shown.GetText()), "a<b>") << "what was typed is shown as typed";
}

}  // namespace
}  // namespace widgetstest
