// The only translation unit of platform_json that includes nlohmann-json.
//
// Sections: parsing (a SAX handler that builds the tree), Node, Document, Writer, OutputDocument.
#include "platform/json/Document.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform::json {

namespace {

using Json = nlohmann::ordered_json;
using Members = Json::object_t::Container;  // the vector under the ordered object

const Json& J(const void* p) { return *static_cast<const Json*>(p); }
Json& J(void* p) { return *static_cast<Json*>(p); }

// --- Parsing ----------------------------------------------------------------------------------------

// "line L, column C" of the byte at `index` (0-based; past the end means the end of the text).
std::string PlaceOf(std::string_view text, std::size_t index) {
  if (index > text.size()) index = text.size();
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < index; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(index - lineStart + 1);
}

// nlohmann's texts start with "[json.exception.x.n] " and, for syntax errors, "parse error at ...: ".
std::string MessageOf(std::string_view what) {
  if (!what.empty() && what.front() == '[') {
    const auto end = what.find("] ");
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  if (what.starts_with("parse error")) {
    const auto colon = what.find(": ");
    if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
  }
  return std::string(what);
}

// Index of the bracket that opens level kMaxDepth + 1 (error path only; strings are skipped).
std::size_t TooDeepIndex(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// Builds the tree like nlohmann's own DOM parser, with three differences: an object's members are
// collected first and moved into it once at its end (the ordered object's vector copies whole subtrees
// when it grows, because its keys are const), a member is appended without searching for an earlier one
// of the same name (that search made big objects quadratic), and nesting is limited. An error keeps its
// position instead of throwing.
class TreeBuilder {
 public:
  explicit TreeBuilder(Json& root) : root_(root) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool v) { return Add(v); }
  bool number_integer(Json::number_integer_t v) { return Add(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Add(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return Add(v); }
  bool string(std::string& v) { return Add(std::move(v)); }
  bool binary(Json::binary_t&) { return false; }  // text input has no binary values

  bool start_object(std::size_t) {
    if (!Open(Json::value_t::object)) return false;
    if (objects_.size() == openObjects_) objects_.emplace_back();
    ++openObjects_;
    return true;
  }
  bool key(std::string& k) {
    auto& members = objects_[openObjects_ - 1];
    members.emplace_back(std::move(k), nullptr);
    return true;
  }
  bool end_object() {
    auto& members = objects_[--openObjects_];
    auto& target = static_cast<Members&>(stack_.back()->get_ref<Json::object_t&>());
    target.reserve(members.size());
    for (auto& [k, v] : members) target.emplace_back(std::move(k), std::move(v));
    members.clear();
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) { return Open(Json::value_t::array); }
  bool end_array() {
    stack_.pop_back();
    return true;
  }

  template <class E>
  bool parse_error(std::size_t position, const std::string&, const E& error) {
    errorPosition_ = position;
    errorText_ = error.what();
    return false;
  }

  bool TooDeep() const { return tooDeep_; }
  bool Failed() const { return !errorText_.empty(); }
  std::size_t ErrorPosition() const { return errorPosition_; }
  const std::string& ErrorText() const { return errorText_; }

 private:
  bool Open(Json::value_t kind) {
    if (stack_.size() >= static_cast<std::size_t>(kMaxDepth)) {
      tooDeep_ = true;
      return false;
    }
    Json* value = Place(Json(kind));
    stack_.push_back(value);
    return true;
  }

  template <class V>
  bool Add(V&& v) {
    Place(std::forward<V>(v));
    return true;
  }

  // Stores a value where the parser is: the root, the next array element or the last member's value.
  template <class V>
  Json* Place(V&& v) {
    if (stack_.empty()) {
      root_ = Json(std::forward<V>(v));
      return &root_;
    }
    Json& top = *stack_.back();
    if (top.is_array()) {
      auto& elements = top.get_ref<Json::array_t&>();
      elements.emplace_back(std::forward<V>(v));
      return &elements.back();
    }
    Json& slot = objects_[openObjects_ - 1].back().second;
    slot = Json(std::forward<V>(v));
    return &slot;
  }

  Json& root_;
  std::vector<Json*> stack_;  // open objects and arrays, innermost last
  // Members of the open objects, innermost last; kept (cleared) for reuse.
  std::vector<std::vector<std::pair<std::string, Json>>> objects_;
  std::size_t openObjects_ = 0;
  bool tooDeep_ = false;
  std::size_t errorPosition_ = 0;
  std::string errorText_;
};

}  // namespace

// --- Node -------------------------------------------------------------------------------------------

const char* KindName(NodeKind kind) {
  switch (kind) {
    case NodeKind::Null:
      return "null";
    case NodeKind::Bool:
      return "a boolean";
    case NodeKind::Integer:
    case NodeKind::Unsigned:
    case NodeKind::Float:
      return "a number";
    case NodeKind::String:
      return "a string";
    case NodeKind::Array:
      return "a list";
    case NodeKind::Object:
      return "an object";
  }
  return "a value";
}

NodeKind Node::Kind() const {
  switch (J(value_).type()) {
    case Json::value_t::boolean:
      return NodeKind::Bool;
    case Json::value_t::number_integer:
      return NodeKind::Integer;
    case Json::value_t::number_unsigned:
      return NodeKind::Unsigned;
    case Json::value_t::number_float:
      return NodeKind::Float;
    case Json::value_t::string:
      return NodeKind::String;
    case Json::value_t::array:
      return NodeKind::Array;
    case Json::value_t::object:
      return NodeKind::Object;
    default:
      return NodeKind::Null;
  }
}

bool Node::BoolValue() const { return J(value_).get_ref<const Json::boolean_t&>(); }
std::int64_t Node::IntegerValue() const { return J(value_).get_ref<const Json::number_integer_t&>(); }
std::uint64_t Node::UnsignedValue() const { return J(value_).get_ref<const Json::number_unsigned_t&>(); }
double Node::FloatValue() const { return J(value_).get_ref<const Json::number_float_t&>(); }
std::string_view Node::StringValue() const { return J(value_).get_ref<const Json::string_t&>(); }

std::size_t Node::Size() const {
  const Json& j = J(value_);
  return j.is_array() || j.is_object() ? j.size() : 0;
}

Node Node::Element(std::size_t index) const { return Node(&J(value_).get_ref<const Json::array_t&>()[index]); }

std::string_view Node::Key(std::size_t index) const {
  return static_cast<const Members&>(J(value_).get_ref<const Json::object_t&>())[index].first;
}

Node Node::Value(std::size_t index) const {
  return Node(&static_cast<const Members&>(J(value_).get_ref<const Json::object_t&>())[index].second);
}

std::optional<Node> Node::Find(std::string_view key) const {
  const Json& j = J(value_);
  if (!j.is_object()) return std::nullopt;
  for (const auto& [k, v] : static_cast<const Members&>(j.get_ref<const Json::object_t&>())) {
    if (k == key) return Node(&v);
  }
  return std::nullopt;
}

// --- Document ---------------------------------------------------------------------------------------

struct Document::Impl {
  Json root;
};

Document::Document() : impl_(std::make_unique<Impl>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Node Document::Root() const { return Node(&impl_->root); }

Status Document::Parse(std::string_view text, Document& out) {
  out.impl_->root = nullptr;
  try {
    TreeBuilder builder(out.impl_->root);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (ok) return Status::Ok();
    out.impl_->root = nullptr;
    if (builder.TooDeep()) {
      return Status::FailAt(PlaceOf(text, TooDeepIndex(text)),
                            "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (builder.Failed()) {
      const std::size_t at = builder.ErrorPosition() > 0 ? builder.ErrorPosition() - 1 : 0;
      return Status::FailAt(PlaceOf(text, at), MessageOf(builder.ErrorText()));
    }
    return Status::FailAt(PlaceOf(text, 0), "not a JSON text");
  } catch (const std::exception& e) {  // out of memory, or a limit of the library
    out.impl_->root = nullptr;
    return Status::FailAt(PlaceOf(text, 0), MessageOf(e.what()));
  }
}

// --- Writer -----------------------------------------------------------------------------------------

void Writer::Null() { J(slot_) = nullptr; }
void Writer::Bool(bool value) { J(slot_) = value; }
void Writer::Int(std::int64_t value) { J(slot_) = value; }
void Writer::UInt(std::uint64_t value) { J(slot_) = value; }

namespace {
// A save file must stay readable: NaN becomes 0 and an infinity the largest finite value of its type.
template <class F>
F Finite(F value, std::string_view key) {
  if (std::isfinite(value)) return value;
  const F substitute = std::isnan(value) ? F(0)
                       : value > 0       ? std::numeric_limits<F>::max()
                                         : std::numeric_limits<F>::lowest();
  log::Error("json: non-finite number in \"{}\" written as {}", key, substitute);
  return substitute;
}
}  // namespace

void Writer::Double(double value) { J(slot_) = Finite(value, key_); }

void Writer::Float(float value) {
  value = Finite(value, key_);
  // The double nearest to the float's shortest decimal text prints as that text.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double wide = static_cast<double>(value);
  if (ec == std::errc()) std::from_chars(buffer, end, wide);
  J(slot_) = wide;
}

void Writer::String(std::string_view value) { J(slot_) = std::string(value); }

void Writer::StartObject(std::size_t expectedMembers) {
  J(slot_) = Json::object();
  static_cast<Members&>(J(slot_).get_ref<Json::object_t&>()).reserve(expectedMembers);
}

Writer Writer::Member(std::string_view key) {
  auto& members = static_cast<Members&>(J(slot_).get_ref<Json::object_t&>());
  members.emplace_back(std::string(key), nullptr);
  return Writer(&members.back().second, members.back().first);
}

void Writer::StartArray(std::size_t expectedElements) {
  J(slot_) = Json::array();
  J(slot_).get_ref<Json::array_t&>().reserve(expectedElements);
}

Writer Writer::Element() {
  auto& elements = J(slot_).get_ref<Json::array_t&>();
  elements.emplace_back(nullptr);
  return Writer(&elements.back(), "");
}

// --- OutputDocument ---------------------------------------------------------------------------------

struct OutputDocument::Impl {
  Json root;
};

OutputDocument::OutputDocument() : impl_(std::make_unique<Impl>()) {}
OutputDocument::~OutputDocument() = default;

Writer OutputDocument::Root() { return Writer(&impl_->root, ""); }

std::string OutputDocument::ToText() const { return impl_->root.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform::json
