#pragma once
// The save-file serializer: a record to indented JSON text with "$type" names, and a text applied onto an
// existing record by the designer tools' populate rules. Member tables: Members.h; names: TypeRegistry.h.
//
// Format (what Serialize writes; Populate reads it back):
// - Every object begins with "$type", the registered name of its type; then the members in table order.
// - A list or fixed array is {"$type": <collection name>, "$values": [elements]}.
// - A map is {"$type": <map name>, "<key>": value, ...}; integer keys are written as member names ("7").
// - double and float: always with a fractional part or an exponent ("1.0", "0.25", "1e+20"), the
//   shortest digits that read back to the same value. Integers as integers, bools as true/false, enums
//   as their integer value, strings as strings, DateTime as ISO 8601 keeping its kind ("...Z" UTC,
//   "...+02:00" local, no zone for unspecified; DateTime::ToIso8601 and DateTime::Parse, which reads a
//   text with an offset as this process's local time).
// - An empty optional or unique_ptr (a null list, an absent record) is null.
// - Indented by 2 spaces, one member per line, no trailing newline. The same record always gives the
//   same bytes (std::unordered_map entries are sorted by key).
//
// Populate rules (loading onto an existing instance):
// - The top object's "$type" must name the record's own (dynamic) type when present.
// - A member of the text that the record does not have is ignored; a member the text lacks keeps its
//   value; read-only members are ignored.
// - A nested record held by value, or already held by an optional or a unique_ptr as the type the text
//   names, is filled in place, member by member, by the same rules.
// - An empty unique_ptr (or one holding another type than the text names) gets a new object of the type
//   its "$type" names: a registered type that is the declared type or a registered subtype of it.
//   Without "$type" the declared type is created (an error when it is abstract).
// - A list receives the text's elements appended after its own (a bare JSON array is read as well).
// - A map gets the text's entries set over its own: an entry of the same key is replaced by a value read
//   fresh, other entries are kept.
// - A fixed array is replaced: the text's elements from index 0, default values after them; more
//   elements than the array holds is an error.
// - null is read only by optional and unique_ptr members (which it empties) and by std::string (as "").
//
// Errors: a text that is not JSON, a "$type" that is unknown or of the wrong type, a value of the wrong
// kind, a number out of the member type's range, a non-whole number for an integer, a bad date-time, or
// nesting deeper than kMaxDepth give a failed Status naming the place (Status.h). Populate is
// all-or-nothing: the text is first applied to a copy of the record (a new instance of its type given
// the record's state through its save form, so objects the record holds in pointer slots are there,
// of their own types, and the text takes the same path), and the record itself is changed only when
// that succeeded. Nothing throws for bad text;
// a record type without a registered name is a programming error (std::logic_error on writing).
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/Document.h"
#include "platform/json/Status.h"
#include "platform/json/TypeRegistry.h"

namespace platform::json {

namespace detail {
Status PopulateRecord(std::string_view text, std::type_index type, void* object, const TypeRegistry& types);
}  // namespace detail

// The record as save-file text. A polymorphic record is written as its dynamic type, which must be
// registered (so a record registered under its base type is written as the subclass it is).
template <class T>
std::string Serialize(const T& record, const TypeRegistry& types) {
  OutputDocument out;
  const detail::WriteContext c{types};
  if constexpr (std::is_polymorphic_v<T>) {
    detail::WriteEntry(detail::RequireEntry(types, typeid(record)), dynamic_cast<const void*>(&record), out.Root(), c);
  } else {
    static_assert(detail::IsRecord<T>, "Serialize needs a record (a type with a static Describe)");
    detail::RecordIO<T>::Write(record, out.Root(), c);
  }
  return out.ToText();
}

// Applies a save-file text onto `record` (rules above). The record's dynamic type must be registered.
template <class T>
Status Populate(std::string_view text, T& record, const TypeRegistry& types) {
  if constexpr (std::is_polymorphic_v<T>) {
    return detail::PopulateRecord(text, typeid(record), dynamic_cast<void*>(&record), types);
  } else {
    static_assert(detail::IsRecord<T>, "Populate needs a record (a type with a static Describe)");
    return detail::PopulateRecord(text, typeid(T), &record, types);
  }
}

}  // namespace platform::json
