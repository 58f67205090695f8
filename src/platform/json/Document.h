#pragma once
// The JSON text layer under the save-file serializer and the remote-document readers. nlohmann-json
// stays inside Document.cpp; everything else works with these small views.
//
// Document: a parsed text. Parse never throws: a syntax error, a number outside the double range
// ("1e400"), "NaN"/"Infinity" (not JSON) or nesting deeper than kMaxDepth give a failed Status naming the
// line and column. Objects keep their members in document order, duplicates included; parsing is linear
// in the text size.
// Node: a view of one value of a Document, valid while the Document lives. Integers keep their sign
// class (Integer for negative, Unsigned for non-negative), so range checks are exact.
// OutputDocument / Writer: an output tree filled slot by slot, printed with 2-space indentation and
// members in the order written. A Writer is valid until its parent gets its next member or element.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Status.h"

namespace platform::json {

// Deepest nesting of objects and arrays that a text may have.
inline constexpr int kMaxDepth = 64;

enum class NodeKind { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

// "null", "a boolean", "a number", "a string", "a list", "an object"
const char* KindName(NodeKind kind);

class Node {
 public:
  NodeKind Kind() const;
  bool BoolValue() const;
  std::int64_t IntegerValue() const;
  std::uint64_t UnsignedValue() const;
  double FloatValue() const;
  std::string_view StringValue() const;

  // Elements of an array or members of an object; 0 for other kinds.
  std::size_t Size() const;
  Node Element(std::size_t index) const;          // arrays
  std::string_view Key(std::size_t index) const;  // objects
  Node Value(std::size_t index) const;            // objects
  // First member with exactly this name (objects).
  std::optional<Node> Find(std::string_view key) const;

 private:
  friend class Document;
  explicit Node(const void* value) : value_(value) {}
  const void* value_;
};

class Document {
 public:
  Document();
  ~Document();
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;

  static Status Parse(std::string_view text, Document& out);
  Node Root() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class Writer {
 public:
  void Null();
  void Bool(bool value);
  void Int(std::int64_t value);
  void UInt(std::uint64_t value);
  // Always written with a fractional part or an exponent ("1.0", "0.1", "1e+20"), shortest digits that
  // read back to the same value. A NaN is written as 0.0 and an infinity as the largest finite value of
  // the type, and the substitution is logged as an error: a save file must stay readable.
  void Double(double value);
  // Shortest digits that read back to the same float ("0.1", not "0.10000000149011612").
  void Float(float value);
  // Invalid UTF-8 is replaced by U+FFFD when printed.
  void String(std::string_view value);

  void StartObject(std::size_t expectedMembers = 0);
  Writer Member(std::string_view key);  // appends a member (after StartObject)
  void StartArray(std::size_t expectedElements = 0);
  Writer Element();  // appends an element (after StartArray)

 private:
  friend class OutputDocument;
  Writer(void* slot, std::string_view key) : slot_(slot), key_(key) {}
  void* slot_;
  std::string_view key_;  // for the log of a substituted number
};

class OutputDocument {
 public:
  OutputDocument();
  ~OutputDocument();
  OutputDocument(const OutputDocument&) = delete;
  OutputDocument& operator=(const OutputDocument&) = delete;

  Writer Root();
  std::string ToText() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::json
