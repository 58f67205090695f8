/*
 * Checks a pager that lays pages side by side in a ScrollRect's content, snaps to a page after a
 * drag and reports page changes. MakePager has to run before pager or content is used, as both
 * start out null. Drag then plays a whole gesture, and the tests read the page, the content
 * position and the recorded changes.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class HorizontalPagerTest : public WidgetsTest {
 protected:
  HorizontalPager* pager = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> changes;

  // A 600 x 400 pager (screen x 240..840) with three pages made elsewhere and added.
  void MakePager(int pages = 3) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& root = MakeRect("Pager", canvas, {0, 0}, {600, 400});
    root.GetGameObject().AddComponent<Image>();
    ScrollRect& scroll = root.GetGameObject().AddComponent<ScrollRect>();
    content = &CreateUiObject("Content", &root);
    scroll.SetContent(content);
    pager = &root.GetGameObject().AddComponent<HorizontalPager>();
    pager->onPageChanged.Add([this](int page) { changes.push_back(page); });
    for (int i = 0; i < pages; ++i) {
      // The pages start out elsewhere under the canvas at 50 x 50, so their later place and size
      // come from the pager.
      Image& page = MakeImage("Page" + std::to_string(i), canvas, {300, -700}, {50, 50});
      pager->AddChild(page.GetGameObject());
    }
    Frames(1);
  }
  void Drag(float dx, float stepPerFrame, int stillFrames) {
    glm::vec2 p{540, 960};
    Down(p);
    // The division truncates: -400 at 30 per step gives 13 moves, 390 px in total.
    const int steps = static_cast<int>(std::abs(dx) / stepPerFrame);
    for (int i = 0; i < steps; ++i) MoveTo(p += glm::vec2(dx > 0 ? stepPerFrame : -stepPerFrame, 0));
    // Frames with the finger at rest make the release slow; with none, the drag ends at swipe
    // speed. The 90 frames after the release let the snap settle.
    Frames(stillFrames);
    Up(p);
    Frames(90);
  }
};

TEST_F(HorizontalPagerTest, PagesAreLaidOutSideBySideAtTheViewportSize) {
  MakePager();
  ASSERT_EQ(pager->PageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const RectTransform& page = *AsRect(content->GetChild(i));
    EXPECT_EQ(page.ScreenRect(), (Rect{240.0f + 600.0f * i, 760, 600, 400})) << i;
  }
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(HorizontalPagerTest, ADragSnapsToTheNearestPageAndAQuickSwipeTurnsOne) {
  MakePager();
  Drag(-350, 5, 10);  // slowly, past the middle
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_NEAR(content->AnchoredPosition().x, -600.0f, 0.01f);
  Drag(-200, 5, 10);  // slowly, not past the middle: back to the same page
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_NEAR(content->AnchoredPosition().x, -600.0f, 0.01f);
  // Four moves of 30 px stay far short of the 300 px middle, so it is the speed that turns the
  // page.
  Drag(-120, 30, 0);  // a quick swipe
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_NEAR(content->AnchoredPosition().x, -1200.0f, 0.01f);
  Drag(-400, 30, 0);  // past the last page: it stays there
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(HorizontalPagerTest, DragsForwardedFromACellTurnThePageToo) {
  MakePager();
  ScrollRect* scroll = pager->GetComponent<ScrollRect>();
  GameObject& firstPage = content->GetChild(0).GetGameObject();
  Image& cell = MakeImage("Cell", firstPage.GetTransform(), {0, 0}, {300, 300});
  cell.GetGameObject().AddComponent<Recorder>(log, "cell").forwardDragsTo = scroll;
  Drag(-120, 30, 0);
  EXPECT_EQ(pager->CurrentPage(), 1);
  EXPECT_EQ(log.front(), "cell:down");
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(HorizontalPagerTest, RemoveAllChildrenHandsThePagesBack) {
  MakePager();
  Drag(-120, 30, 0);
  const std::vector<GameObject*> removed = pager->RemoveAllChildren();
  ASSERT_EQ(removed.size(), 3u);
  EXPECT_EQ(removed[0]->GetName(), "Page0");
  EXPECT_EQ(removed[0]->GetTransform().Parent(), nullptr);
  EXPECT_EQ(pager->PageCount(), 0);
  // Page 1 was current before the removal, so a fall back to page 0 would show up as an extra
  // entry during these frames.
  Frames(30);
  EXPECT_EQ(changes, (std::vector<int>{1})) << "no notification without pages";
}

}  // namespace
}  // namespace widgetstest
