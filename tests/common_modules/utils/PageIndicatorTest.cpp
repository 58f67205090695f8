/*
 * Checks how PageIndicator adds, selects and clears page dots, each dot being a Toggle made from a
 * template. The fixture puts the indicator and a ToggleGroup on one object, and Watch records
 * every dot's notifications so that tests can compare exact sequences. Clearing keeps the dots for
 * reuse, so the number of pages and the number of dots have to be checked separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_modules/utils/PageIndicator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "support/SceneWorld.h"

namespace {

using game::common_modules::utils::PageIndicator;
using namespace platform::engine;
using platform::widgets::Toggle;
using platform::widgets::ToggleGroup;

// Holds an indicator with a group and a dot template; no pages exist until a test adds them.
class PageIndicatorTest : public ::testing::Test, protected testsupport::SceneWorld {
 protected:
  std::vector<std::string> changes;  // "<dot>:<on|off>" of every dot notification
  PageIndicator* indicator = nullptr;
  ToggleGroup* group = nullptr;

  void SetUp() override {
    world.GetTemplates().Register("Dot", [](GameObject& root) {
      platform::widgets::EnsureRect(root);
      root.AddComponent<platform::widgets::Image>();
      root.AddComponent<Toggle>();
    });
    GameObject& bar = platform::widgets::CreateUiObject("Dots", nullptr).GetGameObject();
    group = &bar.AddComponent<ToggleGroup>();
    indicator = &bar.AddComponent<PageIndicator>();
    indicator->pageIndicatorTemplate = world.GetTemplates().Find("Dot");
  }

  std::vector<Toggle*> Dots() const { return indicator->Indicators(); }
  // Call it after adding pages. It resumes at watched_, so calling it again listens to new dots
  // only and does not record older ones twice.
  void Watch() {
    std::vector<Toggle*> dots = Dots();
    for (std::size_t i = watched_; i < dots.size(); ++i)
      dots[i]->onValueChanged.Add([this, i](bool on) { changes.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
    watched_ = dots.size();
  }

 private:
  std::size_t watched_ = 0;
};

TEST_F(PageIndicatorTest, ClearHidesTheDotsAndLaterPagesReuseThemInOrder) {
  for (int i = 0; i < 3; ++i) indicator->AddPage();
  EXPECT_EQ(indicator->Count(), 3);
  ASSERT_EQ(Dots().size(), 3u);
  // The group must list the same dots in the same order as the indicator.
  EXPECT_EQ(group->Toggles(), Dots());
  indicator->SelectPage(2);

  // Clearing with page 2 selected shows that the selection returns to 0 and that the lit dot is
  // switched off as well as hidden.
  indicator->Clear();
  EXPECT_EQ(indicator->Count(), 0);
  EXPECT_EQ(indicator->SelectedPage(), 0);
  EXPECT_TRUE(group->Toggles().empty());
  for (Toggle* dot : Dots()) {
    EXPECT_FALSE(dot->IsOn());
    EXPECT_FALSE(dot->GetGameObject().ActiveSelf());
  }

  indicator->AddPage();
  indicator->AddPage();
  // Three dots exist from before and two pages were added, so the size stays 3 while Count is 2.
  const std::vector<Toggle*> dots = Dots();
  ASSERT_EQ(dots.size(), 3u) << "no new dot while old ones are free";
  EXPECT_EQ(indicator->Count(), 2);
  EXPECT_TRUE(dots[0]->GetGameObject().ActiveSelf());
  EXPECT_TRUE(dots[1]->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dots[2]->GetGameObject().ActiveSelf()) << "the third dot stays hidden";
  EXPECT_FALSE(group->Contains(*dots[2])) << "and outside the group";
  EXPECT_EQ(&dots[0]->GetTransform().Parent()->GetGameObject(), &indicator->GetGameObject());
}

TEST_F(PageIndicatorTest, SelectPageLightsOneDotAndIgnoresPagesThatAreNotThere) {
  for (int i = 0; i < 3; ++i) indicator->AddPage();
  Watch();
  indicator->SelectPage(1);
  EXPECT_EQ(indicator->SelectedPage(), 1);
  // An exact match: selecting the first page here notifies no other dot.
  EXPECT_EQ(changes, (std::vector<std::string>{"1:on"}));

  changes.clear();
  indicator->SelectPage(2);
  // The old dot goes off before the new one comes on, and each is notified once.
  EXPECT_EQ(changes, (std::vector<std::string>{"1:off", "2:on"}));
  std::vector<Toggle*> on;
  for (Toggle* dot : Dots())
    if (dot->IsOn()) on.push_back(dot);
  EXPECT_EQ(on, std::vector<Toggle*>{Dots()[2]});

  changes.clear();
  // With three pages the valid range is 0 to 2, so 3 is the first index past the end. A rejected
  // page must neither move the selection nor notify a dot.
  for (int page : {3, -1, 1000}) indicator->SelectPage(page);
  EXPECT_EQ(indicator->SelectedPage(), 2);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PageIndicatorTest, WithoutATemplateOrGroupNothingBreaks) {
  // With an empty template there is nothing to make a dot from, so the page is not counted.
  indicator->pageIndicatorTemplate = Template();
  indicator->AddPage();
  EXPECT_EQ(indicator->Count(), 0);

  // This object has no ToggleGroup, yet counting, selecting and clearing must work the same.
  GameObject& bare = platform::widgets::CreateUiObject("Bare", nullptr).GetGameObject();
  auto& loose = bare.AddComponent<PageIndicator>();
  loose.pageIndicatorTemplate = world.GetTemplates().Find("Dot");
  loose.AddPage();
  loose.AddPage();
  loose.SelectPage(1);
  EXPECT_EQ(loose.Count(), 2);
  EXPECT_EQ(loose.SelectedPage(), 1);
  loose.Clear();
  EXPECT_EQ(loose.Count(), 0);
}

}  // namespace
