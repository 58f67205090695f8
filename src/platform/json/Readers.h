#pragma once
// Readers of outside documents that carry no type names: remote-configuration documents and HTTP answers.
// They use the same member tables as the serializer (Members.h).
//
// ReadExact (the engine's own JSON mapping): the body must be a JSON object; members by exact name;
// fields and nested records, lists and arrays; properties, read-only members and maps are not read;
// "$type" is an ordinary (unknown) member.
// ReadGeneral (the general reader): member names match case-insensitively (ASCII), for every document
// read with it: an exact match first, otherwise the first table member whose name differs only in case;
// text members that land on one record member are applied in text order (the last wins). Fields and
// properties; maps from JSON objects (keys kept as written), and std::vector<std::pair<std::string, V>>
// keeps the document's member order (a later duplicate key replaces the value in place); the top value
// may be a record, a map or a list; no type names.
// Both: a member the text lacks keeps the value it has (a freshly built record keeps its defaults:
// numbers 0); lists, arrays and maps are replaced by the text's; null is read only by optional,
// unique_ptr and std::string members; wrong kinds, numbers out of range and nesting deeper than
// kMaxDepth fail. All or nothing: the text is first read into a default-constructed scratch value, and
// `into` changes only when that succeeded.
//
// ReadStringFields (small answers such as {"country": ..., "countryCode": ...}): the body must be an
// object; each listed name present with a string value is copied into `out` (exact names); a listed
// member holding null counts as absent, one holding another kind fails; other members are ignored.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/Document.h"
#include "platform/json/Members.h"
#include "platform/json/Status.h"

namespace platform::json {

namespace detail {
template <class T>
Status ReadDocument(std::string_view text, T& into, Mode mode) {
  Document document;
  Status parsed = Document::Parse(text, document);
  if (!parsed) return parsed;
  ReadContext c{mode, nullptr};
  if constexpr (std::is_default_constructible_v<T>) {
    T scratch{};
    Status checked = Codec<T>::Read(scratch, document.Root(), c);
    if (!checked) return checked;
  }
  return Codec<T>::Read(into, document.Root(), c);
}
}  // namespace detail

template <class T>
Status ReadExact(std::string_view text, T& into) {
  static_assert(detail::IsRecord<T>, "the exact-name mapping reads records (types with a static Describe)");
  return detail::ReadDocument(text, into, detail::Mode::Exact);
}

template <class T>
Status ReadGeneral(std::string_view text, T& into) {
  return detail::ReadDocument(text, into, detail::Mode::General);
}

// On failure `out` is unchanged; on success it holds the listed fields that were present (and keeps
// entries it had for names that were absent).
Status ReadStringFields(std::string_view text, std::initializer_list<std::string_view> names,
                        std::map<std::string, std::string>& out);

}  // namespace platform::json
