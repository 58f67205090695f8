#include "platform/json/Serializer.h"

namespace platform::json::detail {

Status PopulateRecord(std::string_view text, std::type_index type, void* object, const TypeRegistry& types) {
  const TypeEntry* entry = types.Find(type);
  if (!entry || !entry->isRecord) return Status::Fail("the record's type is not registered");
  Document document;
  Status parsed = Document::Parse(text, document);
  if (!parsed) return parsed;
  const Node root = document.Root();
  if (root.Kind() != NodeKind::Object) return Mismatch("an object", root);

  ReadContext c{Mode::Save, &types};
  if (const auto named = root.Find("$type")) {
    if (named->Kind() != NodeKind::String) return Mismatch("a type name string", *named).At("$type");
    if (named->StringValue() != entry->name) {
      const bool known = types.Find(named->StringValue()) != nullptr;
      return Status::Fail((known ? "the text holds a \"" : "unknown type \"") + std::string(named->StringValue()) +
                          (known ? "\", not a \"" + entry->name + "\"" : "\""))
          .At("$type");
    }
  }
  // All or nothing: a scratch instance takes the text first.
  if (entry->create) {
    void* scratch = entry->create();
    Status checked = entry->read(scratch, root, c);
    entry->destroy(scratch);
    if (!checked) return checked;
  }
  return entry->read(object, root, c);
}

}  // namespace platform::json::detail
