/*
 * Answers fetches by listening for the engine settings' completion notice, and reads values
 * directly from those settings. It starts no request of its own: a fetch only adds a handler and
 * returns a pending task. Handlers still waiting are tracked in listening_, so that the destructor
 * can detach them before their captured pointer dangles.
 */
#include "config/EngineRemoteConfig.h"

#include <memory>
#include <vector>

#include "platform/engine/RemoteSettings.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace game::config {

EngineRemoteConfig::EngineRemoteConfig(platform::engine::RemoteSettings& settings) : settings_(settings) {}

EngineRemoteConfig::~EngineRemoteConfig() {
  for (const platform::EventToken token : listening_) settings_.Completed.Remove(token);
}

platform::tasks::Task<bool> EngineRemoteConfig::FetchFromServerAsync() {
  platform::tasks::TaskCompletionSource<bool> source;
  // The handler needs its own token to remove itself, but the token exists only once Add returns,
  // so both share it through the heap.
  auto token = std::make_shared<platform::EventToken>();
  // The handler runs only while the provider lives (its destructor removes it).
  *token = settings_.Completed.Add([this, source, token] {
    settings_.Completed.Remove(*token);
    std::erase_if(listening_, [&](const platform::EventToken& t) { return t.id == token->id; });
    source.TrySetResult(true);
  });
  listening_.push_back(*token);
  return source.GetTask();
}

std::optional<RemoteValue> EngineRemoteConfig::GetValue(std::string_view key, RemoteValueType type) {
  switch (type) {
    case RemoteValueType::String:
      if (auto v = settings_.GetString(key)) return RemoteValue(std::move(*v));
      return std::nullopt;
    case RemoteValueType::Int:
      if (auto v = settings_.GetInt(key)) return RemoteValue(*v);
      return std::nullopt;
    case RemoteValueType::Float:
      if (auto v = settings_.GetFloat(key)) return RemoteValue(*v);
      return std::nullopt;
    case RemoteValueType::Bool:
      if (auto v = settings_.GetBool(key)) return RemoteValue(*v);
      return std::nullopt;
    // BaseRemoteConfig::Apply treats this empty answer as a mismatch: a long or double field whose
    // key is present logs an error and keeps its value.
    case RemoteValueType::Long:
    case RemoteValueType::Double:
      return std::nullopt;
  }
  return std::nullopt;
}

bool EngineRemoteConfig::HasKey(std::string_view key) { return settings_.HasKey(key); }

}  // namespace game::config
