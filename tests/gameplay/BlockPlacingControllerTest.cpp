// The fly-in of bought details and the placement effect, in the Game scene as the game binds it.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "gameplay/GameStage.h"
#include "gameplay/LevelScene.h"
#include "gameplay/blockplacing/BlockPlacingSettings.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"
#include "gameplay/level/BlockPlacingController.h"
#include "gameplay/level/BlockPlacingView.h"

namespace {

using game::gameplay::BlockPlacingController;
using modeltest::BlockSpec;
using platform::engine::GameObject;

int Effects(game::gameplay::BlockPlacingView& view) {
  int n = 0;
  for (auto* child : view.GetTransform().Children())
    n += child->GetGameObject().GetName() == game::gameplay::GameStage::kPlacementVfx ? 1 : 0;
  return n;
}

// A detail starts 0.1 along its own up direction and lands at its place after the placing time read at
// the start; it is then static with its children.
TEST(BlockPlacingController, ADetailDropsAlongItsUpDirectionIntoPlace) {
  leveltest::LevelScene s({{"M", {BlockSpec("A", 1)}}});
  s.Open();
  auto& settings = s.Get<game::gameplay::BlockPlacingSettings>();
  settings.basePlacingTime = 0.5f;
  settings.minPlacingTime = 0.1f;
  auto& model = s.Get<game::gameplay::BlockPlacingSettingsModel>();
  model.ResetPlacingTime();
  auto& controller = s.Get<BlockPlacingController>();

  GameObject& detail = GameObject::Create("Detail");
  GameObject& child = GameObject::Create("Part", &detail.GetTransform());
  const glm::vec3 target(1.0f, 2.0f, 3.0f);
  detail.GetTransform().SetPosition(target);
  detail.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});  // its up points along -x
  controller.PlayAnimation(detail, target);
  const glm::vec3 start = target + detail.GetTransform().Up() * 0.1f;
  EXPECT_NEAR(glm::distance(detail.GetTransform().Position(), start), 0.0f, 1e-5f);
  model.DecreasePlacingTime();  // a later speed-up does not shorten this fly-in
  s.Run(0.25);
  EXPECT_GT(glm::distance(detail.GetTransform().Position(), target), 1e-4f) << "still flying";
  EXPECT_FALSE(detail.IsStatic());
  s.Run(0.3);
  EXPECT_NEAR(glm::distance(detail.GetTransform().Position(), target), 0.0f, 1e-5f);
  EXPECT_TRUE(detail.IsStatic());
  EXPECT_TRUE(child.IsStatic());
}

// Every fifth landing sparkles at its place for 2 s; a detail destroyed in flight never lands.
TEST(BlockPlacingController, EveryFifthLandingPlaysThePlacementEffect) {
  leveltest::LevelScene s({{"M", {BlockSpec("A", 1)}}});
  s.Open();
  auto& settings = s.Get<game::gameplay::BlockPlacingSettings>();
  ASSERT_EQ(settings.vfxPlayCountCondition, 5);
  auto& view = s.Get<game::gameplay::BlockPlacingView>();
  auto& controller = s.Get<BlockPlacingController>();
  auto fly = [&](glm::vec3 target) {
    GameObject& detail = GameObject::Create("Detail");
    detail.GetTransform().SetPosition(target);
    controller.PlayAnimation(detail, target);
    return &detail;
  };

  for (int i = 1; i <= 4; ++i) fly({static_cast<float>(i), 0.0f, 0.0f});
  GameObject* lost = fly({9.0f, 9.0f, 9.0f});
  platform::engine::Destroy(lost);
  s.Run(1.0);
  EXPECT_EQ(controller.CurrentLegoCount(), 4) << "the destroyed one did not land";
  EXPECT_EQ(Effects(view), 0);

  for (int i = 5; i <= 15; ++i) fly({static_cast<float>(i), 0.0f, 0.0f});
  s.Run(1.0);
  EXPECT_EQ(Effects(view), 3) << "the 5th, 10th and 15th landings";
  EXPECT_EQ(controller.CurrentLegoCount(), 0);
  std::vector<float> xs;
  for (auto* child : view.GetTransform().Children()) xs.push_back(child->Position().x);
  EXPECT_EQ(xs, (std::vector<float>{5.0f, 10.0f, 15.0f})) << "at the places of the 5th, 10th and 15th details";
  s.Run(0.9);  // 1.45 s after the landings
  EXPECT_EQ(Effects(view), 3);
  s.Run(0.7);
  EXPECT_EQ(Effects(view), 0) << "each lives 2 s";
}

}  // namespace
