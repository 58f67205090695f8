#pragma once
// The application's focus and pause callbacks as events for plain services (which are not scene
// components and so get no engine callbacks of their own).
//
// A component on its own object, made by the project context from the template "MonoEventsBroadcaster";
// the object survives scene changes (it is moved to the persistent scene when the component wakes), so
// the events run for the whole process:
//   - ApplicationFocus(hasFocus): raised on every focus callback of the engine;
//   - ApplicationFocusHandled(hasFocus): raised right after it, once every ApplicationFocus handler
//     has run. The app shell saves there, so a save on focus loss holds what the focus handlers
//     stored (the economy's time of leaving, for one), whatever order they subscribed in;
//   - ApplicationPause(paused): raised on every pause callback, true on pause and false on resume.
// Subscribers: the app shell (focus handled), the economy and the automatic interstitial (focus), the
// ad adapter and the social analytics network (pause). Main thread only; each handler is a
// catch-and-log boundary (platform::Event).
#include "platform/core/Event.h"
#include "platform/engine/Component.h"

namespace game::frame {

class MonoEventsBroadcaster : public platform::engine::Component {
 public:
  // The resource path of its template.
  static constexpr const char* kResourcePath = "MonoEventsBroadcaster";

  platform::Event<bool> ApplicationFocus;
  platform::Event<bool> ApplicationFocusHandled;
  platform::Event<bool> ApplicationPause;

  // Registers the template under kResourcePath (an object of that name holding the component).
  static void RegisterTemplate();

 protected:
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace game::frame
