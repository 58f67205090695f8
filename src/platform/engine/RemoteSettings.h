#pragma once
// The engine's own remote settings: texts by key that the engine refreshes from its service in the
// background, announcing the end of every refresh. A small stand-in: nothing in the game binds a
// provider over it; tests and tools fill it (SetValues) and end a refresh (Complete).
//
// What a caller may rely on:
//   - HasKey(key): the key is among the values now.
//   - GetString / GetInt / GetFloat / GetBool(key): the value read as that type, locale-free; nullopt
//     when the key is absent or its text does not read as the type (an int must fit 32 bits, a float
//     be finite; a bool is "true"/"false" in any case, or "1"/"0").
//   - Completed: raised by Complete(), on the calling thread, once per refresh. Handlers may remove
//     themselves while it is raised.
// Main thread only. GetRemoteSettings() is the current world's.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace platform::engine {

class RemoteSettings {
 public:
  Event<> Completed;

  bool HasKey(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  std::optional<int> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<bool> GetBool(std::string_view key) const;

  // ---- feeding (the engine's refresh)
  void SetValues(std::map<std::string, std::string, std::less<>> values) { values_ = std::move(values); }
  void Complete() { Completed.Raise(); }

 private:
  const std::string* Find(std::string_view key) const;

  std::map<std::string, std::string, std::less<>> values_;
};

RemoteSettings& GetRemoteSettings();

}  // namespace platform::engine
