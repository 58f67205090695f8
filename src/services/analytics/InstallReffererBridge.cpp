/*
 * Turns a request answered by a named callback into a task that can be awaited.
 * GetAttributionDetails stores a completion source and starts the request; the answer enters
 * through OnMessage, which routes it by method name to a callback that completes the source. The
 * pending request lives in static state, so it belongs to no single component instance.
 */
#include "services/analytics/InstallReffererBridge.h"

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/sdk/referrer/InstallReferrer.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace game::services {

namespace {

struct BridgeState {
  const platform::sdk::AndroidActivity* activityContext = nullptr;
  std::optional<platform::tasks::TaskCompletionSource<std::string>> completionSource;
};

BridgeState& State() {
  static BridgeState state;
  return state;
}

void Complete(const std::string& message) {
  auto& source = State().completionSource;
  if (!source) return;
  // The slot is emptied before the result is set: code resumed by the result may start a new
  // request at once, and a later reset would wipe that one out.
  auto pending = *source;
  source.reset();
  pending.TrySetResult(message);
}

}  // namespace

platform::tasks::Task<std::string> InstallReffererBridge::GetAttributionDetails() {
  BridgeState& state = State();
  platform::tasks::TaskCompletionSource<std::string> source;
  // Stored before the bridge is called, so that an answer arriving during the call already finds
  // its source.
  state.completionSource = source;
  state.activityContext = &platform::sdk::CurrentActivity();
  auto& bridgeClass = platform::sdk::GetInstallReferrer();
  bridgeClass.SetContext(state.activityContext);
  bridgeClass.GetAttributionDetails();
  return source.GetTask();
}

void InstallReffererBridge::AndroidCallback(const std::string& message) { Complete(message); }

void InstallReffererBridge::IosCallback(const std::string& message) { Complete(message); }

bool InstallReffererBridge::IsPending() { return State().completionSource.has_value(); }

bool InstallReffererBridge::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "AndroidCallback") {
    AndroidCallback(std::string(argument));
    return true;
  }
  if (method == "IosCallback") {
    IosCallback(std::string(argument));
    return true;
  }
  return false;
}

void InstallReffererBridge::Awake() { platform::engine::DontDestroyOnLoad(GetGameObject()); }

}  // namespace game::services
