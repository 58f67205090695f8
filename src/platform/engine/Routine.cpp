#include "platform/engine/Routine.h"

#include <exception>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform::engine {

void Routine::promise_type::unhandled_exception() { log::Exception("routine", std::current_exception()); }

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  auto& clock = core::GetClock();
  wait = WaitKind::Seconds;
  resumeAt = clock.TimeSinceStart() + static_cast<double>(w.seconds);
  waitFrame = clock.FrameCount();
  return Awaiter{this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitFrame) {
  wait = WaitKind::Frame;
  waitFrame = core::GetClock().FrameCount();
  return Awaiter{this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::Until;
  until = std::move(w.predicate);
  waitFrame = core::GetClock().FrameCount();
  return Awaiter{this};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace platform::engine
