/*
 * Turns recorded gizmo shapes into one coloured triangle mesh and keeps it in the component's mesh
 * filter. Awake supplies a missing filter or renderer; each LateUpdate records the sources again
 * and hands the shapes to BuildMesh, where a Builder collects vertices, colours and indices before
 * they move into the mesh. One mesh object is refilled from frame to frame.
 */
#include "techart/demo/GizmoLines.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/World.h"

namespace game::techart::demo {

namespace engine = platform::engine;
using Shape = engine::GizmoRecorder::Shape;

namespace {

// Vertices and colours run in parallel, one colour for each vertex. Each shape notes the vertex
// count before it adds its own, and its indices count from there.
struct Builder {
  std::vector<glm::vec3> vertices;
  std::vector<engine::Color> colors;
  std::vector<std::uint32_t> triangles;

  // A bar is a square tube without end caps: four corners at each end, 8 vertices and 24 indices.
  void Bar(glm::vec3 a, glm::vec3 b, float width, const engine::Color& color) {
    const glm::vec3 d = b - a;
    const float length = glm::length(d);
    // Written as a negated comparison so that a NaN length is rejected too; a zero length would
    // divide by zero below.
    if (!(length > 1e-6f) || !std::isfinite(length)) return;
    const glm::vec3 axis = d / length;
    // The helper must not be parallel to the bar, or the cross product is zero and cannot be
    // normalised. A vertical bar therefore uses the x axis.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper)) * (width * 0.5f);
    const glm::vec3 v = glm::normalize(glm::cross(axis, u)) * (width * 0.5f);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3 end : {a, b})
      for (const glm::vec3 corner : {u + v, u - v, -u - v, -u + v}) {
        vertices.push_back(end + corner);
        colors.push_back(color);
      }
    // Corners 0 to 3 lie at `a` and 4 to 7 at `b`. The last side wraps round: side 3 with next 0
    // gives (3, 7, 4) and (3, 4, 0).
    for (std::uint32_t side = 0; side < 4; ++side) {
      const std::uint32_t next = (side + 1) % 4;
      triangles.insert(triangles.end(),
                       {base + side, base + 4 + side, base + 4 + next, base + side, base + 4 + next, base + next});
    }
  }

  // `x` and `y` are perpendicular unit vectors that span the ring's plane; the circle is drawn as
  // 32 chords.
  void Ring(glm::vec3 centre, float radius, glm::vec3 x, glm::vec3 y, float width, const engine::Color& color) {
    constexpr int kSegments = 32;
    for (int i = 0; i < kSegments; ++i) {
      const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
      const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
      Bar(centre + radius * (std::cos(a0) * x + std::sin(a0) * y),
          centre + radius * (std::cos(a1) * x + std::sin(a1) * y), width, color);
    }
  }

  void Diamond(glm::vec3 c, float r, const engine::Color& color) {
    // One NaN or infinite part makes the whole sum non-finite, so a single test covers all four
    // values.
    if (!std::isfinite(c.x + c.y + c.z + r)) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3 p : {glm::vec3(r, 0, 0), glm::vec3(-r, 0, 0), glm::vec3(0, r, 0), glm::vec3(0, -r, 0),
                              glm::vec3(0, 0, r), glm::vec3(0, 0, -r)}) {
      vertices.push_back(c + p);
      colors.push_back(color);
    }
    // Each of the eight faces takes one tip from each axis pair. Their winding differs, so the
    // diamond relies on two-sided drawing.
    for (std::uint32_t x : {0u, 1u})
      for (std::uint32_t y : {2u, 3u})
        for (std::uint32_t z : {4u, 5u}) triangles.insert(triangles.end(), {base + x, base + y, base + z});
  }
};

}  // namespace

std::shared_ptr<engine::Mesh> GizmoLines::BuildMesh(const std::vector<Shape>& shapes, float lineWidth,
                                                    std::shared_ptr<engine::Mesh> into) {
  Builder b;
  int colourChanges = 0;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& s = shapes[i];
    // Each shape is compared with the one before it, so a return to an earlier colour counts as
    // well. The cap of 4 limits the width to twice `lineWidth`: 0.03 grows to 0.0375 after one
    // change and to 0.06 at most.
    if (i > 0 && !(shapes[i - 1].color == s.color)) colourChanges = std::min(colourChanges + 1, 4);
    const float width = lineWidth * (1.0f + 0.25f * static_cast<float>(colourChanges));
    switch (s.kind) {
      case Shape::Kind::Line:
        b.Bar(s.a, s.b, width, s.color);
        break;
      case Shape::Kind::WireCube: {
        // `b` holds the full size of the box. Each axis gives four parallel edges, one for each
        // sign pair of the other two axes, 12 in all.
        const glm::vec3 h = s.b * 0.5f;
        for (int axis = 0; axis < 3; ++axis)
          for (float p : {-1.0f, 1.0f})
            for (float q : {-1.0f, 1.0f}) {
              glm::vec3 from(0.0f), to(0.0f);
              from[axis] = -h[axis];
              to[axis] = h[axis];
              from[(axis + 1) % 3] = to[(axis + 1) % 3] = p * h[(axis + 1) % 3];
              from[(axis + 2) % 3] = to[(axis + 2) % 3] = q * h[(axis + 2) % 3];
              b.Bar(s.a + from, s.a + to, width, s.color);
            }
        break;
      }
      case Shape::Kind::WireSphere:
        b.Ring(s.a, s.radius, {1, 0, 0}, {0, 1, 0}, width, s.color);
        b.Ring(s.a, s.radius, {0, 1, 0}, {0, 0, 1}, width, s.color);
        b.Ring(s.a, s.radius, {0, 0, 1}, {1, 0, 0}, width, s.color);
        break;
      case Shape::Kind::Sphere:
        b.Diamond(s.a, s.radius, s.color);
        break;
    }
  }
  auto mesh = into ? std::move(into) : std::make_shared<engine::Mesh>("Gizmos");
  mesh->Clear();
  mesh->SetVertices(std::move(b.vertices));
  mesh->SetColors(std::move(b.colors));
  mesh->SetTriangles(std::move(b.triangles), 0);
  return mesh;
}

void GizmoLines::Awake() {
  if (!GetComponent<engine::MeshFilter>()) GetGameObject().AddComponent<engine::MeshFilter>();
  if (!GetComponent<engine::MeshRenderer>()) {
    auto material = std::make_shared<engine::Material>(
        engine::World::Current().GetShaderGlobals().RegisterShader("TechArt/Unlit/Gizmo"), "Gizmo");
    material->SetColor("_Color", engine::Color::White());
    material->SetColor("_ColorBack", engine::Color::White());
    GetGameObject().AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  }
}

void GizmoLines::LateUpdate() {
  recorder_.shapes.clear();
  for (const auto& source : sources)
    if (engine::GameObject* go = source.Get()) {
      // Set again for each source, so a colour left by the previous tree does not carry over.
      recorder_.SetColor(defaultColor);
      engine::CommandRegistry::DrawGizmosTree(*go, recorder_);
    }
  // Null in the first frame, which makes BuildMesh create the mesh; later frames refill the same
  // object.
  mesh_ = BuildMesh(recorder_.shapes, lineWidth, mesh_);
  if (auto* filter = GetComponent<engine::MeshFilter>(); filter && filter->SharedMesh() != mesh_)
    filter->SetSharedMesh(mesh_);
}

}  // namespace game::techart::demo
