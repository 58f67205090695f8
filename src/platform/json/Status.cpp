/*
 * Carries a read failure outwards as a heap-held ParseError, with a null pointer standing for
 * success. Fail starts at the root place "/", and each At then puts one escaped segment in front,
 * so the calls must run from the innermost value to the outermost.
 */
#include "platform/json/Status.h"

#include <utility>

namespace platform::json {

namespace {
// A JSON pointer segment: "~" and "/" are escaped as "~0" and "~1".
std::string Escaped(std::string_view segment) {
  std::string out;
  out.reserve(segment.size() + 1);
  for (char c : segment) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

std::string ParseError::ToString() const { return "at " + place + ": " + message; }

Status::Status(const Status& other) : error_(other.error_ ? std::make_unique<ParseError>(*other.error_) : nullptr) {}

Status& Status::operator=(const Status& other) {
  if (this != &other) error_ = other.error_ ? std::make_unique<ParseError>(*other.error_) : nullptr;
  return *this;
}

Status Status::Fail(std::string message) {
  Status s;
  s.error_ = std::make_unique<ParseError>(ParseError{"/", std::move(message)});
  return s;
}

Status Status::FailAt(std::string place, std::string message) {
  Status s;
  s.error_ = std::make_unique<ParseError>(ParseError{std::move(place), std::move(message)});
  return s;
}

Status&& Status::At(std::string_view member) && {
  if (error_ && !error_->place.empty() && error_->place.front() == '/') {
    std::string prefix = "/" + Escaped(member);
    error_->place = error_->place == "/" ? std::move(prefix) : prefix + error_->place;
  }
  return std::move(*this);
}

Status&& Status::At(std::size_t index) && { return std::move(*this).At(std::to_string(index)); }

}  // namespace platform::json
