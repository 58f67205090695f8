#pragma once
// A value that holds exactly one of two alternatives, fixed at construction, with handlers chained on
// it instead of branching: value.OnLeft(...).OnRight(...).
//
// What a caller may rely on:
//   - Left() is meaningful only when IsLeft(), Right() only when not; the other alternative holds its
//     type's default value. Both types must be default constructible.
//   - OnLeft/OnRight call their callback (once) only when that alternative is held; OnAny always; an
//     empty callback does nothing. Each returns the same value. A callback's exception passes to the
//     caller.
// The values never change after construction.
#include <functional>
#include <type_traits>
#include <utility>

namespace game::foundation {

struct LeftTag {};
struct RightTag {};

template <class TLeft, class TRight>
class Either {
 public:
  Either(LeftTag, TLeft left) : left_(std::move(left)), isLeft_(true) {}
  Either(RightTag, TRight right) : right_(std::move(right)), isLeft_(false) {}
  // Construction from either alternative, when the two types are distinct.
  template <class L = TLeft>
  requires(!std::is_same_v<L, TRight>) Either(TLeft left) : Either(LeftTag{}, std::move(left)) {}
  template <class R = TRight>
  requires(!std::is_same_v<R, TLeft>) Either(TRight right) : Either(RightTag{}, std::move(right)) {}

  bool IsLeft() const { return isLeft_; }
  const TLeft& Left() const { return left_; }
  const TRight& Right() const { return right_; }

  const Either& OnLeft(const std::function<void(const TLeft&)>& callback) const {
    if (callback && isLeft_) callback(left_);
    return *this;
  }
  const Either& OnRight(const std::function<void(const TRight&)>& callback) const {
    if (callback && !isLeft_) callback(right_);
    return *this;
  }
  const Either& OnAny(const std::function<void()>& callback) const {
    if (callback) callback();
    return *this;
  }

 private:
  TLeft left_{};
  TRight right_{};
  bool isLeft_;
};

}  // namespace game::foundation
