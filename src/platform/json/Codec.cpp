// The non-template helpers of the codecs: "$type" checks against the registry and error texts.
#include "platform/json/Codec.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/json/TypeRegistry.h"

namespace platform::json::detail {

namespace {

// __cxa_demangle returns a malloc'd buffer, so the text is copied before the free. If demangling
// fails, the raw type name is used; free accepts null.
std::string Demangled(std::type_index type) {
  int status = 0;
  char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && text ? text : type.name();
  std::free(text);
  return out;
}

// Reads the "$type" member of an object: `present` tells whether there is one.
Status TypeNameOf(Node object, std::string_view& name, bool& present) {
  // An absent member is a success that leaves `name` untouched, so callers test the status first
  // and then `present`.
  const auto member = object.Find("$type");
  present = member.has_value();
  if (!present) return Status::Ok();
  if (member->Kind() != NodeKind::String) return Mismatch("a type name string", *member).At("$type");
  name = member->StringValue();
  return Status::Ok();
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

Status Mismatch(const char* expected, Node found) {
  return Status::Fail(std::string("expected ") + expected + ", found " + KindName(found.Kind()));
}

// The registry is set only in Save mode; without it, or for an unregistered type, the label is the
// C++ name.
std::string TypeLabel(const ReadContext& c, std::type_index type) {
  if (c.registry) {
    if (const std::string* name = c.registry->NameOf(type)) return *name;
  }
  return Demangled(type);
}

Status CheckValueType(Node object, std::type_index declared, const ReadContext& c) {
  const TypeEntry* named = nullptr;
  return ResolveSlotType(object, declared, false, c, named);
}

Status ResolveSlotType(Node object, std::type_index declared, bool allowSubtypes, const ReadContext& c,
                       const TypeEntry*& named) {
  // Cleared first, so an object without "$type" returns Ok with null and the caller falls back on
  // the type it already knows.
  named = nullptr;
  std::string_view name;
  bool present = false;
  Status s = TypeNameOf(object, name, present);
  if (!s || !present) return s;
  const TypeEntry* entry = c.registry->Find(name);
  if (!entry) return Status::Fail("unknown type " + Quoted(name)).At("$type");
  if (entry->type == declared || (allowSubtypes && c.registry->IsSubtype(entry->type, declared))) {
    named = entry;
    return Status::Ok();
  }
  // Reached for a real subtype only when subtypes are not allowed: a Derived named for a by-value
  // Base gets this message, while an unrelated type gets the one below.
  if (c.registry->IsSubtype(entry->type, declared)) {
    return Status::Fail(Quoted(name) + " cannot be held by a member of type " + Quoted(TypeLabel(c, declared)))
        .At("$type");
  }
  return Status::Fail(Quoted(name) + " is not a " + Quoted(TypeLabel(c, declared))).At("$type");
}

Status CheckCollectionType(Node object, std::type_index declared, const ReadContext& c) {
  std::string_view name;
  bool present = false;
  Status s = TypeNameOf(object, name, present);
  if (!s || !present) return s;
  // The match is exact, with no subtypes. The lookup follows the early return, so an object
  // without "$type" passes even if the collection type has no registered name.
  const std::string* expected = c.registry->NameOf(declared);
  if (!expected) return Status::Fail("no type name registered for " + Quoted(Demangled(declared))).At("$type");
  if (*expected != name) return Status::Fail(Quoted(name) + " where " + Quoted(*expected) + " belongs").At("$type");
  return Status::Ok();
}

const std::string& RequireName(const TypeRegistry& registry, std::type_index type) {
  const std::string* name = registry.NameOf(type);
  if (!name) throw std::logic_error("json: no \"$type\" name registered for " + Demangled(type));
  return *name;
}

const TypeEntry* FindEntry(const TypeRegistry& registry, std::type_index type) { return registry.Find(type); }

const TypeEntry& RequireEntry(const TypeRegistry& registry, std::type_index type) {
  const TypeEntry* entry = registry.Find(type);
  // An entry that is not a record counts as unregistered here, whereas FindEntry returns it as it
  // is.
  if (!entry || !entry->isRecord) throw std::logic_error("json: record type not registered: " + Demangled(type));
  return *entry;
}

bool EntryIs(const TypeEntry& entry, std::type_index type) { return entry.type == type; }

const std::string& EntryName(const TypeEntry& entry) { return entry.name; }

// Two pointers are needed because a base part may lie at another address than the whole object:
// `object` goes to ReadEntry, the result to the owning unique_ptr. The upcasts must list the
// entry's own type too, or a slot declared as exactly that type gets null.
void* CreateAs(const TypeEntry& entry, std::type_index base, void*& object) {
  object = nullptr;
  if (!entry.create) return nullptr;
  for (const auto& [type, cast] : entry.upcasts) {
    if (type == base) {
      // Created only once a matching cast is found, so a failed search leaves nothing to free.
      object = entry.create();
      return cast(object);
    }
  }
  return nullptr;
}

// `object` must be the address of the complete object, not of a base part, since its type is
// erased here.
Status ReadEntry(const TypeEntry& entry, void* object, Node node, ReadContext& c) {
  return entry.read(object, node, c);
}

void WriteEntry(const TypeEntry& entry, const void* object, Writer w, const WriteContext& c) {
  entry.write(object, w, c);
}

// Folds ASCII letters only: 'K' (75) becomes 75 - 65 + 97 = 107, 'k'. Other bytes must match
// exactly, so accented letters in UTF-8 stay case-sensitive.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace platform::json::detail
