/*
 * Forwards listed events to the backend SDK and defers both events and the consent switch until
 * the backend is ready. Track either logs or buffers under the buffer's lock, and the readiness
 * handler replays the buffer through Track again. Handlers run on another thread and hold a shared
 * state block rather than the network itself, so that block can outlive the network. Locks are
 * taken in the order shared state, then buffer or one-shot state.
 */
#include "services/analytics/BackendAnalyticsNetwork.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdk/analytics/BackendAnalyticsSdk.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/backend/BackendService.h"

namespace game::services {

// What the readiness handlers share with the network: they run on the backend's worker thread, so
// they reach the network only under this lock, and not at all once it is gone.
struct BackendAnalyticsNetwork::Shared {
  // Guards self and tokens. Handlers keep it locked while they use the network, which is what
  // makes the destructor wait.
  std::mutex mutex;
  // Null once destruction has begun, which turns any later handler call into a no-op.
  BackendAnalyticsNetwork* self = nullptr;
  std::vector<platform::EventToken> tokens;
};

namespace {

// State of one deferred consent switch, shared by ShareData and its handler because either may
// finish first.
struct OneShot {
  std::mutex mutex;
  bool done = false;
  // Empty until ShareData stores it, so a handler that runs very early finds no token to remove.
  std::optional<platform::EventToken> token;
};

}  // namespace

BackendAnalyticsNetwork::BackendAnalyticsNetwork(BackendService& service, platform::sdk::BackendAnalyticsSdk& sdk,
                                                 EventBuffer& buffer, EventFlusher& eventFlusher)
    : service_(service),
      sdk_(sdk),
      buffer_(buffer),
      eventFlusher_(eventFlusher),
      placements_{std::string(Events::BiInstall), std::string(Events::BiInstallAso)},
      shared_(std::make_shared<Shared>()) {
  shared_->self = this;
}

BackendAnalyticsNetwork::~BackendAnalyticsNetwork() {
  std::vector<platform::EventToken> tokens;
  {
    std::lock_guard lock(shared_->mutex);  // waits for a handler that is running
    shared_->self = nullptr;
    tokens.swap(shared_->tokens);
  }
  // Done after the lock is released, so Remove is not called while holding the mutex the handlers
  // need.
  for (const auto& token : tokens) service_.OnInitialize.Remove(token);
}

void BackendAnalyticsNetwork::Init() {
  // The handler owns a reference to the shared state, so locking its mutex stays valid even after
  // the network is gone.
  const platform::EventToken token = service_.OnInitialize.Add([shared = shared_] {
    std::lock_guard lock(shared->mutex);
    if (shared->self) shared->self->FlushBackendEvents();
  });
  // Locked only after Add returns. The mutex is not reentrant, so a handler run during Add on this
  // thread would deadlock if it were already held.
  std::lock_guard lock(shared_->mutex);
  shared_->tokens.push_back(token);
}

std::vector<platform::sdk::BackendParameter> BackendAnalyticsNetwork::ToBackendParameters(
    const platform::core::ParamMap* parameters) {
  std::vector<platform::sdk::BackendParameter> list;
  if (!parameters) return list;
  for (const auto& entry : *parameters) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            list.push_back({entry.key, v});
          } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
            // Both integer widths end up as int64, so an int32 of -1 stays -1.
            list.push_back({entry.key, static_cast<std::int64_t>(v)});
          } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            list.push_back({entry.key, static_cast<double>(v)});
          }
          // null, bool and enumeration values are left out.
        },
        entry.value);
  }
  return list;
}

void BackendAnalyticsNetwork::Track(std::string_view eventName, platform::core::ParamMap* parameters) {
  if (std::find(placements_.begin(), placements_.end(), eventName) == placements_.end()) return;
  try {
    std::vector<platform::sdk::BackendParameter> list = ToBackendParameters(parameters);
    // Held from the readiness test to the end of the branch, so a flush cannot slip in between
    // "not ready" and the Add and leave the event behind. The lock is reentrant because a flush
    // calls Track while already holding it.
    auto lock = buffer_.Lock();
    if (service_.IsBackendInitialized()) {
      sdk_.LogEvent(eventName, list);
    } else {
      buffer_.Add(eventName, parameters);
    }
  } catch (...) {
    platform::log::Error("{}", platform::log::Describe(std::current_exception()));
  }
}

void BackendAnalyticsNetwork::FlushBackendEvents() {
  // Without readiness, the replayed Track calls would only put the events back in the buffer.
  if (service_.IsBackendInitialized()) eventFlusher_.FlushEvents(buffer_, *this);
}

void BackendAnalyticsNetwork::ShareData(bool consent) {
  if (service_.IsBackendInitialized()) {
    sdk_.SetAnalyticsCollectionEnabled(consent);
    return;
  }
  auto shot = std::make_shared<OneShot>();
  const platform::EventToken token = service_.OnInitialize.Add([shared = shared_, shot, consent, service = &service_] {
    std::lock_guard lock(shared->mutex);
    if (!shared->self) return;
    std::optional<platform::EventToken> own;
    {
      std::lock_guard shotLock(shot->mutex);
      // Makes a second raise of the event harmless: the switch is applied once.
      if (shot->done) return;
      shot->done = true;
      own = shot->token;
    }
    shared->self->sdk_.SetAnalyticsCollectionEnabled(consent);
    if (own) service->OnInitialize.Remove(*own);
  });
  bool ranAlready = false;
  {
    // Settles the race with the handler. If it already ran, it had no token, so the removal falls
    // to this call. If it has not, the token stored here lets it remove itself.
    std::lock_guard shotLock(shot->mutex);
    ranAlready = shot->done;
    if (!ranAlready) shot->token = token;
  }
  if (ranAlready) {
    service_.OnInitialize.Remove(token);
    return;
  }
  // The one-shot lock is released by now. Taking the two locks nested here would reverse the
  // handler's order and could deadlock.
  std::lock_guard lock(shared_->mutex);
  shared_->tokens.push_back(token);
}

}  // namespace game::services
