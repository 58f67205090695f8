/*
 * Builds the failure forms of a purchase result; success needs only the member defaults.
 */
#include "economy/PurchaseResult.h"

#include <utility>

namespace game::economy {

PurchaseResult::PurchaseResult(std::string message, bool showToUser)
    : isSuccess_(false), error_(std::move(message)), showErrorToUser_(showToUser) {}

PurchaseResult::PurchaseResult(FailureReason reason, bool showToUser)
    : isSuccess_(false), error_(kUnknownErrorText), showErrorToUser_(showToUser), reason_(reason) {}

// The show flag and reason come from the member defaults, so changing those defaults changes this
// result too.
PurchaseResult::PurchaseResult(const std::exception_ptr&) : isSuccess_(false), error_(kExceptionText) {}

}  // namespace game::economy
