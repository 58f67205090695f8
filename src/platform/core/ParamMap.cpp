/*
 * Stores the entries in a vector whose order is the iteration order. Keys stay unique because Set
 * and TryAdd both look the key up before they append.
 */
#include "platform/core/ParamMap.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace platform::core {

ParamMap::ParamMap(std::initializer_list<Entry> entries) {
  // Going through Set lets a repeated key keep its first position and take its last value: {a:1,
  // b:2, a:3} becomes a=3, b=2.
  for (const Entry& e : entries) Set(e.key, e.value);
}

void ParamMap::Set(std::string_view key, ParamValue value) {
  if (ParamValue* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  entries_.push_back({std::string(key), std::move(value)});
}

bool ParamMap::TryAdd(std::string_view key, ParamValue value) {
  if (Contains(key)) return false;
  entries_.push_back({std::string(key), std::move(value)});
  return true;
}

// The result points into the vector, so adding or erasing entries can invalidate it; use it before
// the next such change.
const ParamValue* ParamMap::Find(std::string_view key) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  return it == entries_.end() ? nullptr : &it->value;
}

ParamValue* ParamMap::Find(std::string_view key) {
  // The cast to const selects the other overload; without it this would call itself forever.
  // Dropping const again is valid because the map is not const here.
  return const_cast<ParamValue*>(static_cast<const ParamMap*>(this)->Find(key));
}

bool ParamMap::Erase(std::string_view key) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::string ParamMap::TextOf(const ParamValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, ParamNull>) {
          return {};
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          // Must be tested before the last branch, where std::to_string would turn true into "1".
          // Only the two integer kinds get that far.
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, EnumValue>) {
          return v.name;
        } else if constexpr (std::is_floating_point_v<T>) {
          return ToRoundTripText(v);
        } else {
          return std::to_string(v);
        }
      },
      value);
}

}  // namespace platform::core
