/*
 * Checks where layout groups put their children and which sizes the groups and content size
 * fitters give. The tests add a group and items to a panel with a known top-left corner, run a
 * frame or a forced canvas update to apply the layout, then compare corners and sizes. After a
 * change the layout has to run again before positions are read. Screen y points up, so going down
 * a column lowers y.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class LayoutGroupTest : public WidgetsTest {
 protected:
  // A 600 x 1000 panel whose top-left corner is at screen (240, 1460).
  RectTransform& MakePanel() {
    RectTransform& canvas = MakeCanvas();
    return MakeRect("Panel", canvas, {0, 0}, {600, 1000});
  }
  // Index 1 of the world corners is the top left; the conversion keeps only x and y.
  static glm::vec2 TopLeft(const RectTransform& rt) { return glm::vec2(rt.GetWorldCorners()[1]); }
  static std::vector<glm::vec2> TopLefts(const std::vector<RectTransform*>& items) {
    std::vector<glm::vec2> out;
    for (const RectTransform* rt : items) out.push_back(TopLeft(*rt));
    return out;
  }
  static std::vector<RectTransform*> Items(RectTransform& parent, const std::vector<glm::vec2>& sizes) {
    std::vector<RectTransform*> items;
    for (std::size_t i = 0; i < sizes.size(); ++i)
      items.push_back(&MakeRect("Item" + std::to_string(i), parent, {0, 0}, sizes[i]));
    return items;
  }
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksActiveChildrenBySiblingOrder) {
  RectTransform& panel = MakePanel();
  auto& group = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetPadding({10, 20, 30, 40});
  group.SetSpacing(5);
  const std::vector<RectTransform*> items = Items(panel, {{100, 50}, {200, 60}, {300, 70}});
  Frames(1);
  // Padding is read as left, right, top, bottom: x = 240 + 10, and the first y = 1460 - 30 = 1430.
  // The next item starts below the previous height plus spacing: 1430 - 50 - 5 = 1375, then 1375 -
  // 60 - 5 = 1310.
  EXPECT_EQ(TopLefts(items), (std::vector<glm::vec2>{{250, 1430}, {250, 1375}, {250, 1310}}));

  // The first item moves behind the others (as finished buttons do); an inactive item leaves a gap
  // for nobody.
  items[0]->SetAsLastSibling();
  items[1]->GetGameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(TopLeft(*items[2]), glm::vec2(250, 1430));
  EXPECT_EQ(TopLeft(*items[0]), glm::vec2(250, 1355));
  // Across the stack the widest active child counts, 300; along it the active heights and one gap
  // add up. The inactive item adds neither height nor spacing.
  EXPECT_EQ(group.PreferredSize(), glm::vec2(10 + 20 + 300, 30 + 40 + 70 + 5 + 50));
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheBlockInThePaddedRectangle) {
  struct Case {
    Alignment alignment;
    glm::vec2 firstTopLeft;
  };
  // Two 100 x 100 items in a row with spacing 10: a block of 210 x 100 in 600 x 1000.
  const std::vector<Case> cases = {
      {Alignment::UpperLeft, {240, 1460}},
      {Alignment::UpperCenter, {240 + 195, 1460}},
      {Alignment::UpperRight, {240 + 390, 1460}},
      {Alignment::MiddleLeft, {240, 1460 - 450}},
      {Alignment::MiddleCenter, {240 + 195, 1460 - 450}},
      {Alignment::LowerRight, {240 + 390, 1460 - 900}},
  };
  RectTransform& panel = MakePanel();
  auto& group = panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(10);
  const std::vector<RectTransform*> items = Items(panel, {{100, 100}, {100, 100}});
  // The free space is 600 - 210 = 390 across and 1000 - 100 = 900 down; centre and middle take
  // half of it, 195 and 450, right and lower the whole.
  for (const Case& c : cases) {
    group.SetChildAlignment(c.alignment);
    Frames(1);
    EXPECT_EQ(TopLeft(*items[0]), c.firstTopLeft) << static_cast<int>(c.alignment);
    EXPECT_EQ(TopLeft(*items[1]), c.firstTopLeft + glm::vec2(110, 0)) << static_cast<int>(c.alignment);
  }
}

TEST_F(LayoutGroupTest, ControlledChildSizesTakePreferredSizesOrExpand) {
  RectTransform& panel = MakePanel();
  auto& group = panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetPadding({0, 0, 0, 0});
  group.SetSpacing(0);
  group.SetChildControlWidth(true);
  group.SetChildControlHeight(true);
  group.SetChildForceExpandHeight(true);
  RectTransform& label = MakeRect("Label", panel, {0, 0}, {10, 10});
  Text& text = label.GetGameObject().AddComponent<Text>();
  text.SetText("abcd");  // 4 x 0.55 x 36 wide with the fixed metrics
  text.SetFontSize(36);
  RectTransform& box = MakeRect("Box", panel, {0, 0}, {120, 30});
  Frames(1);
  EXPECT_NEAR(label.Size().x, 4 * 0.55f * 36, 1e-3f);
  EXPECT_EQ(label.Size().y, 1000.0f);
  EXPECT_EQ(box.Size(), glm::vec2(120, 1000));

  group.SetChildForceExpandWidth(true);
  Frames(1);
  // The spare width is shared equally and not by preferred size: 600 - 79.2 - 120 = 400.8, so each
  // child gains 200.4 and the row is filled.
  const float share = (600.0f - 4 * 0.55f * 36 - 120) / 2;
  EXPECT_NEAR(label.Size().x, 4 * 0.55f * 36 + share, 1e-3f);
  EXPECT_NEAR(box.Size().x, 120 + share, 1e-3f);
}

TEST_F(LayoutGroupTest, AContentSizeFitterGivesTheContentItsHeightInOnePass) {
  RectTransform& panel = MakePanel();
  RectTransform& content = CreateUiObject("Content", &panel);
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 0});
  auto& group = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(10);
  group.SetPadding({0, 0, 20, 20});
  content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  // An item that fits its own height to a two-line text.
  RectTransform& item = MakeRect("Item", content, {0, 0}, {600, 10});
  Text& text = item.GetGameObject().AddComponent<Text>();
  text.SetText("one\ntwo");
  text.SetFontSize(50);
  item.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  MakeRect("Other", content, {0, 0}, {600, 300});

  // One update has to settle a chain: the text sets the item's height, that height feeds the
  // group's preferred size, and the content's fitter takes the result. Using the item's starting
  // height of 10 would give 360 instead of 470.
  Canvas::ForceUpdateCanvases();
  const float textHeight = 2 * 1.2f * 50;
  EXPECT_NEAR(item.Size().y, textHeight, 1e-3f);
  EXPECT_NEAR(content.Size().y, 20 + textHeight + 10 + 300 + 20, 1e-3f);
  EXPECT_EQ(content.Size().x, 600.0f);
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromTheTopLeft) {
  RectTransform& panel = MakePanel();
  auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 80});
  grid.SetSpacing({10, 20});
  const std::vector<RectTransform*> items = Items(panel, std::vector<glm::vec2>(7, {5, 5}));
  struct Case {
    GridConstraint constraint;
    int count;
    int expectedColumns;
  };
  // Seven items in 2 rows need 4 columns, rounded up from 3.5. Flexible fits as many as the 600 px
  // allow: 5 cells take 5 x 100 + 4 x 10 = 540, a sixth would need 650.
  for (const Case c : {Case{GridConstraint::FixedColumnCount, 3, 3}, Case{GridConstraint::FixedRowCount, 2, 4},
                       Case{GridConstraint::Flexible, 0, 5}}) {
    grid.SetConstraint(c.constraint);
    grid.SetConstraintCount(c.count);
    Frames(1);
    ASSERT_EQ(grid.ColumnCount(7), c.expectedColumns);
    for (int i = 0; i < 7; ++i) {
      const int col = i % c.expectedColumns, row = i / c.expectedColumns;
      // A step is cell plus spacing, 110 across and 100 down: with 4 columns, item 5 is in column
      // 1 of row 1, at {350, 1360}.
      EXPECT_EQ(TopLeft(*items[i]), glm::vec2(240 + col * 110, 1460 - row * 100)) << i;
      EXPECT_EQ(items[i]->Size(), glm::vec2(100, 80));
    }
  }
}

}  // namespace
}  // namespace widgetstest
