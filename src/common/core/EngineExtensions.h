#pragma once
// The common library's small extensions on engine objects used by its feature modules.
// SetActive(transform, value) switches the transform's object on (true) or off (false).
namespace platform::engine {
class Transform;
}

namespace game::common {

struct EngineExtensions {
  static void SetActive(platform::engine::Transform& transform, bool value);
};

}  // namespace game::common
