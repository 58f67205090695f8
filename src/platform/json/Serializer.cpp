#include "platform/json/Serializer.h"

namespace platform::json::detail {

namespace {

// Gives `to` (a new instance of the entry's type) the state of `from` through its save form.
Status CopyInto(const TypeEntry& entry, const void* from, void* to, const TypeRegistry& types) {
  OutputDocument out;
  entry.write(from, out.Root(), WriteContext{types});
  Document document;
  Status parsed = Document::Parse(out.ToText(), document);
  if (!parsed) return parsed;
  ReadContext c{Mode::Save, &types};
  return entry.read(to, document.Root(), c);
}

}  // namespace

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
  // All or nothing: a copy of the record takes the text first. The copy is made through the record's
  // own save form, so it holds what the record holds (objects in pointer slots of their own types) and
  // the text takes the same path through it as through the record.
  if (entry->create) {
    void* scratch = entry->create();
    const Status copied = CopyInto(*entry, object, scratch, types);
    if (!copied) {
      // Not expected (a record always reads its own form back); check on a fresh instance then.
      entry->destroy(scratch);
      scratch = entry->create();
    }
    ReadContext check{Mode::Save, &types};
    Status checked = entry->read(scratch, root, check);
    entry->destroy(scratch);
    if (!checked) return checked;
  }
  return entry->read(object, root, c);
}

}  // namespace platform::json::detail
