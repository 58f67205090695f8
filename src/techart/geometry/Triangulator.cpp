/*
 * Ear clipping done in repeated passes over a shrinking corner list. Execute refuses oversized
 * input and hands the rest to ExecuteRecursively, which asks Orientation for the turn at a corner
 * and ContainsVertex whether the ear is free. The original list travels beside the shrinking
 * vertices, so the triangles keep the caller's indexes.
 */
#include "techart/geometry/Triangulator.h"

#include "platform/core/Log.h"

namespace game::techart::geometry {

// Takes the sign of a 2D cross product of the edges q-r and p-q. For (0,0), (0,1), (1,1) the edges
// are (1,0) and (0,1), z is 1 and the turn is clockwise.
int Triangulator::Orientation(glm::vec3 p, glm::vec3 q, glm::vec3 r) {
  const glm::vec2 a = glm::vec2(r) - glm::vec2(q);
  const glm::vec2 b = glm::vec2(q) - glm::vec2(p);
  const float z = a.x * b.y - a.y * b.x;
  return z > 0.0f ? 1 : (z < 0.0f ? -1 : 0);
}

bool Triangulator::ContainsVertex(const std::vector<glm::vec3>& vertices, int i0, int i1, int i2) {
  const glm::vec3 v0 = vertices[static_cast<std::size_t>(i0)];
  const glm::vec3 v1 = vertices[static_cast<std::size_t>(i1)];
  const glm::vec3 v2 = vertices[static_cast<std::size_t>(i2)];
  for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
    if (i == i0 || i == i1 || i == i2) continue;
    const glm::vec3 p = vertices[static_cast<std::size_t>(i)];
    // The test is strict: a corner on an edge, or at the same position as an ear corner, gives 0
    // and does not block the ear.
    if (Orientation(v0, v1, p) == 1 && Orientation(v1, v2, p) == 1 && Orientation(v2, v0, p) == 1) return true;
  }
  return false;
}

std::vector<int> Triangulator::Execute(const std::vector<glm::vec3>& vertices) {
  if (vertices.size() > kMaxCorners) {
    platform::log::Error("Triangulation of {} corners refused: at most {}", vertices.size(), kMaxCorners);
    return {};
  }
  return ExecuteRecursively(vertices);
}

// The passes run in a loop rather than by recursion (a long polygon would go deep); the result is the
// same: each pass's indexes are mapped back through the corners kept by the passes before it.
std::vector<int> Triangulator::ExecuteRecursively(const std::vector<glm::vec3>& input) {
  std::vector<int> triangles;
  std::vector<glm::vec3> vertices = input;
  std::vector<int> original(vertices.size());
  for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<int>(i);

  while (vertices.size() > 2) {
    const int count = static_cast<int>(vertices.size());
    std::vector<int> kept = {0};
    std::vector<glm::vec3> keptVertices = {vertices[0]};
    int prev = 0;
    int index = 1;
    bool changed = false;
    for (;;) {
      const int cur = index;
      const int next = (index + 1) % count;
      // next becomes 1 only when cur has wrapped round to corner 0, so corner 0 is never tested as
      // an ear tip.
      if (next == 1) break;
      index = next;
      const int turn = Orientation(vertices[static_cast<std::size_t>(prev)], vertices[static_cast<std::size_t>(cur)],
                                   vertices[static_cast<std::size_t>(next)]);
      // prev stays put after a clip, so ears fan out from it: the clockwise square 0,1,2,3 gives
      // (0,1,2), then (0,2,3); corner 3 then reads as collinear and is dropped.
      if (turn == 1 && !ContainsVertex(vertices, prev, cur, next)) {
        triangles.insert(triangles.end(),
                         {original[static_cast<std::size_t>(prev)], original[static_cast<std::size_t>(cur)],
                          original[static_cast<std::size_t>(next)]});
        changed = true;
      } else if (turn == 0) {
        changed = true;
      } else {
        kept.push_back(cur);
        keptVertices.push_back(vertices[static_cast<std::size_t>(cur)]);
        prev = cur;
      }
    }
    // A pass that changed something lost at least one corner, which is why the outer loop must
    // end.
    if (!changed) {
      platform::log::Warning(
          "Triangulation stopped with {} corners left: none can be clipped (corners must run "
          "clockwise)",
          count);
      break;
    }
    std::vector<int> keptOriginal;
    keptOriginal.reserve(kept.size());
    for (int k : kept) keptOriginal.push_back(original[static_cast<std::size_t>(k)]);
    original = std::move(keptOriginal);
    vertices = std::move(keptVertices);
  }
  return triangles;
}

}  // namespace game::techart::geometry
