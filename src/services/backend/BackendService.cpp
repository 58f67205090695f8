/*
 * Turns the SDK's dependency answer into a readiness flag and a one-time event. Both live in a
 * State that the service, its event object and the SDK callback share, so an answer that arrives
 * after the service is gone still finds a valid object, and Set returns at once because closed is
 * set. Set is the one place that changes the flag and raises the handlers.
 */
#include "services/backend/BackendService.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace game::services {

struct BackendService::State {
  struct Entry {
    std::uint64_t id;
    std::function<void()> handler;
    bool removed = false;  // under the mutex
  };

  std::mutex mutex;
  std::condition_variable idle;
  bool initialized = false;
  bool raised = false;  // the event happens once per process, whatever the flag does later
  bool closed = false;
  // Raises in progress; the destructor sleeps on idle until this is back to 0.
  int raising = 0;
  std::uint64_t nextId = 1;
  std::vector<std::shared_ptr<Entry>> handlers;

  void Set(bool value) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
      std::lock_guard lock(mutex);
      if (closed || value == initialized) return;
      initialized = value;
      if (!value || raised) return;
      raised = true;
      snapshot = handlers;
      // Counted under the same lock as the snapshot, so the destructor cannot run in between and
      // miss this raise.
      ++raising;
    }
    for (const auto& entry : snapshot) {
      std::function<void()> handler;
      {
        std::lock_guard lock(mutex);
        // Remove may have run since the snapshot was taken, so the mark is checked again just
        // before each call.
        if (entry->removed) continue;
        handler = entry->handler;
      }
      platform::Guarded("BackendService.OnInitialize handler", handler);
    }
    {
      std::lock_guard lock(mutex);
      --raising;
    }
    idle.notify_all();
  }
};

platform::EventToken BackendService::InitializeEvent::Add(std::function<void()> handler) {
  bool runNow = false;
  platform::EventToken token;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->closed) return token;
    auto entry = std::make_shared<State::Entry>();
    entry->id = state_->nextId++;
    // Copied, not moved, because the same handler may be run again below.
    entry->handler = handler;
    state_->handlers.push_back(entry);
    token.id = entry->id;
    // Read under the lock that added the entry: if the flag is set, the raise took its snapshot
    // before this entry existed, so the handler is run here.
    runNow = state_->initialized;
  }
  if (runNow) platform::Guarded("BackendService.OnInitialize handler", handler);
  return token;
}

void BackendService::InitializeEvent::Remove(platform::EventToken token) {
  std::lock_guard lock(state_->mutex);
  auto& list = state_->handlers;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->id == token.id) {
      (*it)->removed = true;
      list.erase(it);
      return;
    }
  }
}

std::size_t BackendService::InitializeEvent::Count() const {
  std::lock_guard lock(state_->mutex);
  return state_->handlers.size();
}

BackendService::BackendService(platform::sdk::BackendSdk& sdk) : sdk_(sdk), state_(std::make_shared<State>()) {
  OnInitialize.state_ = state_;
}

BackendService::~BackendService() {
  std::unique_lock lock(state_->mutex);
  state_->closed = true;
  // A running raise keeps its own copies of the entries, so clearing the list is not enough; the
  // mark stops the handlers it has not reached.
  for (auto& entry : state_->handlers) entry->removed = true;
  state_->handlers.clear();
  state_->idle.wait(lock, [this] { return state_->raising == 0; });
}

void BackendService::Init() {
  sdk_.CheckAndFixDependenciesAsync([state = state_](platform::sdk::DependencyStatus status) {
    const bool available = status == platform::sdk::DependencyStatus::Available;
    state->Set(available);
    if (!available) {
      platform::log::Error("Could not resolve all backend dependencies: {}", platform::sdk::ToString(status));
    }
  });
}

bool BackendService::IsBackendInitialized() const {
  std::lock_guard lock(state_->mutex);
  return state_->initialized;
}

void BackendService::SetBackendInitialized(bool value) { state_->Set(value); }

void BackendService::LogEvent(std::string_view name, std::vector<platform::sdk::BackendParameter> parameters) {
  sdk_.LogEvent(name, std::move(parameters));
}

}  // namespace game::services
