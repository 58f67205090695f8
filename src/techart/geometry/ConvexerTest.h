#pragma once
// ConvexerTest: on the command "Generate", scatters `count` copies of the `cube` template (positions
// in -1..1, any rotation, scale 1..2, from the engine's random numbers), gives `filter` the convex hull
// of their meshes in world space, and destroys the copies at once. count below 1 makes no copies (an
// empty hull); more than kMaxCopies copies are refused (logged), since the hull is brute force.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class MeshFilter;
}

namespace game::techart::geometry {

class ConvexerTest : public platform::engine::Component {
 public:
  static constexpr int kMaxCopies = 64;

  platform::engine::Ref<platform::engine::MeshFilter> filter;
  int count = 0;
  platform::engine::Template cube;

  void Generate();
};

}  // namespace game::techart::geometry
