/*
 * Numbers objects upward from 1, atomically, so concurrent constructions get different ids.
 */
#include "platform/engine/Object.h"

#include <atomic>

namespace platform::engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1)) {}
Object::~Object() = default;

}  // namespace platform::engine
