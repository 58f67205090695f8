#pragma once
// The base of everything that lives in the engine's object world: game objects and their components.
//
// An Object has a process-unique instance id (also its stable hash code: the same value for the whole
// life of the instance, never reused) and a Lifetime that ends when the object is really destroyed
// (at the end of the frame after Destroy, or at once with DestroyImmediate). Asynchronous work tied to
// the object checks GetLifetime() before it runs; Ref<T> handles test false from that moment on.
#include <string>

#include "platform/core/Lifetime.h"

namespace platform::engine {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  int GetHashCode() const { return instanceId_; }
  core::LifetimeRef GetLifetime() const { return lifetime_.Ref(); }
  // False once the object was really destroyed (its handles test false).
  bool IsAlive() const { return lifetime_.Alive(); }
  // True from the Destroy call on (the object still works until the end of the frame).
  bool IsDestroyRequested() const { return destroyRequested_; }

  virtual const std::string& GetName() const = 0;

 protected:
  Object();
  // Ends the lifetime: handles test false, tied work is dropped. Called by the world when it frees.
  void EndLifetime() { lifetime_.End(); }

 private:
  friend class World;
  core::Lifetime lifetime_;
  int instanceId_;
  bool destroyRequested_ = false;
};

}  // namespace platform::engine
