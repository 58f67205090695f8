#pragma once
// The one exception type of the container and the signal bus.
//
// A missing or ambiguous binding, a circular dependency, an unused extra argument, a signal that was
// never declared: these are programming or configuration errors, so they throw di::Error (they are
// never expected failures). Messages name the types (demangled) and the context.
#include <stdexcept>
#include <string>

namespace platform::di {

class Error : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace platform::di
