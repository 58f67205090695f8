#pragma once
// The parameter map of analytics events: text keys to values of a few kinds, kept in insertion order.
//
// What a caller may rely on:
//   - Iteration is in insertion order. Set on an existing key replaces its value in place: the key
//     keeps its position. Erase removes the key; a later Set appends it at the end again.
//   - TryAdd adds only a key that is not present (false otherwise, nothing changed).
//   - A value is null, text, a 32- or 64-bit integer, a float, a double, a bool or an enumeration
//     value (its integer and its member name); networks that need typed values look at the kind.
//   - TextOf gives each value's text form: integers in decimal, floats and doubles as their shortest
//     round-trip text ("2.5", "60"), bools as "True"/"False" (the designer tools' form), an
//     enumeration as its member name and null as the empty text.
// Maps are small (a dozen entries); look-ups are linear. Not thread-safe.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::core {

struct EnumValue {
  int value = 0;
  std::string name;
  bool operator==(const EnumValue&) const = default;
};

using ParamNull = std::monostate;
using ParamValue = std::variant<ParamNull, std::string, std::int32_t, std::int64_t, float, double, bool, EnumValue>;

class ParamMap {
 public:
  struct Entry {
    std::string key;
    ParamValue value;
    bool operator==(const Entry&) const = default;
  };

  ParamMap() = default;
  ParamMap(std::initializer_list<Entry> entries);

  // Replaces the value of `key` in place, or appends the key.
  void Set(std::string_view key, ParamValue value);
  void Set(std::string_view key, const char* text) { Set(key, ParamValue(std::string(text))); }
  void Set(std::string_view key, std::string_view text) { Set(key, ParamValue(std::string(text))); }
  void Set(std::string_view key, std::string text) { Set(key, ParamValue(std::move(text))); }
  // Adds `key` only when absent; false (and no change) when present.
  bool TryAdd(std::string_view key, ParamValue value);

  const ParamValue* Find(std::string_view key) const;
  ParamValue* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  bool Erase(std::string_view key);
  void Clear() { entries_.clear(); }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  static std::string TextOf(const ParamValue& value);

  bool operator==(const ParamMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform::core
