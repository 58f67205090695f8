#pragma once
// Type keys of the container and the signal bus.
//
// TypeId::Of<T>() names a type without const, volatile or reference. Two TypeIds are equal exactly
// when they name the same type; comparing and hashing them is a pointer operation (no string work),
// which keeps resolving and firing cheap. Name() gives the demangled C++ name for messages.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace platform::di {

// The demangled name of a type ("game::economy::EconomyController").
std::string Demangle(const std::type_info& info);

template <class T>
std::string TypeName() {
  return Demangle(typeid(T));
}

class TypeId {
 public:
  TypeId() = default;

  template <class T>
  static TypeId Of() {
    return TypeId(&record<std::remove_cvref_t<T>>);
  }

  // Only valid on a TypeId made by Of().
  const std::type_info& Info() const { return record_->info; }
  std::string Name() const { return record_ ? Demangle(record_->info) : std::string("<none>"); }

  explicit operator bool() const { return record_ != nullptr; }
  bool operator==(const TypeId&) const = default;
  std::size_t Hash() const { return std::hash<const void*>{}(record_); }

 private:
  struct Record {
    const std::type_info& info;
  };
  template <class T>
  static inline const Record record{typeid(T)};

  explicit TypeId(const Record* r) : record_(r) {}
  const Record* record_ = nullptr;
};

}  // namespace platform::di

template <>
struct std::hash<platform::di::TypeId> {
  std::size_t operator()(const platform::di::TypeId& t) const noexcept { return t.Hash(); }
};
