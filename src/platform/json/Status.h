#pragma once
// The outcome of reading a JSON text: success, or a ParseError that names the place and what was wrong.
//
// The place is either "line L, column C" (the text is not JSON, or nests deeper than kMaxDepth) or a
// JSON pointer to the value that does not fit the record ("/economyData/level",
// "/allModelProgressData/$values/3/state"; "/" is the whole text). The caller adds the file name.
// Readers never throw on bad input; they return a failed Status.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform::json {

struct ParseError {
  std::string place;
  std::string message;

  // "at <place>: <message>"
  std::string ToString() const;
};

class [[nodiscard]] Status {
 public:
  Status() = default;  // success
  Status(const Status& other);
  Status& operator=(const Status& other);
  Status(Status&&) noexcept = default;
  Status& operator=(Status&&) noexcept = default;

  static Status Ok() { return Status(); }
  // A failure at the current value; enclosing values add their segments with At().
  static Status Fail(std::string message);
  // A failure at a text position (syntax errors).
  static Status FailAt(std::string place, std::string message);

  bool IsOk() const { return !error_; }
  explicit operator bool() const { return IsOk(); }
  // Only on a failed status.
  const ParseError& Error() const { return *error_; }

  // Prepends a member name or an element index to the JSON pointer of a failure; no-op on success.
  Status&& At(std::string_view member) &&;
  Status&& At(std::size_t index) &&;

 private:
  std::unique_ptr<ParseError> error_;
};

}  // namespace platform::json
