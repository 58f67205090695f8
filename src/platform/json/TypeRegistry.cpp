/*
 * Ties C++ types to their registered names: one vector owns the entries, and two maps of raw
 * pointers find them by record name or by type. Insert checks an entry, completes its list of
 * upcasts and then files it. Inherited upcasts are copied at that moment, so a base has to be
 * registered before the types that should take over its own bases.
 */
#include "platform/json/TypeRegistry.h"

#include <stdexcept>
#include <utility>

namespace platform::json {

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;
TypeRegistry::TypeRegistry(TypeRegistry&&) noexcept = default;
TypeRegistry& TypeRegistry::operator=(TypeRegistry&&) noexcept = default;

void TypeRegistry::Insert(std::unique_ptr<TypeEntry> entry) {
  if (byType_.contains(entry->type)) {
    throw std::logic_error("json: a C++ type registered twice (as \"" + entry->name + "\")");
  }
  if (entry->isRecord && records_.contains(entry->name)) {
    throw std::logic_error("json: \"$type\" name \"" + entry->name + "\" registered twice");
  }
  if (entry->isRecord) {
    // Take over the bases of registered bases: T -> B -> C.
    const std::size_t direct = entry->upcasts.size();
    // Index 0 is the type itself, and the count taken beforehand keeps the loop off the upcasts it
    // appends.
    for (std::size_t i = 1; i < direct; ++i) {
      const auto found = byType_.find(entry->upcasts[i].first);
      if (found == byType_.end()) continue;
      // A copy, because emplace_back below may reallocate the vector that holds the original.
      const auto toBase = entry->upcasts[i].second;
      for (const auto& further : found->second->upcasts) {
        bool known = false;
        for (const auto& existing : entry->upcasts) known = known || existing.first == further.first;
        if (known) continue;
        // For Leaf, Mid, Root this goes from Leaf* to Mid* and then to Root*, so each step can
        // adjust the address.
        entry->upcasts.emplace_back(further.first,
                                    [toBase, cast = further.second](void* p) { return cast(toBase(p)); });
      }
    }
    records_.emplace(entry->name, entry.get());
  }
  // The maps point at the entry itself, which stays put when its unique_ptr moves or the vector
  // grows.
  byType_.emplace(entry->type, entry.get());
  entries_.push_back(std::move(entry));
}

const TypeEntry* TypeRegistry::Find(std::string_view name) const {
  const auto found = records_.find(name);
  return found == records_.end() ? nullptr : found->second;
}

const TypeEntry* TypeRegistry::Find(std::type_index type) const {
  const auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

const std::string* TypeRegistry::NameOf(std::type_index type) const {
  const TypeEntry* entry = Find(type);
  return entry ? &entry->name : nullptr;
}

bool TypeRegistry::IsSubtype(std::type_index type, std::type_index base) const {
  if (type == base) return true;
  const TypeEntry* entry = Find(type);
  if (!entry) return false;
  for (const auto& upcast : entry->upcasts) {
    if (upcast.first == base) return true;
  }
  return false;
}

}  // namespace platform::json
