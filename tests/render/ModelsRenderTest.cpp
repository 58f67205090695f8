// Every shipped model, fully built in a scene and drawn by the renderer: the picture must show it
// (a many-coloured shape over the background). With MORVELL_SHOTS set to a folder, each
// screenshot is written there as <model>.png for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "RenderFixture.h"
#include "gameplay/LevelData.h"
#include "gameplay/LocationData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "platform/render/Image.h"

namespace rendertest {
namespace {

using game::gameplay::LocationData;
using game::gameplay::ModelView;

std::vector<std::string> ShippedModels() {
  std::vector<std::string> ids;
  if (auto location = LocationData::Load(testsupport::ContentDir() / LocationData::kContentPath))
    for (const auto& floor : location->FloorData())
      for (const auto& level : floor.LevelDatas()) ids.push_back(level->ModelId());
  return ids;
}

class ModelsRenderTest : public RenderTest, public ::testing::WithParamInterface<std::string> {
 protected:
  ModelsRenderTest() { contentRoot = testsupport::ContentDir(); }

  // The model's instance with every detail placed and every range merged, as a finished model shows.
  ModelView* BuildFinished(const std::string& id) {
    ModelView* view = InstantiateShippedModel(id);
    if (!view) return nullptr;
    for (auto* block : view->BlockDatas()) {
      const int n = static_cast<int>(block->Details().size());
      for (int i = 0; i < n; ++i) block->ShowDetail(i);
      block->MergeCompleteRanges(n);
    }
    return view;
  }
};

TEST_P(ModelsRenderTest, AFinishedModelShowsOverTheBackground) {
  ModelView* view = BuildFinished(GetParam());
  ASSERT_NE(view, nullptr) << GetParam() << " did not load";

  Bounds bounds;
  bool first = true;
  for (MeshRenderer* r : view->GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
    if (first)
      bounds = r->WorldBounds();
    else
      bounds.Encapsulate(r->WorldBounds());
    first = false;
  }
  ASSERT_FALSE(first);
  // From the front right, above, far enough for the whole model to fit the portrait picture.
  const glm::vec3 centre = bounds.center;
  const float radius = 1.3f * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
  const glm::vec3 direction = glm::normalize(glm::vec3(0.55f, 0.62f, -1.0f));
  const glm::vec3 eye = centre + direction * (radius / std::tan(glm::radians(30.0f) * 0.5f));
  AddCamera(eye, &centre);
  camera->farClipPlane = 1000.0f;
  AddSun();

  const Image shot = window->Capture();
  KeepShot(shot, GetParam() + ".png");
  const Rgba background = ToRgba(camera->backgroundColor);
  int covered = 0;
  double sumX = 0, sumY = 0;
  std::set<int> colours;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const auto p = shot.At(x, y);
      const Rgba px{p[0], p[1], p[2], 255};
      if (ChannelDistance(px, background) <= 8) continue;
      ++covered;
      sumX += x;
      sumY += y;
      colours.insert((px[0] / 32) * 64 + (px[1] / 32) * 8 + px[2] / 32);
    }
  const int pixels = shot.width * shot.height;
  EXPECT_GT(covered, pixels / 20) << "the model covers too little of the picture";
  EXPECT_LT(covered, pixels * 9 / 10) << "the model covers the whole picture";
  if (covered > 0) {
    // The model is framed: its pixels gather around the middle of the picture.
    EXPECT_NEAR(sumX / covered, shot.width / 2.0, shot.width / 4.0);
    EXPECT_NEAR(sumY / covered, shot.height / 2.0, shot.height / 4.0);
  }
  EXPECT_GE(colours.size(), view->BlockDatas().size()) << "the block types' colours do not show";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ModelsRenderTest, ::testing::ValuesIn(ShippedModels()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace rendertest
