/*
 * Checks that MaskableProgress sizes its filler as a share of the frame's width, takes the frame's
 * height, and writes a percentage label. The fixture builds a 200 by 40 frame with filler and
 * label, and each test then draws progress and reads the widgets back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common_modules/utils/MaskableProgress.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "support/SceneWorld.h"

namespace {

using game::common_modules::utils::MaskableProgress;
using namespace platform::engine;
namespace widgets = platform::widgets;

class MaskableProgressTest : public ::testing::Test, protected testsupport::SceneWorld {
 protected:
  widgets::RectTransform* filler = nullptr;
  widgets::Text* label = nullptr;
  MaskableProgress* bar = nullptr;

  void SetUp() override {
    widgets::RectTransform& frame = widgets::CreateUiObject("Bar", nullptr);
    frame.SetSizeDelta({200.0f, 40.0f});
    // The frame stays inactive while the component is added and its fields are set, so enabling it
    // below already finds them filled in.
    frame.GetGameObject().SetActive(false);
    filler = &widgets::CreateUiObject("Fill", &frame);
    // Both anchors sit on one point, so the filler's size does not stretch with the frame.
    filler->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    label = &widgets::CreateUiObject("Label", &frame).GetGameObject().AddComponent<widgets::Text>();
    bar = &frame.GetGameObject().AddComponent<MaskableProgress>();
    bar->Original = &frame;
    bar->Filler = filler;
    bar->ScoreLabel = label;
    frame.GetGameObject().SetActive(true);
  }
};

TEST_F(MaskableProgressTest, FillsAShareOfTheFrameAndLabelsTheClampedPercentage) {
  struct Case {
    float fraction;
    float width;
    const char* label;
  };
  // Only the label is clamped: 1.2 gives 1.2 * 200 = 240 wide but "100%", and -0.5 gives -100 but
  // "0%". NaN and infinity draw as zero.
  const Case cases[] = {
      {0.5f, 100.0f, "50%"},
      {1.2f, 240.0f, "100%"},
      {0.1234f, 24.68f, "12.3%"},
      {0.0f, 0.0f, "0%"},
      {-0.5f, -100.0f, "0%"},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f, "0%"},
      {std::numeric_limits<float>::infinity(), 0.0f, "0%"},
  };
  for (const auto& c : cases) {
    bar->DrawProgress(c.fraction);
    EXPECT_NEAR(filler->Size().x, c.width, 1e-3f) << c.fraction;
    EXPECT_FLOAT_EQ(filler->Size().y, 40.0f);
    EXPECT_EQ(label->GetText(), c.label) << c.fraction;
  }
  bar->DrawLabel("Done!");
  EXPECT_EQ(label->GetText(), "Done!");
}

TEST_F(MaskableProgressTest, AFrameSizedAfterEnablingIsReadAgain) {
  bar->Original->SetSizeDelta({0.0f, 40.0f});
  bar->GetGameObject().SetActive(false);
  bar->GetGameObject().SetActive(true);  // caches a zero width
  bar->Original->SetSizeDelta({300.0f, 50.0f});
  // The cached width is zero, so the frame must be measured again: 0.5 * 300 = 150.
  bar->DrawProgress(0.5f);
  EXPECT_FLOAT_EQ(filler->Size().x, 150.0f);
  EXPECT_FLOAT_EQ(filler->Size().y, 50.0f);
}

}  // namespace
