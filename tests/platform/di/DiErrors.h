#pragma once
// The message of the container error (di::Error) that `f` throws, for tests that check what a failed
// resolution or signal says; "<no error>" when it throws none.
#include <functional>
#include <string>

#include "platform/di/Error.h"

namespace ditest {

inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::di::Error& e) {
    return e.what();
  }
  return "<no error>";
}

}  // namespace ditest
