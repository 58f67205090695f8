#pragma once
// Ref<T>: a weak handle to an engine object (game object or component).
//
// A Ref tests false once its object was really destroyed (end of the frame after Destroy, or
// DestroyImmediate), and Get() then returns nullptr; until then it behaves like a pointer. A default
// Ref is empty. Dereferencing an empty or dead Ref is a programming error and throws
// std::logic_error (the engine's callback boundaries log it). Refs compare by object identity; a dead
// Ref equals nullptr.
#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "platform/core/Lifetime.h"

namespace platform::engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) life_ = object->GetLifetime();
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  T* Get() const { return ptr_ && life_.Alive() ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  void Reset() { *this = Ref(); }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return Get() == o.Get();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  template <class U>
  friend class Ref;
  T& Checked() const {
    T* p = Get();
    if (!p) throw std::logic_error(ptr_ ? "access to a destroyed engine object" : "access through an empty Ref");
    return *p;
  }

  T* ptr_ = nullptr;
  core::LifetimeRef life_;
};

// A Ref to the same object as another type, or an empty Ref when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace platform::engine
