#pragma once
// The fixed registry of "$type" names: the only way a name in a save file becomes a C++ type.
//
// The game builds one registry at start-up and passes it, unchanged, to Serialize and Populate.
//   Add<T>(name)              a record type (it has a static Describe).
//   Add<T, Base...>(name)     a record that may also fill slots declared as one of the Bases (each must
//                             be a base class of T). Bases of a Base registered earlier are taken over,
//                             so Add<Mid, Root>() then Add<Leaf, Mid>() lets a Leaf fill a Root slot.
//   AddCollection<C>(name)    the name written for a list, fixed array or map type (C++ types such as
//                             std::deque<ModelProgressData>); several C++ types may share one name.
// A record name is unique, and a C++ type is registered once: a second registration is a programming
// error (std::logic_error). A type that is written without a registered name is one too.
// An object is created from its "$type" only when that name is registered and its type is the slot's
// declared type or registered as a subtype of it; anything else is a parse error of the text.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/json/Members.h"

namespace platform::json {

struct TypeEntry {
  std::string name;
  std::type_index type = typeid(void);
  bool isRecord = false;
  // Records only. create returns a new default object (null when T is abstract or has no default
  // constructor); write/read handle an object of exactly this type.
  void* (*create)() = nullptr;
  void (*destroy)(void*) = nullptr;
  void (*write)(const void*, Writer, const detail::WriteContext&) = nullptr;
  Status (*read)(void*, Node, detail::ReadContext&) = nullptr;
  // T* -> B* for T itself and every base B that T may stand in for.
  std::vector<std::pair<std::type_index, std::function<void*(void*)>>> upcasts;
};

class TypeRegistry {
 public:
  TypeRegistry();
  ~TypeRegistry();
  TypeRegistry(TypeRegistry&&) noexcept;
  TypeRegistry& operator=(TypeRegistry&&) noexcept;
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  template <class T, class... Bases>
  TypeRegistry& Add(std::string name) {
    static_assert(detail::IsRecord<T>, "Add<T> registers records (types with a static Describe)");
    static_assert((std::is_base_of_v<Bases, T> && ...), "every listed base must be a base class of T");
    auto entry = std::make_unique<TypeEntry>();
    entry->name = std::move(name);
    entry->type = typeid(T);
    entry->isRecord = true;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      entry->create = []() -> void* { return new T(); };
      entry->destroy = [](void* p) { delete static_cast<T*>(p); };
    }
    entry->write = &detail::RecordIO<T>::WriteErased;
    entry->read = &detail::RecordIO<T>::ReadErased;
    entry->upcasts.emplace_back(typeid(T), [](void* p) { return p; });
    (entry->upcasts.emplace_back(typeid(Bases),
                                 [](void* p) -> void* { return static_cast<Bases*>(static_cast<T*>(p)); }),
     ...);
    Insert(std::move(entry));
    return *this;
  }

  template <class C>
  TypeRegistry& AddCollection(std::string name) {
    static_assert(!detail::IsRecord<C>, "records are registered with Add<T>");
    auto entry = std::make_unique<TypeEntry>();
    entry->name = std::move(name);
    entry->type = typeid(C);
    Insert(std::move(entry));
    return *this;
  }

  // The record registered under a "$type" name, or null.
  const TypeEntry* Find(std::string_view name) const;
  // The entry (record or collection) of a C++ type, or null.
  const TypeEntry* Find(std::type_index type) const;
  template <class T>
  const TypeEntry* Find() const {
    return Find(typeid(T));
  }
  // The "$type" name of a C++ type, or null.
  const std::string* NameOf(std::type_index type) const;
  // True when `type` is `base` or may stand in for it.
  bool IsSubtype(std::type_index type, std::type_index base) const;

 private:
  void Insert(std::unique_ptr<TypeEntry> entry);

  std::vector<std::unique_ptr<TypeEntry>> entries_;
  std::map<std::string, const TypeEntry*, std::less<>> records_;
  std::unordered_map<std::type_index, const TypeEntry*> byType_;
};

}  // namespace platform::json
