#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/core/Log.h"
#include "platform/render/Fonts.h"

namespace rendertest {
namespace {

using platform::render::Fonts;

// The font atlas works without a GL context: ImGui builds it on the CPU. Metrics must work right after
// Load, before any frame is drawn (the layout measures text early).
class FontsTest : public ::testing::Test {
 protected:
  FontsTest() { ImGui::CreateContext(); }
  ~FontsTest() override { ImGui::DestroyContext(); }
  Fonts fonts;
};

TEST_F(FontsTest, MetricsAreLinearInSizeAndMatchTheDrawnFace) {
  ASSERT_TRUE(fonts.Load());
  const auto metrics = fonts.Metrics();
  const float w20 = metrics->Width("Build 1,234 coins", 20.0f, false);
  const float w40 = metrics->Width("Build 1,234 coins", 40.0f, false);
  ASSERT_GT(w20, 0.0f);
  EXPECT_NEAR(w40, 2.0f * w20, 1e-3f * w40);
  EXPECT_GT(metrics->Width("Build 1,234 coins", 20.0f, true), w20);  // bold is wider
  EXPECT_EQ(metrics->Width("", 20.0f, false), 0.0f);
  EXPECT_FLOAT_EQ(metrics->LineHeight(30.0f), 30.0f * fonts.EmToImGui());
  // DejaVu Sans: ascent to descent is a little more than the em.
  EXPECT_GT(fonts.EmToImGui(), 1.05f);
  EXPECT_LT(fonts.EmToImGui(), 1.3f);

  // The face picked for drawing advances like the metrics say.
  for (float em : {12.0f, 24.0f, 33.0f, 90.0f}) {
    float size = 0.0f;
    ImFont* face = fonts.Pick(em, false, size);
    const char* text = "Build 1,234 coins";
    EXPECT_NEAR(face->CalcTextSizeA(size, FLT_MAX, 0.0f, text).x, metrics->Width(text, em, false), 0.01f * em) << em;
  }
}

TEST_F(FontsTest, PicksTheSmallestBakedFaceThatIsLargeEnough) {
  ASSERT_TRUE(fonts.Load());
  float size = 0.0f;
  const float baked = Fonts::kBakedSizes[2];
  ImFont* exact = fonts.Pick(baked, false, size);
  EXPECT_EQ(fonts.Pick(baked - 1.0f, false, size), exact);
  EXPECT_NE(fonts.Pick(baked + 1.0f, false, size), exact);
  EXPECT_NE(fonts.Pick(baked, true, size), exact);
  EXPECT_FLOAT_EQ(size, baked * fonts.EmToImGui());
}

TEST_F(FontsTest, AMissingFontFolderFallsBackToTheBuiltInFace) {
  platform::log::LogCapture capture;
  EXPECT_FALSE(fonts.Load("/nonexistent/fonts"));
  EXPECT_TRUE(capture.Contains("UI font", platform::log::Level::Error));
  float size = 0.0f;
  EXPECT_NE(fonts.Pick(20.0f, true, size), nullptr);
  EXPECT_GT(fonts.Metrics()->Width("abc", 20.0f, false), 0.0f);
}

}  // namespace
}  // namespace rendertest
