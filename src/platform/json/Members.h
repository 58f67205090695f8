#pragma once
// Member tables: C++ has no reflection, so every record type that the serializer or the readers handle
// lists its members once, in a static Describe. The order of the table is the order in the file.
//
//   struct BlockIndexes {
//     int allBlockCount = 0;
//     int currentBlockIndex = 0;
//     bool IsFinished() const { return currentBlockIndex >= allBlockCount; }
//
//     static void Describe(platform::json::Members<BlockIndexes>& m) {
//       m.Field("allBlockCount", &BlockIndexes::allBlockCount);
//       m.Field("currentBlockIndex", &BlockIndexes::currentBlockIndex);
//       m.ReadOnly("IsFinished", &BlockIndexes::IsFinished);  // written, ignored on read
//     }
//   };
//
// Field: a public field or a non-public one marked as saved (Describe is a member, so it may name
// private fields). Property: a read/write property over a field (`Id` over `id`); the save format and
// the general reader see it, the exact-name mapping does not. ReadOnly: a getter (const member function
// or callable taking const T&), written by the serializer and ignored by every reader. Base<B>(): the
// members of base record B at this point of the table (a derived record must declare its own Describe).
// A name may appear once per table (a duplicate is a programming error, std::logic_error).
//
// Supported member types: bool; integers; enums (as their integer value); float; double; std::string;
// platform::core::DateTime; records; std::optional<V>; std::unique_ptr<Record> (polymorphic slots);
// std::vector, std::deque, std::list (lists) and std::array (fixed arrays) of supported types;
// std::map, std::unordered_map and std::vector<std::pair<K, V>> (a map that keeps its order) with
// std::string or integer keys. An unsupported type fails to compile with a static_assert.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/Codec.h"

namespace platform::json {

enum class MemberKind { Field, Property, ReadOnly };

namespace detail {

template <class T>
struct MemberEntry {
  MemberEntry(std::string_view n, MemberKind k) : name(n), kind(k) {}
  virtual ~MemberEntry() = default;
  virtual void Write(const T& object, Writer w, const WriteContext& c) const = 0;
  virtual Status Read(T& object, Node n, ReadContext& c) const = 0;

  std::string name;
  MemberKind kind;
};

template <class T, class C, class M>
struct FieldEntry final : MemberEntry<T> {
  FieldEntry(std::string_view n, MemberKind k, M C::*p) : MemberEntry<T>(n, k), member(p) {}
  void Write(const T& object, Writer w, const WriteContext& c) const override {
    Codec<M>::Write(static_cast<const C&>(object).*member, w, c);
  }
  Status Read(T& object, Node n, ReadContext& c) const override {
    return Codec<M>::Read(static_cast<C&>(object).*member, n, c);
  }
  M C::*member;
};

template <class T, class G>
struct ReadOnlyEntry final : MemberEntry<T> {
  using R = std::remove_cvref_t<std::invoke_result_t<const G&, const T&>>;
  ReadOnlyEntry(std::string_view n, G g) : MemberEntry<T>(n, MemberKind::ReadOnly), getter(std::move(g)) {}
  void Write(const T& object, Writer w, const WriteContext& c) const override {
    Codec<R>::Write(std::invoke(getter, object), w, c);
  }
  Status Read(T&, Node, ReadContext&) const override { return Status::Ok(); }
  G getter;
};

template <class T, class B>
struct BaseEntry final : MemberEntry<T> {
  explicit BaseEntry(const MemberEntry<B>& e) : MemberEntry<T>(e.name, e.kind), inner(e) {}
  void Write(const T& object, Writer w, const WriteContext& c) const override {
    inner.Write(static_cast<const B&>(object), w, c);
  }
  Status Read(T& object, Node n, ReadContext& c) const override { return inner.Read(static_cast<B&>(object), n, c); }
  const MemberEntry<B>& inner;
};

}  // namespace detail

template <class T>
class Members {
 public:
  template <class M, class C>
  requires(!std::is_function_v<M>) Members& Field(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the record or one of its bases");
    entries_.push_back(std::make_unique<detail::FieldEntry<T, C, M>>(name, MemberKind::Field, member));
    return *this;
  }

  template <class M, class C>
  requires(!std::is_function_v<M>) Members& Property(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the record or one of its bases");
    entries_.push_back(std::make_unique<detail::FieldEntry<T, C, M>>(name, MemberKind::Property, member));
    return *this;
  }

  template <class G>
  Members& ReadOnly(std::string_view name, G getter) {
    entries_.push_back(std::make_unique<detail::ReadOnlyEntry<T, G>>(name, std::move(getter)));
    return *this;
  }

  template <class B>
  Members& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of the record");
    static_assert(detail::IsRecord<B>, "the base needs its own static Describe");
    for (const auto& e : detail::MemberTable<B>::Get().Entries()) {
      entries_.push_back(std::make_unique<detail::BaseEntry<T, B>>(*e));
    }
    return *this;
  }

 private:
  friend class detail::MemberTable<T>;
  std::vector<std::unique_ptr<detail::MemberEntry<T>>> entries_;
};

namespace detail {

// The member table of T, built once from T::Describe.
template <class T>
class MemberTable {
 public:
  static const MemberTable& Get() {
    static const MemberTable table;
    return table;
  }

  const std::vector<std::unique_ptr<MemberEntry<T>>>& Entries() const { return entries_; }

  // The entry for a member name of a text. Members usually come in table order, so the search starts
  // after the previous match (`hint`). General mode falls back to a case-insensitive match.
  const MemberEntry<T>* Find(std::string_view key, Mode mode, std::size_t& hint) const {
    const std::size_t n = entries_.size();
    for (std::size_t i = hint; i < n; ++i) {
      if (entries_[i]->name == key) {
        hint = i + 1;
        return entries_[i].get();
      }
    }
    for (std::size_t i = 0; i < hint && i < n; ++i) {
      if (entries_[i]->name == key) {
        hint = i + 1;
        return entries_[i].get();
      }
    }
    if (mode == Mode::General) {
      for (const auto& e : entries_) {
        if (EqualsIgnoreCase(e->name, key)) return e.get();
      }
    }
    return nullptr;
  }

 private:
  MemberTable() {
    Members<T> members;
    T::Describe(members);
    entries_ = std::move(members.entries_);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (entries_[i]->name == entries_[j]->name) {
          throw std::logic_error("json: member \"" + entries_[i]->name + "\" listed twice in a member table");
        }
      }
    }
  }

  std::vector<std::unique_ptr<MemberEntry<T>>> entries_;
};

// Writing and reading a record of exactly type T with its member table.
template <class T>
struct RecordIO {
  static void Write(const T& v, Writer w, const WriteContext& c) {
    const auto& entries = MemberTable<T>::Get().Entries();
    w.StartObject(entries.size() + 1);
    w.Member("$type").String(RequireName(c.registry, typeid(T)));
    for (const auto& e : entries) e->Write(v, w.Member(e->name), c);
  }

  // `n` is an object. Unknown members are skipped; read-only ones (and, in Exact mode, properties) too.
  static Status ReadMembers(T& v, Node n, ReadContext& c) {
    const auto& table = MemberTable<T>::Get();
    std::size_t hint = 0;
    const std::size_t count = n.Size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::string_view key = n.Key(i);
      const MemberEntry<T>* e = table.Find(key, c.mode, hint);
      if (!e || e->kind == MemberKind::ReadOnly) continue;
      if (c.mode == Mode::Exact && e->kind == MemberKind::Property) continue;
      Status s = e->Read(v, n.Value(i), c);
      if (!s) return std::move(s).At(key);
    }
    return Status::Ok();
  }

  static void WriteErased(const void* object, Writer w, const WriteContext& c) {
    Write(*static_cast<const T*>(object), w, c);
  }
  static Status ReadErased(void* object, Node n, ReadContext& c) {
    if (n.Kind() != NodeKind::Object) return Mismatch("an object", n);
    return ReadMembers(*static_cast<T*>(object), n, c);
  }
};

}  // namespace detail
}  // namespace platform::json
