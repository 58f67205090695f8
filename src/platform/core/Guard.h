#pragma once
// The catch-and-log boundary: every call from the platform into game code (lifecycle methods,
// event and signal handlers, task continuations, UI callbacks) goes through Guarded(), so one
// failing handler is logged and never ends the process.
#include <exception>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"

namespace platform {

// Runs f(); an exception is logged as an error prefixed with `where`. Returns false when f threw.
template <class F>
bool Guarded(std::string_view where, F&& f) noexcept {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    try {
      log::Exception(where, std::current_exception());
    } catch (...) {
    }
    return false;
  }
}

}  // namespace platform
