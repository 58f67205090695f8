#pragma once
// The outcome of a shop purchase, as a value: success, or a failure with its text, whether the shop
// window is to show that text to the player, and a reason code.
//
// What a caller may rely on:
//   - FromSuccess (and the default constructor): IsSuccess, no Error text, not shown.
//   - FromKnownError(text, show): a failure with that text.
//   - FromKnownError(FailureReason::Unknown, show): a failure with "Unknown Error. Please try later."
//   - FromException(exception): a failure with "Unknown error with purchase. Please try again later",
//     never shown; the exception itself is not kept (log it where it is caught).
//   - Reason is Unknown for every result (the only reason the shop uses).
// The values never change after construction.
#include <exception>
#include <string>
#include <string_view>

namespace game::economy {

enum class FailureReason { Unknown = 0 };

class PurchaseResult {
 public:
  static constexpr std::string_view kUnknownErrorText = "Unknown Error. Please try later.";
  static constexpr std::string_view kExceptionText = "Unknown error with purchase. Please try again later";

  PurchaseResult() = default;
  PurchaseResult(std::string message, bool showToUser);
  PurchaseResult(FailureReason reason, bool showToUser);
  explicit PurchaseResult(const std::exception_ptr& exception);

  static PurchaseResult FromSuccess() { return PurchaseResult(); }
  static PurchaseResult FromKnownError(std::string message, bool showToUser) {
    return PurchaseResult(std::move(message), showToUser);
  }
  static PurchaseResult FromKnownError(FailureReason reason, bool showToUser) {
    return PurchaseResult(reason, showToUser);
  }
  static PurchaseResult FromException(const std::exception_ptr& exception) { return PurchaseResult(exception); }

  bool IsSuccess() const { return isSuccess_; }
  const std::string& Error() const { return error_; }
  bool ShowErrorToUser() const { return showErrorToUser_; }
  economy::FailureReason Reason() const { return reason_; }

 private:
  bool isSuccess_ = true;
  std::string error_;
  bool showErrorToUser_ = false;
  economy::FailureReason reason_ = economy::FailureReason::Unknown;
};

}  // namespace game::economy
