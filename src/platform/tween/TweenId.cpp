/*
 * Builds the object kind of id from the instance id alone, keeping no pointer.
 */
#include "platform/tween/TweenId.h"

#include "platform/engine/Object.h"

namespace platform::tween {

TweenId TweenId::Of(const engine::Object& object) {
  TweenId id;
  id.value_ = ObjectKey{object.GetInstanceID()};
  return id;
}

}  // namespace platform::tween
