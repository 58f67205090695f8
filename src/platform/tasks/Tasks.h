#pragma once
// The tasks module in one include: Task<T>, completion sources, cancellation, delays and frame waits,
// WhenAll, the main-thread queue and scheduler, worker hand-off. See each header for its guarantees.
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/RunOnWorker.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/WhenAll.h"
