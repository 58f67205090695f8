#pragma once
// Components: the behaviour attached to a game object, with the engine's callbacks.
//
// A component is created only through GameObject::AddComponent<T>(args...); its constructor may already
// use GetGameObject(). Callbacks (each a catch-and-log boundary), all on the main thread:
//   - Awake: once, the first time the object is active in the hierarchy. Components of a scene or a
//     template instance are injected by the container before it (see Scene, Template).
//   - OnEnable / OnDisable: each time "active in hierarchy and enabled" turns on / off. Awake runs
//     even for a disabled component; OnEnable only for an enabled one.
//   - Start: once, before the first Update, in the frame's start phase (a component enabled during the
//     frame's updates starts in the next frame).
//   - Update / LateUpdate: each frame while active and enabled, after Start, in the order the
//     components were added.
//   - OnDestroy: at destruction, only if Awake ran (after OnDisable).
//   - OnApplicationFocus / OnApplicationPause / OnApplicationQuit: to every active and enabled
//     component, in the order the components were added.
// Editor hooks (called by tools, not by the frame): Validate after edits, Reset when added while the
// application is not playing, DrawGizmos into a GizmoSink.
//
// Routines (StartCoroutine) and repeating calls (InvokeRepeating) belong to the component. Routines
// stop when its object leaves the hierarchy's active state or the component dies (see Routine.h).
// Repeating calls stay scheduled while the object is inactive (a call due then is skipped, not made up
// later) and end with CancelInvoke or the component.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform::engine {

class GameObject;
class Transform;
class GizmoSink;
class World;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  // The name of the component's object.
  const std::string& GetName() const override;
  // The exact dynamic type of the component.
  std::type_index GetType() const { return typeid(*this); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy and enabled (its OnEnable ran and OnDisable did not follow).
  bool IsActiveAndEnabled() const { return enabledCalled_; }
  // Awake has run.
  bool IsAwake() const { return awoken_; }

  // Lookups on the component's object, as on GameObject.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Starts a routine: it runs at once up to its first wait. Refused (warning, nothing runs) when the
  // object is not active in the hierarchy.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  // Calls `call` after `delay` seconds of game time and then every `interval` seconds (interval <= 0:
  // once). Calls fall due only while the object is active in the hierarchy: a due call while it is
  // inactive is skipped, not made up later; at most one call per frame.
  void InvokeRepeating(std::function<void()> call, float delay, float interval);
  void CancelInvoke();

  // Editor hooks.
  virtual void Validate() {}
  virtual void Reset() {}
  virtual void DrawGizmos(GizmoSink&) {}

  // A named message (SendMessage); return true when handled.
  virtual bool OnMessage(std::string_view method, std::string_view argument) {
    (void)method;
    (void)argument;
    return false;
  }

 protected:
  Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;

  GameObject* gameObject_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool dying_ = false;
  bool isTransform_ = false;
  int routineCount_ = 0;
  int invokeCount_ = 0;
  std::size_t behaviourIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace platform::engine

#include "platform/engine/GameObject.h"
