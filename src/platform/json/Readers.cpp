/*
 * Copies chosen string members of a JSON object into the caller's map, staging them locally so
 * that a wrong kind met late leaves no partial result.
 */
#include "platform/json/Readers.h"

#include <utility>

namespace platform::json {

Status ReadStringFields(std::string_view text, std::initializer_list<std::string_view> names,
                        std::map<std::string, std::string>& out) {
  Document document;
  Status parsed = Document::Parse(text, document);
  if (!parsed) return parsed;
  const Node root = document.Root();
  if (root.Kind() != NodeKind::Object) return detail::Mismatch("an object", root);
  std::map<std::string, std::string> found;
  for (std::size_t i = 0; i < root.Size(); ++i) {
    const std::string_view key = root.Key(i);
    bool listed = false;
    for (std::string_view name : names) listed = listed || name == key;
    if (!listed) continue;
    const Node value = root.Value(i);
    if (value.Kind() == NodeKind::Null) continue;
    if (value.Kind() != NodeKind::String) return detail::Mismatch("a string", value).At(key);
    // Parsing keeps duplicates, so the last string wins: {"a":"x","a":"y"} gives "y", while a null
    // after "x" leaves "x".
    found.insert_or_assign(std::string(key), std::string(value.StringValue()));
  }
  // Map keys are const, so only the values are moved.
  for (auto& [key, value] : found) out.insert_or_assign(key, std::move(value));
  return Status::Ok();
}

}  // namespace platform::json
