/*
 * Tries out Convexer on randomly placed copies of a template. Generate makes all its checks before
 * the first copy, so a refusal leaves nothing to clean up. It then places the copies, collects
 * their mesh filters, stores the hull in the target filter and destroys the copies.
 */
#include "techart/geometry/ConvexerTest.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/MeshRenderer.h"
#include "techart/geometry/Convexer.h"

namespace game::techart::geometry {

namespace engine = platform::engine;

void ConvexerTest::Generate() {
  if (!filter) {
    platform::log::Error("{}: no mesh filter for the hull", GetName());
    return;
  }
  if (count > kMaxCopies) {
    platform::log::Error("{}: {} copies refused; at most {}", GetName(), count, kMaxCopies);
    return;
  }
  if (count > 0 && !cube) {
    platform::log::Error("{}: no cube template to copy", GetName());
    return;
  }
  auto& random = platform::core::GetRandom();
  std::vector<engine::GameObject*> copies;
  std::vector<engine::MeshFilter*> filters;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& copy = cube.Instantiate();
    // Each number is drawn in its own declarator to fix the order of the draws, which constructor
    // arguments would not do. A position draw of 0.75 becomes 0.75 * 2 - 1 = 0.5.
    const float r1 = random.Value(), r2 = random.Value(), r3 = random.Value();
    const float r4 = random.Value(), r5 = random.Value(), r6 = random.Value();
    const float r7 = random.Value();
    copy.GetTransform().SetPosition(glm::vec3(r1, r2, r3) * 2.0f - glm::vec3(1.0f));
    copy.GetTransform().SetEulerAngles(glm::vec3(r4, r5, r6) * 360.0f);
    copy.GetTransform().SetLocalScale(glm::vec3(1.0f + r7));
    copies.push_back(&copy);
    for (engine::MeshFilter* f : copy.GetComponentsInChildren<engine::MeshFilter>(true)) filters.push_back(f);
  }
  filter->SetSharedMesh(Convexer::Execute(filters));
  // The copies must live until the hull is built, because filters points into them.
  for (engine::GameObject* copy : copies) engine::DestroyImmediate(copy);
}

}  // namespace game::techart::geometry
