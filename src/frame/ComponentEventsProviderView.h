#pragma once
// The Game scene's application events for the user interface: ApplicationQuit on the engine's quit
// callback, and ApplicationPause when the application is paused (nothing on resume). A component of
// the Game scene, found there by the scene's context; it lives with the scene. Main thread only.
#include "platform/core/Event.h"
#include "platform/engine/Component.h"

namespace game::frame {

class ComponentEventsProviderView : public platform::engine::Component {
 public:
  platform::Event<> ApplicationQuit;
  platform::Event<> ApplicationPause;

 protected:
  void OnApplicationQuit() override { ApplicationQuit.Raise(); }
  void OnApplicationPause(bool paused) override {
    if (paused) ApplicationPause.Raise();
  }
};

}  // namespace game::frame
