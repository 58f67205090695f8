#pragma once
// Small builders of the library demo scenes' screens and stages, in the game's one look: a canvas on
// the 1080 x 1920 reference, rectangles placed by anchor, sprites, labels (dark grey on white panels,
// white with a soft shadow on colour), glossy buttons with a label and an optional icon, and a sky,
// camera and sun for the 3D behind the UI. Layout values are reference units.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/widgets/Layout.h"

namespace platform::engine {
class Camera;
class Material;
class Mesh;
class Transform;
}  // namespace platform::engine
namespace platform::widgets {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace platform::widgets

namespace game::common_modules::demo {

namespace colors {
inline constexpr platform::engine::Color kInk{0.23f, 0.26f, 0.34f, 1.0f};     // text on white
inline constexpr platform::engine::Color kMuted{0.47f, 0.52f, 0.6f, 1.0f};    // secondary text on white
inline constexpr platform::engine::Color kShadow{0.06f, 0.09f, 0.2f, 0.45f};  // under white text
inline constexpr platform::engine::Color kDim{0.05f, 0.07f, 0.15f, 0.6f};     // behind popups
}  // namespace colors

namespace ui {

using platform::widgets::Alignment;
using platform::widgets::RectTransform;

// A root canvas scaled from the reference size.
RectTransform& MakeCanvas(const std::string& name, int sortingOrder = 0);
// A rectangle of `size` whose pivot sits at `anchor` of the parent, moved by `position`.
RectTransform& Place(const std::string& name, platform::engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size);
// A rectangle stretched over its parent, `inset` from each edge.
RectTransform& Fill(const std::string& name, platform::engine::Transform& parent, float inset = 0.0f);
// A rectangle stretched over its parent with its own inset from each edge.
RectTransform& Inset(const std::string& name, platform::engine::Transform& parent, float left, float right,
                     float bottom, float top);
platform::widgets::Image& Sprite(RectTransform& rect, const std::string& sprite,
                                 platform::engine::Color color = platform::engine::Color::White());
// A label filling `rect`; with `shadow` a soft dark copy sits under it (white text on colour).
platform::widgets::Text& Label(RectTransform& rect, const std::string& text, float fontSize,
                               platform::engine::Color color, Alignment alignment = Alignment::MiddleCenter,
                               bool shadow = false);
// A glossy button: the sprite, a white label with a shadow and, when given, an icon left of it.
platform::widgets::Button& MakeButton(RectTransform& rect, const std::string& sprite, const std::string& label,
                                      float fontSize = 40.0f, const std::string& icon = {});
// The label of a button made by MakeButton.
platform::widgets::Text* ButtonLabel(platform::widgets::Button& button);
void SetButtonLabel(platform::widgets::Button& button, const std::string& text);
// Switches a MakeButton button between its sprite and the grey "unavailable" look.
void SetButtonLook(platform::widgets::Button& button, const std::string& sprite, bool interactable);

}  // namespace ui

namespace stage {

// The sky gradient, ambient light, a sun and the main camera at `position` looking at `target`.
platform::engine::Camera& MakeStage(glm::vec3 cameraPosition, glm::vec3 target);
// A box of `size` centred on its origin, with face normals (vertex colours white).
std::shared_ptr<platform::engine::Mesh> BoxMesh(glm::vec3 size);
// An upright cylinder of `radius` and `height` standing on its origin.
std::shared_ptr<platform::engine::Mesh> CylinderMesh(float radius, float height, int segments = 48);
// A flat ground of `tiles` x `tiles` squares of `tileSize` in two colours, centred on its origin.
std::shared_ptr<platform::engine::Mesh> CheckerMesh(int tiles, float tileSize, platform::engine::Color a,
                                                    platform::engine::Color b);
// A lit material of one colour (or white, for vertex colours).
std::shared_ptr<platform::engine::Material> Lit(platform::engine::Color color = platform::engine::Color::White());
// An object drawing `mesh` with `material` under `parent`.
platform::engine::Transform& MeshObject(const std::string& name, platform::engine::Transform* parent,
                                        std::shared_ptr<platform::engine::Mesh> mesh,
                                        std::shared_ptr<platform::engine::Material> material);

}  // namespace stage

}  // namespace game::common_modules::demo
