#pragma once
// GameController: the common library's focus-saving component (not the level flow's GameController).
// Placed on an object of a scene, it saves every registered record when the application loses focus
// and when the component is destroyed; a focus gain does nothing. It receives the save container
// through its injection method Construct(DataContainer&); before that it saves nothing.
//
// CommonInstaller (CommonInstaller.h) binds it on a new object. The game attaches that installer to no
// context: the app shell's save on focus loss is the game's own.
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"

namespace game::common {

class DataContainer;

class GameController : public platform::engine::Component, public platform::di::IInjectable {
 public:
  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(DataContainer& dataContainer);

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  DataContainer* dataContainer_ = nullptr;
};

}  // namespace game::common
