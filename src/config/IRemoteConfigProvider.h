#pragma once
// The contract of a remote-configuration provider: the values it holds now, by key and field type,
// and a fetch from the server that makes the server's values the current ones.
//
// RemoteValueType names the field types a keyed field of the remote record may have; RemoteValue holds
// one value of them (its alternative index is the type's). GetValue answers nothing when the provider
// does not convert to that type, or when the value it holds is not of that type; the record then keeps
// its field as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/tasks/Task.h"

namespace game::config {

enum class RemoteValueType { String, Int, Long, Float, Double, Bool };
using RemoteValue = std::variant<std::string, int, std::int64_t, float, double, bool>;

// "string", "int", "long", "float", "double", "bool"
const char* ToString(RemoteValueType type);

class IRemoteConfigProvider {
 public:
  virtual ~IRemoteConfigProvider() = default;

  // True when the fetch succeeded and its values are now the provider's current values.
  virtual platform::tasks::Task<bool> FetchFromServerAsync() = 0;
  virtual std::optional<RemoteValue> GetValue(std::string_view key, RemoteValueType type) = 0;
  virtual bool HasKey(std::string_view key) = 0;
};

}  // namespace game::config
