#pragma once
// Small extensions on engine objects: switching an object on (true) or off (false) through one of its
// parts.
//   - SetActive(transform, value): the common library's, used by its feature modules.
//   - SetActive(component, value): the tech-art library's, used by the game's user interface; it
//     switches the component's object (not the component alone).
namespace platform::engine {
class Component;
class Transform;
}  // namespace platform::engine

namespace game::common {

struct EngineExtensions {
  static void SetActive(platform::engine::Transform& transform, bool value);
  static void SetActive(platform::engine::Component& component, bool value);
};

}  // namespace game::common
