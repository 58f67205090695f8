#pragma once
// The process-wide cancellation token handed to long asynchronous loops (the shop's purchase flow, the
// debug panel's loops, timers of windows). Its source is created on first use and lives to the end of
// the process; nothing cancels it, so loops that take it end by their own conditions.
#include "platform/tasks/Cancellation.h"

namespace game::foundation {

struct CancellationRoot {
  CancellationRoot() = delete;

  static platform::tasks::CancellationToken Token();
};

}  // namespace game::foundation
