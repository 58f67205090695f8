#pragma once
// Waiting on game time and on frames.
//
// A caller may rely on:
//   - Delay(ms) completes when the game clock (GetClock().TimeSinceStart(), the sum of frame deltas)
//     has advanced by ms, in the frame step (step 7) of the first frame that reaches it; moving only
//     the wall clock (JumpWall) never fires it. Its awaiters resume in that step's drain.
//   - Delay(ms) with ms <= 0 is already completed: awaiting it continues inline, within the call.
//     Negative values count as 0. Milliseconds are 64-bit; a caller converting seconds truncates on
//     its own, as the game does ((int)(s * 1000): 2.9999 s -> 2999 ms).
//   - Delay(ms, token): a token already cancelled gives a canceled task (awaiting it throws
//     OperationCanceledException inline, even for ms <= 0); one cancelled while waiting ends the wait
//     with OperationCanceledException, resumed through the queue. Without a token it cannot be
//     cancelled.
//   - NextFrame() completes in the frame step of the next frame (a frame count greater than at the
//     call), whichever step of the current frame it is called from.
//   - WaitUntil(pred) tests pred once per frame, in the frame step (first in the step after the call),
//     and completes when it returns true; a throwing predicate faults the wait with its exception.
//     Once nothing awaits the wait any more, the predicate is never called again.
// Main thread only.
#include <cstdint>
#include <functional>

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace platform::tasks {

Task<void> Delay(std::int64_t ms, CancellationToken token = {});
Task<void> NextFrame();
Task<void> WaitUntil(std::function<bool()> predicate);

}  // namespace platform::tasks
