/*
 * Builds demo screens and simple 3D scenes entirely from code. The ui helpers make a canvas, lay
 * out rects under it and add sprites, texts and buttons; the later button helpers find their parts
 * again by the child names that MakeButton and Label gave them. The stage helpers set up camera,
 * light and sky in the current world, generate meshes through one shared builder, and put a mesh
 * and a material together on an object.
 */
#include "common_modules/demo/DemoUi.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/World.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::demo {

using platform::engine::Color;
using platform::engine::GameObject;
using platform::engine::Transform;
namespace widgets = platform::widgets;
namespace build = platform::widgets::build;

namespace ui {

// Returns the canvas's rect rather than the canvas, ready to be the parent for the layout helpers
// below.
RectTransform& MakeCanvas(const std::string& name, int sortingOrder) {
  return build::RootCanvas(name, sortingOrder, 0.5f).GetRectTransform();
}

// Takes position before size, while build::Place takes size before position; both are vec2, so a
// mix-up would still compile.
RectTransform& Place(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  return build::Place(name, parent, anchor, size, position);
}

RectTransform& Fill(const std::string& name, Transform& parent, float inset) {
  return build::Stretch(name, parent, inset);
}

// Unlike Fill, each side has its own inset, in the order left, right, bottom, top.
RectTransform& Inset(const std::string& name, Transform& parent, float left, float right, float bottom, float top) {
  return build::Stretch(name, parent, {left, right, bottom, top});
}

// The demos' sprites take touches (a button's face is its sprite).
widgets::Image& Sprite(RectTransform& rect, const std::string& sprite, Color color) {
  return build::AddImage(rect, sprite, color, true);
}

// With a shadow, two stretched children are made under rect: "Shadow", 4 units lower, then "Text".
// Without one, the text component goes on rect itself. The returned text is the front one, so
// changing it alone leaves the shadow with the old words.
widgets::Text& Label(RectTransform& rect, const std::string& text, float fontSize, Color color, Alignment alignment,
                     bool shadow) {
  if (shadow) {
    RectTransform& under = Fill("Shadow", rect);
    under.SetAnchoredPosition({0.0f, -4.0f});
    build::AddText(under, text, fontSize, colors::kShadow, alignment);
  }
  return build::AddText(shadow ? Fill("Text", rect) : rect, text, fontSize, color, alignment);
}

// The rect must already have its size, since the icon and the label's left inset are computed once
// here and don't follow a later resize.
widgets::Button& MakeButton(RectTransform& rect, const std::string& sprite, const std::string& label, float fontSize,
                            const std::string& icon) {
  widgets::Image& face = Sprite(rect, sprite);
  auto& button = rect.GetGameObject().AddComponent<widgets::Button>();
  button.SetTargetGraphic(&face);
  // The icon takes 55% of the height up to 80: a height of 100 gives 55 and a label inset of 28 +
  // 55 = 83; a height of 160 gives 88, cut to 80, and an inset of 108.
  const float iconSize = std::min(rect.SizeDelta().y * 0.55f, 80.0f);
  float left = 20.0f;
  if (!icon.empty()) {
    RectTransform& glyph = Place("Icon", rect, {0.0f, 0.5f}, {28.0f, 4.0f}, {iconSize, iconSize});
    // Sprite turns touches on; the icon turns them off again so that the button's face gets them.
    Sprite(glyph, icon).SetRaycastTarget(false);
    left = 28.0f + iconSize;
  }
  // The label sits above the button's lip (the bottom 12 units).
  RectTransform& text = Inset("Label", rect, left, 20.0f, 12.0f, 4.0f);
  Label(text, label, fontSize, Color::White(), Alignment::MiddleCenter, true);
  return button;
}

// The path relies on MakeButton naming its rect "Label" and asking for a shadow, which puts the
// front text in "Text". A button built otherwise may give null.
widgets::Text* ButtonLabel(widgets::Button& button) {
  if (Transform* label = button.GetTransform().Find("Label/Text"))
    return label->GetGameObject().GetComponent<widgets::Text>();
  return nullptr;
}

// Goes through all texts under "Label", so the shadow and the front text stay the same; does
// nothing without that child.
void SetButtonLabel(widgets::Button& button, const std::string& text) {
  if (Transform* label = button.GetTransform().Find("Label")) {
    for (widgets::Text* t : label->GetGameObject().GetComponentsInChildren<widgets::Text>(true)) t->SetText(text);
  }
}

// The sprite is the look for the enabled state and is ignored while disabled, so pass it again
// when enabling the button to replace the grey face.
void SetButtonLook(widgets::Button& button, const std::string& sprite, bool interactable) {
  button.SetInteractable(interactable);
  if (auto* face = button.GetGameObject().GetComponent<widgets::Image>())
    face->SetSprite(interactable ? sprite : std::string("button_grey"));
}

}  // namespace ui

namespace stage {

// Adds a new camera and light on each call and overwrites the current world's ambient light and
// skybox, so call it once per scene.
platform::engine::Camera& MakeStage(glm::vec3 cameraPosition, glm::vec3 target) {
  platform::engine::World& world = platform::engine::World::Current();
  GameObject& camera = GameObject::Create("Main Camera");
  camera.GetTransform().SetPosition(cameraPosition);
  // Aims from the current position, so the position has to be set first.
  camera.GetTransform().LookAt(target);
  auto& cam = camera.AddComponent<platform::engine::Camera>();
  cam.farClipPlane = 200.0f;
  cam.fieldOfView = 40.0f;

  GameObject& sun = GameObject::Create("Directional Light");
  sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<platform::engine::Light>().intensity = 1.0f;

  platform::engine::RenderSettings& settings = world.GetRenderSettings();
  settings.ambientLight = Color(0.5f, 0.52f, 0.58f);
  auto sky = std::make_shared<platform::engine::Material>(world.GetShaderGlobals().RegisterShader("Skybox"), "Sky");
  sky->SetColor("_TopColor", Color(0.36f, 0.62f, 0.93f));
  sky->SetColor("_BottomColor", Color(0.86f, 0.93f, 0.99f));
  settings.skybox = std::move(sky);
  return cam;
}

namespace {

// Collects vertices with a matching normal and colour each, plus triangle indices. Make moves the
// arrays out, so a builder serves for one mesh.
struct MeshBuilder {
  std::vector<glm::vec3> vertices, normals;
  std::vector<Color> colors;
  std::vector<std::uint32_t> triangles;

  // A quad of four corners in order around it; the triangles are wound as the model files' are
  // (cross(b - a, c - a) along the normal), whichever way the corners were listed.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal, Color color) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3& v : {a, b, c, d}) {
      vertices.push_back(v);
      normals.push_back(normal);
      colors.push_back(color);
    }
    // The quad is cut along its a-c diagonal, and both halves share one normal, which shades the
    // face flat.
    Wind(base, base + 1, base + 2, normal);
    Wind(base, base + 2, base + 3, normal);
  }
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 na, glm::vec3 nb, glm::vec3 nc) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    normals.insert(normals.end(), {na, nb, nc});
    colors.insert(colors.end(), {Color::White(), Color::White(), Color::White()});
    Wind(base, base + 1, base + 2, na + nb + nc);
  }
  // Only the sign of the dot product matters, so the normal need not have unit length. For a
  // 2-unit box's +z face, b - a = (0,2,0) and c - a = (2,2,0) give the cross product (0,0,-4),
  // against the normal, so j and k are swapped.
  void Wind(std::uint32_t i, std::uint32_t j, std::uint32_t k, glm::vec3 normal) {
    const glm::vec3 face = glm::cross(vertices[j] - vertices[i], vertices[k] - vertices[i]);
    if (glm::dot(face, normal) >= 0.0f)
      triangles.insert(triangles.end(), {i, j, k});
    else
      triangles.insert(triangles.end(), {i, k, j});
  }
  std::shared_ptr<platform::engine::Mesh> Make(const std::string& name) {
    auto mesh = std::make_shared<platform::engine::Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
  }
};

}  // namespace

// The box is centred on the origin; each face has its own four vertices, which keeps the edges
// sharp.
std::shared_ptr<platform::engine::Mesh> BoxMesh(glm::vec3 size) {
  const glm::vec3 h = size * 0.5f;
  MeshBuilder m;
  const Color w = Color::White();
  m.Quad({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}, {0, 0, 1}, w);       // +z
  m.Quad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, 0, -1}, w);  // -z
  m.Quad({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}, {1, 0, 0}, w);       // +x
  m.Quad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z}, {-1, 0, 0}, w);  // -x
  m.Quad({-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {0, 1, 0}, w);       // +y
  m.Quad({-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {0, -1, 0}, w);  // -y
  return m.Make("Box");
}

// The base lies at y = 0 and the top at height, so it isn't centred like the box. Each segment
// adds two side triangles and one for each cap; 8 segments give 32 triangles. Side normals point
// along the radius, so the wall shades round, while the caps have vertical normals of their own.
std::shared_ptr<platform::engine::Mesh> CylinderMesh(float radius, float height, int segments) {
  MeshBuilder m;
  constexpr float kTau = 6.28318530718f;
  const glm::vec3 up(0, 1, 0), down(0, -1, 0);
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    const glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    const glm::vec3 b0 = d0 * radius, b1 = d1 * radius;
    const glm::vec3 t0 = b0 + up * height, t1 = b1 + up * height;
    // Side (outward), top and bottom caps.
    m.Triangle(b0, t0, t1, d0, d0, d1);
    m.Triangle(b0, t1, b1, d0, d1, d1);
    m.Triangle(up * height, t1, t0, up, up, up);
    m.Triangle(glm::vec3(0.0f), b0, b1, down, down, down);
  }
  return m.Make("Cylinder");
}

// A flat, upward-facing board at y = 0, centred on the origin: 4 tiles of size 2 run from -4 to 4
// on x and z. Tiles whose x + z is even get a, so neighbours along a row or column differ.
std::shared_ptr<platform::engine::Mesh> CheckerMesh(int tiles, float tileSize, Color a, Color b) {
  MeshBuilder m;
  const float half = static_cast<float>(tiles) * tileSize * 0.5f;
  for (int x = 0; x < tiles; ++x) {
    for (int z = 0; z < tiles; ++z) {
      const float x0 = -half + static_cast<float>(x) * tileSize, z0 = -half + static_cast<float>(z) * tileSize;
      const float x1 = x0 + tileSize, z1 = z0 + tileSize;
      m.Quad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, {0, 1, 0}, (x + z) % 2 == 0 ? a : b);
    }
  }
  return m.Make("Checker");
}

// Makes a new material per call, so recolouring one leaves the others as they were.
std::shared_ptr<platform::engine::Material> Lit(Color color) {
  auto material = std::make_shared<platform::engine::Material>(nullptr, "DemoLit");
  material->SetColor("_Color", color);
  return material;
}

// Mesh and material are shared pointers, so several objects can use the same ones; the returned
// transform lets the caller place the object.
Transform& MeshObject(const std::string& name, Transform* parent, std::shared_ptr<platform::engine::Mesh> mesh,
                      std::shared_ptr<platform::engine::Material> material) {
  GameObject& go = GameObject::Create(name, parent);
  go.AddComponent<platform::engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  go.AddComponent<platform::engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  return go.GetTransform();
}

}  // namespace stage

}  // namespace game::common_modules::demo
