#pragma once
// One remote-configuration value of the backend SDK and the reader of value documents.
//
// A value is kept as text, as the backend keeps it; the typed readings convert on demand and answer
// nullopt when the text is not of that kind:
//   - StringValue: the text itself;
//   - LongValue: a decimal 64-bit integer ("42", "-7"; not "4.0", not out of range);
//   - DoubleValue: a finite decimal number ("2.5", "1e3"; not "NaN", not out of range);
//   - BooleanValue: "true"/"1"/"t"/"yes"/"y"/"on" or "false"/"0"/"f"/"no"/"n"/"off"/"" (any case).
// Readings never throw.
//
// ParseConfigValues reads a value document: a JSON object whose members are the remote keys. A string
// member is taken as it stands; a number or a boolean as its JSON text ("12", "2.5", "true"); an object
// or an array as its JSON text, so a document-valued key may be written inline; a null member means
// "no value" and removes the key. A later duplicate key replaces an earlier one. Anything else (not JSON, not an
// object, nested deeper than the JSON reader allows) is an error, described in `error`.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sdk {

class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(std::string text) : text_(std::move(text)) {}

  const std::string& StringValue() const { return text_; }
  std::optional<std::int64_t> LongValue() const;
  std::optional<double> DoubleValue() const;
  std::optional<bool> BooleanValue() const;

  bool operator==(const ConfigValue&) const = default;

 private:
  std::string text_;
};

using ConfigValues = std::map<std::string, std::string, std::less<>>;

std::optional<ConfigValues> ParseConfigValues(std::string_view text, std::string* error = nullptr);
// The document form of values (what ParseConfigValues reads back): every value as a JSON string.
std::string WriteConfigValues(const ConfigValues& values);

}  // namespace platform::sdk
