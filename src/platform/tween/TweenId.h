#pragma once
// The id of a tween: none, an int, a text or an engine object's identity. Ids group tweens so that
// they can be killed together ("defaultID", "moveGiftId", a widget's hash code as text); many tweens
// may share one. Two ids are equal only when they are of the same kind and hold the same value: the
// int 5 never equals the text "5", and an object identity equals neither (it compares the object's
// instance id, never reused, so a destroyed object's id never matches a new object).
#include <string>
#include <string_view>
#include <variant>

namespace platform::engine {
class Object;
}

namespace platform::tween {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int value) : value_(value) {}
  TweenId(std::string value) : value_(std::move(value)) {}
  TweenId(std::string_view value) : value_(std::string(value)) {}
  TweenId(const char* value) : value_(std::string(value)) {}
  // The identity of an engine object.
  static TweenId Of(const engine::Object& object);

  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TweenId&) const = default;

 private:
  struct ObjectKey {
    int instanceId = 0;
    bool operator==(const ObjectKey&) const = default;
  };
  std::variant<std::monostate, int, std::string, ObjectKey> value_;
};

}  // namespace platform::tween
