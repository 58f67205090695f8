#pragma once
// The start flows of the scenes. A scene initialiser is a service of its scene's context, bound under
// its interfaces only and created when the context starts; its Initialize runs the scene's flow.
//   BaseSceneIniter     Initialize() calls RunSceneFlow();
//   SplashSceneIniter   RunSceneFlow: loads "Loading" in single mode (so "Splash" ends).
// The loading scene's flow is LoadingSceneIniter.h.
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::frame {

class SceneLoader;

class BaseSceneIniter : public platform::di::IInitializable {
 public:
  explicit BaseSceneIniter(SceneLoader& sceneLoader) : sceneLoader_(sceneLoader) {}

  void Initialize() override { RunSceneFlow(); }

 protected:
  virtual void RunSceneFlow() = 0;

  SceneLoader& sceneLoader_;
};

class SplashSceneIniter : public BaseSceneIniter {
 public:
  using Deps = platform::di::Deps<SceneLoader&>;
  using BaseSceneIniter::BaseSceneIniter;

 protected:
  void RunSceneFlow() override;
};

}  // namespace game::frame
