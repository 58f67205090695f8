#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gameplay/view/CloudParticle.h"
#include "gameplay/view/LightView.h"
#include "gameplay/view/SkyboxColors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/json/Readers.h"
#include "support/SceneWorld.h"

namespace {

using game::gameplay::SkyboxColors;
using platform::engine::Color;

using Stage = testsupport::SceneWorld;

// SetSkybox writes the pair into the sky material itself (so whatever draws with it follows); the same
// pair twice leaves it as it is; without a material nothing happens.
TEST(LightController, SetSkyboxChangesTheSkyMaterial) {
  Stage stage;
  auto& view = platform::engine::GameObject::Create("Sky").AddComponent<game::gameplay::LightView>();
  game::gameplay::LightController light(view);
  SkyboxColors dusk;
  ASSERT_TRUE(platform::json::ReadExact(
      R"({"topColor": {"r": 0.2, "g": 0.1, "b": 0.4, "a": 1}, "botColor": {"r": 1, "g": 0.6, "b": 0.3, "a": 1}})",
      dusk));
  light.SetSkybox(dusk);  // no material yet

  view.skyboxMaterial = std::make_shared<platform::engine::Material>(nullptr, "Sky");
  const auto sky = view.skyboxMaterial;
  for (int i = 0; i < 2; ++i) {
    light.SetSkybox(dusk);
    EXPECT_EQ(sky->GetColor("_TopColor"), Color(0.2f, 0.1f, 0.4f, 1.0f)) << i;
    EXPECT_EQ(sky->GetColor("_BottomColor"), Color(1.0f, 0.6f, 0.3f, 1.0f)) << i;
  }
  light.SetSkybox(SkyboxColors{});
  EXPECT_EQ(sky->GetColor("_TopColor"), SkyboxColors{}.TopColor());
}

// A cloud turns about its own vertical axis by its speed per second of frame time, whatever the frame
// rate; 0 keeps it still and a negative speed turns it the other way.
TEST(CloudParticle, TurnsByItsSpeedPerSecondAtAnyFrameRate) {
  struct Case {
    float speed;
    float fps;
    float turned;  // after 2 s
  };
  for (const Case c :
       {Case{10.0f, 30.0f, 20.0f}, Case{10.0f, 120.0f, 20.0f}, Case{0.0f, 60.0f, 0.0f}, Case{-15.0f, 60.0f, -30.0f}}) {
    Stage stage;
    auto& cloud = platform::engine::GameObject::Create("Cloud");
    cloud.GetTransform().SetEulerAngles({0.0f, 40.0f, 0.0f});
    cloud.AddComponent<game::gameplay::CloudParticle>().rotationSpeed = c.speed;
    stage.runtime.RunFrame(0.0f);  // it starts
    stage.runtime.RunFor(2.0, 1.0f / c.fps);
    EXPECT_NEAR(std::remainder(cloud.GetTransform().WorldYaw() - 40.0f, 360.0f), c.turned, 0.6f)
        << c.speed << " at " << c.fps << " fps";
    EXPECT_NEAR(cloud.GetTransform().EulerAngles().x, 0.0f, 1e-3f);
  }
}

}  // namespace
