/*
 * Forwards the engine's focus and pause callbacks to event subscribers, from an object built by a
 * registered template and made persistent in Awake.
 */
#include "frame/MonoEventsBroadcaster.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

namespace game::frame {

void MonoEventsBroadcaster::RegisterTemplate() {
  // Must run before the first object is made from kResourcePath, since the path has no template
  // until then.
  platform::engine::GetTemplates().Register(
      kResourcePath, [](platform::engine::GameObject& root) { root.AddComponent<MonoEventsBroadcaster>(); });
}

void MonoEventsBroadcaster::Awake() { platform::engine::DontDestroyOnLoad(GetGameObject()); }

void MonoEventsBroadcaster::OnApplicationFocus(bool hasFocus) {
  ApplicationFocus.Raise(hasFocus);
  ApplicationFocusHandled.Raise(hasFocus);
}

void MonoEventsBroadcaster::OnApplicationPause(bool paused) { ApplicationPause.Raise(paused); }

}  // namespace game::frame
