/*
 * Runs the widget tween helpers against real widgets and checks the value halfway and at the end.
 * A table pairs a start function, which builds a fresh widget and starts its tween, with a reader
 * that gives the moved value as a vec4. One loop can then treat position, alpha, colour and scroll
 * alike: start, set a linear ease, step, read, step, read. A second test destroys the widget under
 * a running tween and checks that the tween ends without completing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenFixture.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

namespace tweentest {
namespace {

using platform::engine::Color;
using namespace platform::widgets;
using WidgetTweensTest = TweenTest;

// A tween on a fresh widget and how to read what it moves (up to four numbers).
struct Started {
  // Kept so that the loop can still change the ease after the start and ask at the end whether the
  // tween is done.
  Tweener tween;
  // Captures a reference to the widget, not to the start function's local name for it, so it stays
  // usable for as long as the widget exists.
  std::function<glm::vec4()> read;
};

// All four numbers are compared, so a reader fills the ones it does not use with 0 and the
// expected vectors do the same.
struct WidgetCase {
  const char* name;
  std::function<Started()> start;
  glm::vec4 half;
  glm::vec4 end;
};

// A vertical list: a 100 x 100 viewport over 100 x 300 of content, shown from the bottom.
ScrollRect& MakeScrollView() {
  // The position is set last because it is a fraction of the scroll travel, here 300 - 100 = 200
  // units, which depends on both sizes and on the content.
  RectTransform& view = CreateUiObject("Scroll", nullptr);
  view.SetSizeDelta({100.0f, 100.0f});
  auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  RectTransform& content = CreateUiObject("Content", &view);
  content.SetSizeDelta({100.0f, 300.0f});
  scroll.SetContent(&content);
  scroll.SetHorizontal(false);
  scroll.SetVerticalNormalizedPosition(0.0f);
  return scroll;
}

TEST_F(WidgetTweensTest, EachKindMovesItsOwnValue) {
  const WidgetCase cases[] = {
      {"anchored position",
       [] {
         RectTransform& r = CreateUiObject("Panel", nullptr);
         r.SetAnchoredPosition({10.0f, 20.0f});
         // Halfway, x is 10 + 20 / 2 = 20 and y is 20 - 40 / 2 = 0.
         return Started{AnchorPos(r, {30.0f, -20.0f}, 1.0f), [&r] { return glm::vec4(r.AnchoredPosition(), 0, 0); }};
       },
       {20.0f, 0.0f, 0.0f, 0.0f},
       {30.0f, -20.0f, 0.0f, 0.0f}},
      {"anchored x",
       [] {
         RectTransform& r = CreateUiObject("Panel", nullptr);
         r.SetAnchoredPosition({10.0f, 20.0f});
         // The reader returns both axes, so the expected y of 20 shows that the x tween leaves y
         // alone.
         return Started{AnchorPosX(r, -10.0f, 1.0f), [&r] { return glm::vec4(r.AnchoredPosition(), 0, 0); }};
       },
       {0.0f, 20.0f, 0.0f, 0.0f},
       {-10.0f, 20.0f, 0.0f, 0.0f}},
      {"canvas group alpha",
       [] {
         auto& g = CreateUiObject("Box", nullptr).GetGameObject().AddComponent<CanvasGroup>();
         g.SetAlpha(0.0f);
         return Started{Fade(g, 1.0f, 1.0f), [&g] { return glm::vec4(g.Alpha(), 0, 0, 0); }};
       },
       {0.5f, 0.0f, 0.0f, 0.0f},
       {1.0f, 0.0f, 0.0f, 0.0f}},
      {"image colour",
       [] {
         auto& image = CreateUiObject("Icon", nullptr).GetGameObject().AddComponent<Image>();
         image.SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
         // The alpha moves along with the other channels: halfway, green is 1 - 0.5 / 2 = 0.75 and
         // alpha is 0.5.
         return Started{ColorTo(image, Color(0.0f, 0.5f, 1.0f, 1.0f), 1.0f), [&image] {
                          const Color c = image.GetColor();
                          return glm::vec4(c.r, c.g, c.b, c.a);
                        }};
       },
       {0.5f, 0.75f, 1.0f, 0.5f},
       {0.0f, 0.5f, 1.0f, 1.0f}},
      {"vertical scroll position",
       [] {
         ScrollRect& s = MakeScrollView();
         return Started{VerticalNormalizedPos(s, 1.0f, 1.0f),
                        [&s] { return glm::vec4(s.VerticalNormalizedPosition(), 0, 0, 0); }};
       },
       {0.5f, 0.0f, 0.0f, 0.0f},
       {1.0f, 0.0f, 0.0f, 0.0f}},
      {"scroll position",
       [] {
         ScrollRect& s = MakeScrollView();
         return Started{NormalizedPos(s, {0.0f, 0.5f}, 1.0f), [&s] { return glm::vec4(s.NormalizedPosition(), 0, 0); }};
       },
       // Content no wider than the view reads 0 across.
       {0.0f, 0.25f, 0.0f, 0.0f},
       {0.0f, 0.5f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    Started started = c.start();
    // Nothing has moved yet, so the ease can still be set; with a linear one, half the time is
    // half the change.
    started.tween.SetEase(Ease::Linear);
    // Two steps of 0.25 s reach the middle of the 1-s tween.
    Step(2);
    const glm::vec4 half = started.read();
    Step(2);
    const glm::vec4 end = started.read();
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(half[i], c.half[i], 1e-3f) << c.name << " half [" << i << "]";
      EXPECT_NEAR(end[i], c.end[i], 1e-3f) << c.name << " end [" << i << "]";
    }
    EXPECT_FALSE(started.tween.IsActive()) << c.name;
  }
}

TEST_F(WidgetTweensTest, FadeOfADestroyedGroupStopsSilently) {
  auto& group = CreateUiObject("Box", nullptr).GetGameObject().AddComponent<CanvasGroup>();
  bool completed = false;
  Tweener fade = Fade(group, 0.0f, 1.0f).OnComplete([&] { completed = true; });
  // Destroys the component under the tween while its object stays. The six frames outlast the 1-s
  // tween, so a tween that ran on regardless would have completed by then.
  platform::engine::Destroy(&group);
  Frame(6);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace tweentest
