#include "platform/engine/RemoteSettings.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Text.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {

const std::string* RemoteSettings::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool RemoteSettings::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<std::string> RemoteSettings::GetString(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<int> RemoteSettings::GetInt(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? core::ParseInt(*text) : std::nullopt;
}

std::optional<float> RemoteSettings::GetFloat(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? core::ParseFloat(*text) : std::nullopt;
}

std::optional<bool> RemoteSettings::GetBool(std::string_view key) const {
  const std::string* text = Find(key);
  if (!text) return std::nullopt;
  std::string lower(*text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  return std::nullopt;
}

RemoteSettings& GetRemoteSettings() { return World::Current().GetRemoteSettings(); }

}  // namespace platform::engine
