/*
 * Ties a component to its object at construction and hands its enable changes, routines and
 * repeating calls to the world. The flags and counts kept on the component decide whether the
 * world needs to be called at all.
 */
#include "platform/engine/Component.h"

#include <stdexcept>

namespace platform::engine {
namespace detail {
GameObject* ConstructingOwner();
}

Component::Component() : gameObject_(detail::ConstructingOwner()) {
  // The owner is set only while a ComponentConstruction scope is open, so a component built
  // outside one fails here.
  if (!gameObject_) throw std::logic_error("a component is created only through GameObject::AddComponent");
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
const std::string& Component::GetName() const { return gameObject_->GetName(); }

void Component::SetEnabled(bool enabled) {
  // A transform cannot be disabled; the request is silently dropped.
  if (enabled_ == enabled || isTransform_) return;
  enabled_ = enabled;
  // Under an inactive object only the flag changes, with no callbacks.
  if (gameObject_->ActiveInHierarchy() && !dying_) World::Current().ApplyComponentState(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (handle) World::Current().StopRoutine(*this, handle);
}

void Component::StopAllCoroutines() {
  if (routineCount_ > 0) World::Current().StopRoutines(*this);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float interval) {
  if (!call || dying_) return;
  World::Current().AddInvoke(*this, std::move(call), delay, interval);
}

void Component::CancelInvoke() {
  if (invokeCount_ > 0) World::Current().CancelInvokes(*this);
}

}  // namespace platform::engine
