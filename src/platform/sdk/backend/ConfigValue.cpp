/*
 * Reduces a JSON object to a flat map from key to text, writes such a map back, and converts
 * single texts to typed values on demand. ParseConfigValues passes each non-null member to TextOf,
 * which uses Copy to turn nested arrays and objects back into JSON text. Because only text is
 * kept, the member's original JSON kind is lost: 1 and "1" give the same entry and the same typed
 * readings.
 */
#include "platform/sdk/backend/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/Text.h"
#include "platform/json/Document.h"

namespace platform::sdk {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative arguments other than EOF, and a plain char may be
  // negative for non-ASCII bytes, hence the cast to unsigned char first.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return out;
}

// Copies a parsed value into an output slot (the reader bounds the depth, so recursion is shallow).
void Copy(const json::Node& node, json::Writer writer) {
  switch (node.Kind()) {
    case json::NodeKind::Null:
      writer.Null();
      break;
    case json::NodeKind::Bool:
      writer.Bool(node.BoolValue());
      break;
    case json::NodeKind::Integer:
      writer.Int(node.IntegerValue());
      break;
    case json::NodeKind::Unsigned:
      writer.UInt(node.UnsignedValue());
      break;
    case json::NodeKind::Float:
      writer.Double(node.FloatValue());
      break;
    case json::NodeKind::String:
      writer.String(node.StringValue());
      break;
    case json::NodeKind::Array:
      writer.StartArray(node.Size());
      // Each child gets its own slot from the parent's writer, so the recursion fills elements in
      // index order.
      for (std::size_t i = 0; i < node.Size(); ++i) Copy(node.Element(i), writer.Element());
      break;
    case json::NodeKind::Object:
      writer.StartObject(node.Size());
      for (std::size_t i = 0; i < node.Size(); ++i) Copy(node.Value(i), writer.Member(node.Key(i)));
      break;
  }
}

std::string TextOf(const json::Node& node) {
  switch (node.Kind()) {
    case json::NodeKind::String:
      return std::string(node.StringValue());
    case json::NodeKind::Bool:
      return node.BoolValue() ? "true" : "false";
    case json::NodeKind::Integer:
      return std::to_string(node.IntegerValue());
    case json::NodeKind::Unsigned:
      return std::to_string(node.UnsignedValue());
    case json::NodeKind::Float:
      return core::ToRoundTripText(node.FloatValue());
    // Arrays and objects land here and are kept as document text, so {"a":[1,2]} stores the
    // array's JSON under "a". Null never arrives from ParseConfigValues, which handles it before
    // calling.
    default: {
      json::OutputDocument out;
      Copy(node, out.Root());
      return out.ToText();
    }
  }
}

}  // namespace

std::optional<std::int64_t> ConfigValue::LongValue() const { return core::ParseInt64(text_); }

std::optional<double> ConfigValue::DoubleValue() const { return core::ParseDouble(text_); }

std::optional<bool> ConfigValue::BooleanValue() const {
  static constexpr std::array<std::string_view, 6> kTrue{"true", "1", "t", "yes", "y", "on"};
  static constexpr std::array<std::string_view, 7> kFalse{"false", "0", "f", "no", "n", "off", ""};
  // The whole text must match after lowering, with no trimming: "YES" is true, while " yes" and
  // "2" give nullopt. Empty text is in kFalse, so a default-constructed ConfigValue reads as
  // false.
  const std::string lower = Lower(text_);
  if (std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end()) return true;
  if (std::find(kFalse.begin(), kFalse.end(), lower) != kFalse.end()) return false;
  return std::nullopt;
}

std::optional<ConfigValues> ParseConfigValues(std::string_view text, std::string* error) {
  json::Document document;
  const json::Status status = json::Document::Parse(text, document);
  if (!status) {
    // The error text is written only on failure; on success the caller's string keeps what it
    // held.
    if (error) *error = status.Error().ToString();
    return std::nullopt;
  }
  const json::Node root = document.Root();
  if (root.Kind() != json::NodeKind::Object) {
    if (error) *error = std::string("expected an object of values, found ") + json::KindName(root.Kind());
    return std::nullopt;
  }
  ConfigValues values;
  for (std::size_t i = 0; i < root.Size(); ++i) {
    const json::Node value = root.Value(i);
    const std::string key(root.Key(i));
    if (value.Kind() == json::NodeKind::Null) {
      // Members are applied in document order, so null removes only what came before it: 5 then
      // null for one key leaves no entry, null then 5 leaves "5".
      values.erase(key);
      continue;
    }
    // Assigning on a repeated key makes the last one win; a plain insert would keep the first.
    values.insert_or_assign(key, TextOf(value));
  }
  return values;
}

std::string WriteConfigValues(const ConfigValues& values) {
  json::OutputDocument out;
  json::Writer root = out.Root();
  root.StartObject(values.size());
  // Texts that came from numbers or objects are written as strings too, so reading them back takes
  // TextOf's string case and does not reformat them.
  for (const auto& [key, text] : values) root.Member(key).String(text);
  return out.ToText();
}

}  // namespace platform::sdk
