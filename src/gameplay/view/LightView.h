#pragma once
// The Game scene's sky: SetupSkybox writes a SkyboxColors pair into the sky material's "_TopColor"
// and "_BottomColor". The material itself changes, so everything drawn with it follows; without a
// material nothing happens. LightController is the service through which the game would change the
// sky (no caller does: the sky keeps the colours its material was made with).
// Components and services of the Game scene. Main thread only.
#include <memory>

#include "platform/di/Deps.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Material;
}

namespace game::gameplay {

struct SkyboxColors;

class LightView final : public platform::engine::Component {
 public:
  static constexpr const char* kTopColor = "_TopColor";
  static constexpr const char* kBottomColor = "_BottomColor";

  std::shared_ptr<platform::engine::Material> skyboxMaterial;

  void SetupSkybox(const SkyboxColors& colors);
};

class LightController {
 public:
  using Deps = platform::di::Deps<LightView&>;
  explicit LightController(LightView& lightView) : lightView(lightView) {}

  void SetSkybox(const SkyboxColors& colors) { lightView.SetupSkybox(colors); }

 private:
  LightView& lightView;
};

}  // namespace game::gameplay
