/*
 * Takes a task from pending to completed and ties that to the life of its coroutine frame. An
 * awaiter registers with the number of its current suspension; completion posts the registered
 * waiters to the main queue, and ResumeIf checks the number before running the frame. A frame goes
 * either through FinishFrame at its own end or by being destroyed while suspended.
 */
#include "platform/tasks/TaskState.h"

#include "platform/core/Log.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"

namespace platform::tasks::detail {

bool IsCancellation(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

std::exception_ptr MakeCanceled() { return std::make_exception_ptr(OperationCanceledException()); }

std::exception_ptr StateBase::Error() const {
  if (!IsDone()) return nullptr;
  std::lock_guard lock(mutex_);
  return error_;
}

void StateBase::RethrowIfFailed() const {
  switch (Status()) {
    case TaskStatus::Pending:
      throw std::logic_error("the result of a task that has not completed");
    case TaskStatus::Succeeded:
      return;
    case TaskStatus::Faulted:
    case TaskStatus::Canceled:
      std::rethrow_exception(Error());
  }
}

bool StateBase::AddWaiter(StateBase& awaiting) {
  // Numbered before the waiter becomes visible, since a worker may complete the task and post the
  // resumption as soon as the lock is released.
  const std::uint64_t generation = awaiting.BeginSuspend();
  std::lock_guard lock(mutex_);
  // The task may have completed after await_ready looked. Returning false lets the coroutine carry
  // on inline instead of waiting for a resumption that would not come.
  if (IsDone()) {
    awaiting.CancelSuspend();
    return false;
  }
  waiters_.push_back(Waiter{awaiting.weak_from_this(), generation});
  return true;
}

bool StateBase::TryFail(std::exception_ptr error) {
  if (!error) error = MakeCanceled();
  const TaskStatus status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
  return Complete(status, std::move(error), [] {});
}

void StateBase::AfterComplete(std::vector<Waiter> waiters, std::vector<Binding> bindings, Scheduler* detached) {
  CurrentScheduler().Queue().PostResumes(std::move(waiters));
  for (auto& b : bindings) b.owner.RemoveOnEnd(b.id);
  OnCompleted();
  if (detached) {
    LogForgotten();
    detached->ReleaseDetached(this);  // may free this state: nothing may follow
  }
}

void StateBase::LogForgotten() const {
  const TaskStatus status = Status();
  if (status == TaskStatus::Faulted)
    log::Exception("Unhandled exception in a forgotten task", Error());
  else if (status == TaskStatus::Canceled)
    log::Debug("A forgotten task was canceled");
}

void StateBase::Detach() {
  bool done = false;
  {
    std::lock_guard lock(mutex_);
    if (IsDone()) {
      done = true;
    } else if (!detachedIn_) {
      detachedIn_ = &CurrentScheduler();
      detachedIn_->AdoptDetached(shared_from_this());
    }
  }
  // Logged after the lock is released, because Error() takes the same non-recursive mutex.
  if (done) LogForgotten();
}

void StateBase::ClearDetached() {
  std::lock_guard lock(mutex_);
  detachedIn_ = nullptr;
}

void StateBase::Bind(const core::LifetimeRef& owner) {
  if (IsDone() || owner.IsProcess()) return;
  if (!owner.Alive()) {
    Abandon();
    return;
  }
  const std::uint64_t id = owner.OnEnd([weak = weak_from_this()] {
    if (auto state = weak.lock()) state->Abandon();
  });
  if (id == 0) return;  // ended meanwhile: the callback has run
  bool done = false;
  {
    std::lock_guard lock(mutex_);
    if (IsDone())
      done = true;
    else
      bindings_.push_back(Binding{owner, id});
  }
  if (done) owner.RemoveOnEnd(id);
}

void StateBase::Abandon() {
  if (IsDone()) return;
  if (running_ > 0) {
    abandonRequested_ = true;  // taken up when the run reaches its next suspension
    return;
  }
  auto keep = shared_from_this();
  if (frame_) {
    // The member is cleared first, so that destructors of the frame's locals that reach this state
    // again find no frame to destroy twice.
    auto frame = std::exchange(frame_, {});
    suspended_ = false;
    frame.destroy();
  }
  TryCancel();
}

std::uint64_t StateBase::BeginSuspend() {
  suspended_ = true;
  return ++suspendGeneration_;
}

void StateBase::ResumeIf(std::uint64_t generation) {
  // Each suspension gets a new number: once the coroutine is in suspension 3, a resumption queued
  // for 2 is dropped instead of waking it at the wrong await.
  if (!frame_ || !suspended_ || generation != suspendGeneration_) return;
  suspended_ = false;
  auto keep = shared_from_this();
  ++running_;
  frame_.resume();
  --running_;
  // If the coroutine ran to its end despite the request, the task is already done, so Abandon
  // returns at once and the result stands.
  if (abandonRequested_ && running_ == 0) {
    abandonRequested_ = false;
    Abandon();
  }
}

void StateBase::FinishFrame(std::coroutine_handle<> frame) noexcept {
  auto keep = shared_from_this();
  frame_ = {};
  suspended_ = false;
  std::exception_ptr error = std::move(frameError_);
  // Destroyed before completion, so the locals are gone by the time awaiters are posted. The error
  // was moved out above, and a result value was already stored in the state by return_value.
  frame.destroy();
  if (error)
    TryFail(std::move(error));
  else
    Complete(TaskStatus::Succeeded, nullptr, [] {});
}

void StateBase::DestroyFrame() noexcept {
  if (!frame_) return;
  auto frame = std::exchange(frame_, {});
  frame.destroy();
}

}  // namespace platform::tasks::detail
