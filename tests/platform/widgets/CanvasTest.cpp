/*
 * Checks how a canvas maps its units to screen pixels. The first test feeds the scale formula
 * directly. The others build a canvas, let a frame apply the scaler or layout, and compare world
 * positions and screen rectangles, including those below a nested canvas whose origin is the
 * screen's centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class CanvasTest : public WidgetsTest {};

TEST(CanvasScaler, ScaleInterpolatesTheLogarithmsOfWidthAndHeight) {
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  // Match 0 follows the width and 1 the height; between them the result is a weighted geometric
  // mean. For 1536 x 2048 at 0.5 the ratios 1.4222 and 1.0667 give about 1.2317, where a plain
  // average would give 1.2444. A zero width has no logarithm, so the scale falls back to 1.
  const std::vector<Case> cases = {
      {{1080, 1920}, 0.0f, 1.0f},
      {{1080, 1920}, 1.0f, 1.0f},
      {{540, 960}, 0.3f, 0.5f},
      {{1080, 2340}, 0.0f, 1.0f},
      {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},
      {{1536, 2048}, 0.0f, 1536.0f / 1080.0f},
      {{1536, 2048}, 1.0f, 2048.0f / 1920.0f},
      {{1536, 2048}, 0.5f, std::sqrt((1536.0f / 1080.0f) * (2048.0f / 1920.0f))},
      {{0, 1920}, 0.5f, 1.0f},  // a degenerate screen
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CanvasScaler::ComputeScale(c.screen, {1080, 1920}, c.match), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " m=" << c.match;
}

TEST_F(CanvasTest, TheCanvasCoversTheScreenAndItsWorldIsScreenPixels) {
  input().SetScreenSize(540, 1170);
  RectTransform& canvas = MakeCanvas();
  CanvasScaler& scaler = *canvas.GetGameObject().GetComponent<CanvasScaler>();
  RectTransform& corner = MakeRect("Corner", canvas, {0, 0}, {100, 100}, {1, 1});
  // With anchor and pivot both at the top right, its position is the canvas corner itself at any
  // scale.
  corner.SetPivot({1, 1});

  for (const float match : {0.0f, 1.0f}) {  // the match may change at run time
    scaler.SetMatchWidthOrHeight(match);
    // The new match takes effect when a frame runs.
    Frames(1);
    // Match 0 gives 540 / 1080 = 0.5 and a canvas of 1080 x 2340; match 1 gives 1170 / 1920 =
    // 0.609 and about 886 x 1920.
    const float scale = CanvasScaler::ComputeScale({540, 1170}, {1080, 1920}, match);
    EXPECT_NEAR(canvas.Size().x * scale, 540.0f, 1e-3f);
    EXPECT_NEAR(canvas.Size().y * scale, 1170.0f, 1e-3f);
    // The top-right child's world position is the screen's top-right pixel.
    EXPECT_NEAR(corner.Position().x, 540.0f, 1e-3f);
    EXPECT_NEAR(corner.Position().y, 1170.0f, 1e-3f);
    EXPECT_NEAR(corner.ScreenRect().width, 100.0f * scale, 1e-3f);
  }
  EXPECT_EQ(canvas.GetGameObject().GetComponent<Canvas>()->PixelRect(), (Rect{0, 0, 540, 1170}));
}

TEST_F(CanvasTest, ACentredLayerGivesCentreOriginWorldCoordinatesToItsSubtree) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& screen = MakeRect("PlayScreen", canvas, {0, 0}, {1080, 1920});
  RectTransform& layer = CreateUiObject("GiftLayer", &screen);
  layer.GetGameObject().AddComponent<Canvas>().SetOrigin(CanvasOrigin::Centre);
  RectTransform& gift = MakeRect("Gift", layer, {0, 0}, {200, 200});
  // A sibling of the layer, anchored at the bottom-left corner, to show that the changed origin
  // stays inside the layer.
  RectTransform& button = MakeRect("Mine", screen, {0, 0}, {100, 100}, {0, 0});
  Frames(1);

  gift.SetPosition({-340, 1920 / 2 + 200, 0});  // just above the top edge, from the screen's centre
  // The centre is (540 - 340, 960 + 1160) = (200, 2120), so the rectangle starts at (100, 2020).
  EXPECT_EQ(gift.ScreenRect(), (Rect{540 - 340 - 100, 1920 + 200 - 100, 200, 200}));
  gift.SetPosition({0, 0, 0});
  EXPECT_EQ(gift.ScreenRect().Center(), glm::vec2(540, 960));
  // Outside the layer, world positions are still screen pixels.
  EXPECT_EQ(glm::vec2(button.Position()), glm::vec2(0, 0));
  EXPECT_EQ(button.ScreenRect().Center(), glm::vec2(0, 0));
  // Raycasts agree with the mapping.
  gift.GetGameObject().AddComponent<Image>();
  // The gift had no graphic until now; the image gives the raycast something to hit.
  EXPECT_EQ(Raycast({540, 960}).gameObject, &gift.GetGameObject());
}

}  // namespace
}  // namespace widgetstest
