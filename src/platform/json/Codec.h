#pragma once
// How each supported member type is written to the save format and read in the three reading modes.
// Internal to platform::json (namespace detail); Serializer.h and Readers.h document the rules, and
// Members.h lists the supported member types.
//
// Sections: modes and contexts; helpers (Codec.cpp); scalars; records; optional and unique_ptr;
// sequences and fixed arrays; maps.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Document.h"
#include "platform/json/Status.h"

namespace platform::json {

class TypeRegistry;
struct TypeEntry;
template <class T>
class Members;

namespace detail {

// --- Modes and contexts -----------------------------------------------------------------------------

// Save: the save-file format ("$type", "$values", populate rules). Exact: exact names, fields only, no
// maps, no type names. General: case-insensitive names, fields and properties, maps, no type names.
enum class Mode { Save, Exact, General };

struct ReadContext {
  Mode mode;
  const TypeRegistry* registry;  // Save only
};

struct WriteContext {
  const TypeRegistry& registry;
};

template <class T>
class MemberTable;
template <class T>
struct RecordIO;

template <class T>
concept IsRecord = requires(Members<T>& m) {
  T::Describe(m);
};

// --- Helpers (Codec.cpp) ----------------------------------------------------------------------------

Status Mismatch(const char* expected, Node found);
// Save mode: the "$type" of an object filling a value member of type `declared` must name that type.
Status CheckValueType(Node object, std::type_index declared, const ReadContext& c);
// Save mode: the "$type" of an object for a pointer slot of type `declared`: null when absent, else a
// registered type that is `declared` or (when subtypes are allowed) a registered subtype of it.
Status ResolveSlotType(Node object, std::type_index declared, bool allowSubtypes, const ReadContext& c,
                       const TypeEntry*& named);
// Save mode: the "$type" of a list or map object must be the registered name of its C++ type.
Status CheckCollectionType(Node object, std::type_index declared, const ReadContext& c);
// The "$type" of a type; a type without one is a programming error (std::logic_error).
const std::string& RequireName(const TypeRegistry& registry, std::type_index type);
const TypeEntry* FindEntry(const TypeRegistry& registry, std::type_index type);
const TypeEntry& RequireEntry(const TypeRegistry& registry, std::type_index type);
bool EntryIs(const TypeEntry& entry, std::type_index type);
const std::string& EntryName(const TypeEntry& entry);
// A new object of the entry's type (null when it cannot be created): `object` points at it, the result
// at its `base` part.
void* CreateAs(const TypeEntry& entry, std::type_index base, void*& object);
Status ReadEntry(const TypeEntry& entry, void* object, Node node, ReadContext& c);
void WriteEntry(const TypeEntry& entry, const void* object, Writer w, const WriteContext& c);
std::string TypeLabel(const ReadContext& c, std::type_index type);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Specialised below for every supported member type.
template <class V>
struct Codec {
  static_assert(sizeof(V) == 0,
                "unsupported member type: use bool, integers, enums, float, double, std::string, DateTime, records, "
                "std::optional, std::unique_ptr, std::vector/deque/list/array or maps with string or integer keys");
};

// --- Scalars ----------------------------------------------------------------------------------------

template <>
struct Codec<bool> {
  static void Write(bool v, Writer w, const WriteContext&) { w.Bool(v); }
  static Status Read(bool& v, Node n, ReadContext&) {
    if (n.Kind() != NodeKind::Bool) return Mismatch("a boolean", n);
    v = n.BoolValue();
    return Status::Ok();
  }
};

// Reads any JSON number that is a whole number inside I's range.
template <class I>
Status ReadInteger(I& v, Node n) {
  switch (n.Kind()) {
    case NodeKind::Integer:
      if (std::in_range<I>(n.IntegerValue())) {
        v = static_cast<I>(n.IntegerValue());
        return Status::Ok();
      }
      break;
    case NodeKind::Unsigned:
      if (std::in_range<I>(n.UnsignedValue())) {
        v = static_cast<I>(n.UnsignedValue());
        return Status::Ok();
      }
      break;
    case NodeKind::Float: {
      const double d = n.FloatValue();
      if (std::trunc(d) != d) return Status::Fail("expected a whole number");
      if (d >= -0x1p63 && d < 0x1p63 && std::in_range<I>(static_cast<std::int64_t>(d))) {
        v = static_cast<I>(static_cast<std::int64_t>(d));
        return Status::Ok();
      }
      if (d >= 0 && d < 0x1p64 && std::in_range<I>(static_cast<std::uint64_t>(d))) {
        v = static_cast<I>(static_cast<std::uint64_t>(d));
        return Status::Ok();
      }
      break;
    }
    default:
      return Mismatch("a number", n);
  }
  return Status::Fail("number out of range");
}

template <class I>
void WriteInteger(I v, Writer w) {
  if constexpr (std::is_signed_v<I>) {
    w.Int(static_cast<std::int64_t>(v));
  } else {
    w.UInt(static_cast<std::uint64_t>(v));
  }
}

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct Codec<I> {
  static void Write(I v, Writer w, const WriteContext&) { WriteInteger(v, w); }
  static Status Read(I& v, Node n, ReadContext&) { return ReadInteger(v, n); }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  using U = std::underlying_type_t<E>;
  static void Write(E v, Writer w, const WriteContext&) { WriteInteger(static_cast<U>(v), w); }
  static Status Read(E& v, Node n, ReadContext&) {
    U u{};
    Status s = ReadInteger(u, n);
    if (s) v = static_cast<E>(u);
    return s;
  }
};

template <>
struct Codec<double> {
  static void Write(double v, Writer w, const WriteContext&) { w.Double(v); }
  static Status Read(double& v, Node n, ReadContext&) {
    switch (n.Kind()) {
      case NodeKind::Integer:
        v = static_cast<double>(n.IntegerValue());
        return Status::Ok();
      case NodeKind::Unsigned:
        v = static_cast<double>(n.UnsignedValue());
        return Status::Ok();
      case NodeKind::Float:
        if (!std::isfinite(n.FloatValue())) return Status::Fail("number out of range");
        v = n.FloatValue();
        return Status::Ok();
      default:
        return Mismatch("a number", n);
    }
  }
};

template <>
struct Codec<float> {
  static void Write(float v, Writer w, const WriteContext&) { w.Float(v); }
  static Status Read(float& v, Node n, ReadContext& c) {
    double d = 0;
    Status s = Codec<double>::Read(d, n, c);
    if (!s) return s;
    // Values from the midpoint between the largest float and 2^128 on round to infinity.
    if (!(std::fabs(d) < 0x1.ffffffp127)) return Status::Fail("number out of range");
    v = static_cast<float>(d);
    return Status::Ok();
  }
};

// A JSON null reads as the empty string.
template <>
struct Codec<std::string> {
  static void Write(const std::string& v, Writer w, const WriteContext&) { w.String(v); }
  static Status Read(std::string& v, Node n, ReadContext&) {
    if (n.Kind() == NodeKind::Null) {
      v.clear();
      return Status::Ok();
    }
    if (n.Kind() != NodeKind::String) return Mismatch("a string", n);
    v.assign(n.StringValue());
    return Status::Ok();
  }
};

template <>
struct Codec<core::DateTime> {
  static void Write(const core::DateTime& v, Writer w, const WriteContext&) { w.String(v.ToIso8601()); }
  static Status Read(core::DateTime& v, Node n, ReadContext&) {
    if (n.Kind() != NodeKind::String) return Mismatch("a date-time string", n);
    const auto parsed = core::DateTime::Parse(n.StringValue());
    if (!parsed) return Status::Fail("not an ISO 8601 date-time");
    v = *parsed;
    return Status::Ok();
  }
};

// --- Records ----------------------------------------------------------------------------------------

// A record held by value: written with its own (static) type, filled in place.
template <class V>
requires IsRecord<V>
struct Codec<V> {
  static void Write(const V& v, Writer w, const WriteContext& c) { RecordIO<V>::Write(v, w, c); }
  static Status Read(V& v, Node n, ReadContext& c) {
    if (n.Kind() != NodeKind::Object) return Mismatch("an object", n);
    if (c.mode == Mode::Save) {
      Status s = CheckValueType(n, typeid(V), c);
      if (!s) return s;
    }
    return RecordIO<V>::ReadMembers(v, n, c);
  }
};

// --- optional and unique_ptr ------------------------------------------------------------------------

// nullopt <-> null. A present value is filled in place (a record keeps its other members).
template <class V>
struct Codec<std::optional<V>> {
  static void Write(const std::optional<V>& v, Writer w, const WriteContext& c) {
    if (v) {
      Codec<V>::Write(*v, w, c);
    } else {
      w.Null();
    }
  }
  static Status Read(std::optional<V>& v, Node n, ReadContext& c) {
    if (n.Kind() == NodeKind::Null) {
      v.reset();
      return Status::Ok();
    }
    if (!v) v.emplace();
    return Codec<V>::Read(*v, n, c);
  }
};

// A record slot that may be empty or hold a subtype (when V is polymorphic). nullptr <-> null.
template <class V>
struct Codec<std::unique_ptr<V>> {
  static_assert(IsRecord<V>, "unique_ptr members must point at records (types with a static Describe)");
  static_assert(!std::is_polymorphic_v<V> || std::has_virtual_destructor_v<V>,
                "a polymorphic record held by unique_ptr needs a virtual destructor");
  static constexpr bool kPolymorphic = std::is_polymorphic_v<V>;
  static constexpr bool kCreatable = std::is_default_constructible_v<V> && !std::is_abstract_v<V>;

  static void Write(const std::unique_ptr<V>& p, Writer w, const WriteContext& c) {
    if (!p) {
      w.Null();
    } else if constexpr (kPolymorphic) {
      const V& held = *p;
      WriteEntry(RequireEntry(c.registry, typeid(held)), dynamic_cast<const void*>(&held), w, c);
    } else {
      RecordIO<V>::Write(*p, w, c);
    }
  }

  static Status Read(std::unique_ptr<V>& p, Node n, ReadContext& c) {
    if (n.Kind() == NodeKind::Null) {
      p.reset();
      return Status::Ok();
    }
    if (n.Kind() != NodeKind::Object) return Mismatch("an object", n);
    if (c.mode != Mode::Save) return ReadWithoutTypes(p, n, c);

    const TypeEntry* named = nullptr;
    Status s = ResolveSlotType(n, typeid(V), kPolymorphic, c, named);
    if (!s) return s;
    if (!named) return ReadWithoutTypes(p, n, c);
    if (p) {
      if constexpr (kPolymorphic) {
        V& held = *p;
        if (EntryIs(*named, typeid(held))) return ReadEntry(*named, dynamic_cast<void*>(&held), n, c);
      } else {
        return RecordIO<V>::ReadMembers(*p, n, c);
      }
    }
    // Empty, or holding another type than the file names: a new object of the named type.
    void* object = nullptr;
    void* base = CreateAs(*named, typeid(V), object);
    if (!base) return Status::Fail("type \"" + EntryName(*named) + "\" cannot be created").At("$type");
    std::unique_ptr<V> fresh(static_cast<V*>(base));
    Status r = ReadEntry(*named, object, n, c);
    if (!r) return r;
    p = std::move(fresh);
    return Status::Ok();
  }

 private:
  // No "$type" to go by: an object already held is filled as its own type, otherwise V is created.
  static Status ReadWithoutTypes(std::unique_ptr<V>& p, Node n, ReadContext& c) {
    if (p) {
      if constexpr (kPolymorphic) {
        V& held = *p;
        if (c.mode == Mode::Save) {
          const TypeEntry* entry = FindEntry(*c.registry, typeid(held));
          if (!entry) return Status::Fail("the held object's type is not registered");
          return ReadEntry(*entry, dynamic_cast<void*>(&held), n, c);
        }
        if (typeid(held) != typeid(V)) return Status::Fail("cannot fill a subtype without type names");
      }
      return RecordIO<V>::ReadMembers(*p, n, c);
    }
    if constexpr (kCreatable) {
      auto fresh = std::make_unique<V>();
      Status r = RecordIO<V>::ReadMembers(*fresh, n, c);
      if (!r) return r;
      p = std::move(fresh);
      return Status::Ok();
    } else {
      return Status::Fail("missing \"$type\" for a member of abstract type \"" + TypeLabel(c, typeid(V)) + "\"");
    }
  }
};

// --- Sequences and fixed arrays ---------------------------------------------------------------------

// Save: {"$type": ..., "$values": [...]} (a bare array is read too); the file's elements are appended.
// Exact and General: a JSON array that replaces the contents.
template <class C, class E>
struct SequenceCodec {
  static void Write(const C& v, Writer w, const WriteContext& c) {
    w.StartObject(2);
    w.Member("$type").String(RequireName(c.registry, typeid(C)));
    Writer values = w.Member("$values");
    values.StartArray(v.size());
    for (const auto& e : v) Codec<E>::Write(e, values.Element(), c);
  }

  static Status Read(C& v, Node n, ReadContext& c) {
    if (c.mode != Mode::Save) {
      if (n.Kind() != NodeKind::Array) return Mismatch("a list", n);
      C fresh;
      Status s = Append(fresh, n, c);
      if (s) v = std::move(fresh);
      return s;
    }
    if (n.Kind() == NodeKind::Array) return Append(v, n, c);
    if (n.Kind() != NodeKind::Object) return Mismatch("a list", n);
    Status s = CheckCollectionType(n, typeid(C), c);
    if (!s) return s;
    const auto values = n.Find("$values");
    if (!values) return Status::Fail("missing \"$values\"");
    if (values->Kind() != NodeKind::Array) return Mismatch("a list", *values).At("$values");
    return Append(v, *values, c).At("$values");
  }

 private:
  static Status Append(C& v, Node array, ReadContext& c) {
    const std::size_t count = array.Size();
    if constexpr (requires { v.reserve(count); }) v.reserve(v.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
      if constexpr (std::is_same_v<E, bool>) {  // std::vector<bool> has no element references
        bool b = false;
        Status s = Codec<bool>::Read(b, array.Element(i), c);
        if (!s) return std::move(s).At(i);
        v.push_back(b);
      } else {
        E& e = v.emplace_back();
        Status s = Codec<E>::Read(e, array.Element(i), c);
        if (!s) {
          v.pop_back();
          return std::move(s).At(i);
        }
      }
    }
    return Status::Ok();
  }
};

template <class E, class A>
struct Codec<std::vector<E, A>> : SequenceCodec<std::vector<E, A>, E> {};
template <class E, class A>
struct Codec<std::deque<E, A>> : SequenceCodec<std::deque<E, A>, E> {};
template <class E, class A>
struct Codec<std::list<E, A>> : SequenceCodec<std::list<E, A>, E> {};

// Written like a list. Reading replaces the whole array: the file's elements from index 0, the rest
// default values; more elements than N is an error.
template <class E, std::size_t N>
struct Codec<std::array<E, N>> {
  static void Write(const std::array<E, N>& v, Writer w, const WriteContext& c) {
    w.StartObject(2);
    w.Member("$type").String(RequireName(c.registry, typeid(std::array<E, N>)));
    Writer values = w.Member("$values");
    values.StartArray(N);
    for (const auto& e : v) Codec<E>::Write(e, values.Element(), c);
  }

  static Status Read(std::array<E, N>& v, Node n, ReadContext& c) {
    if (c.mode == Mode::Save && n.Kind() == NodeKind::Object) {
      Status s = CheckCollectionType(n, typeid(std::array<E, N>), c);
      if (!s) return s;
      const auto values = n.Find("$values");
      if (!values) return Status::Fail("missing \"$values\"");
      return Replace(v, *values, c).At("$values");
    }
    return Replace(v, n, c);
  }

 private:
  static Status Replace(std::array<E, N>& v, Node array, ReadContext& c) {
    if (array.Kind() != NodeKind::Array) return Mismatch("a list", array);
    if (array.Size() > N) {
      return Status::Fail("a list of " + std::to_string(array.Size()) + " elements for an array of " +
                          std::to_string(N));
    }
    std::array<E, N> fresh{};
    for (std::size_t i = 0; i < array.Size(); ++i) {
      Status s = Codec<E>::Read(fresh[i], array.Element(i), c);
      if (!s) return std::move(s).At(i);
    }
    v = std::move(fresh);
    return Status::Ok();
  }
};

// --- Maps -------------------------------------------------------------------------------------------

template <class K>
concept MapKey = std::is_same_v<K, std::string> ||(std::is_integral_v<K> && !std::is_same_v<K, bool>);

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else {
    return std::to_string(key);
  }
}

template <class K>
bool ParseKey(std::string_view text, K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    key.assign(text);
    return true;
  } else {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

// Save: {"$type": ..., "<key>": value, ...}; entries of the file are set over the map's own (a value is
// read fresh, then replaces the entry of its key). General: a JSON object that replaces the contents.
// Exact: maps are not read (left unchanged). std::map is written in key order, std::unordered_map
// sorted by key (so equal maps print alike), a vector of pairs in its own order.
enum class MapKind { Sorted, Hashed, Ordered };

template <class M, class K, class V, MapKind kKind>
struct MapCodec {
  static void Write(const M& m, Writer w, const WriteContext& c) {
    w.StartObject(m.size() + 1);
    w.Member("$type").String(RequireName(c.registry, typeid(M)));
    if constexpr (kKind == MapKind::Hashed) {
      std::vector<const typename M::value_type*> sorted;
      sorted.reserve(m.size());
      for (const auto& entry : m) sorted.push_back(&entry);
      std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
      for (const auto* entry : sorted) Codec<V>::Write(entry->second, w.Member(KeyText(entry->first)), c);
    } else {
      for (const auto& [key, value] : m) Codec<V>::Write(value, w.Member(KeyText(key)), c);
    }
  }

  static Status Read(M& m, Node n, ReadContext& c) {
    if (c.mode == Mode::Exact) return Status::Ok();
    if (n.Kind() != NodeKind::Object) return Mismatch("an object", n);
    if (c.mode == Mode::General) {
      M fresh;
      Status s = Merge(fresh, n, c);
      if (s) m = std::move(fresh);
      return s;
    }
    Status s = CheckCollectionType(n, typeid(M), c);
    if (!s) return s;
    return Merge(m, n, c);
  }

 private:
  static Status Merge(M& m, Node n, ReadContext& c) {
    std::unordered_map<K, std::size_t> index;  // Ordered: key -> position
    if constexpr (kKind == MapKind::Ordered) {
      for (std::size_t i = 0; i < m.size(); ++i) index.emplace(m[i].first, i);
    }
    for (std::size_t i = 0; i < n.Size(); ++i) {
      const std::string_view keyText = n.Key(i);
      if (c.mode == Mode::Save && keyText == "$type") continue;
      K key{};
      if (!ParseKey(keyText, key)) return Status::Fail("map key is not a whole number in range").At(keyText);
      V value{};
      Status s = Codec<V>::Read(value, n.Value(i), c);
      if (!s) return std::move(s).At(keyText);
      if constexpr (kKind == MapKind::Ordered) {
        const auto [it, added] = index.emplace(key, m.size());
        if (added) {
          m.emplace_back(std::move(key), std::move(value));
        } else {
          m[it->second].second = std::move(value);
        }
      } else {
        m.insert_or_assign(std::move(key), std::move(value));
      }
    }
    return Status::Ok();
  }
};

template <class K, class V, class Cmp, class A>
requires MapKey<K>
struct Codec<std::map<K, V, Cmp, A>> : MapCodec<std::map<K, V, Cmp, A>, K, V, MapKind::Sorted> {
};
template <class K, class V, class H, class Eq, class A>
requires MapKey<K>
struct Codec<std::unordered_map<K, V, H, Eq, A>> : MapCodec<std::unordered_map<K, V, H, Eq, A>, K, V, MapKind::Hashed> {
};
// A vector of (key, value) pairs is a map that keeps its order (document order when read).
template <class K, class V, class A>
requires MapKey<K>
struct Codec<std::vector<std::pair<K, V>, A>> : MapCodec<std::vector<std::pair<K, V>, A>, K, V, MapKind::Ordered> {
};

}  // namespace detail
}  // namespace platform::json
