/*
 * Demangles a type's name through the C++ ABI, frees the malloc'd buffer, and returns the raw name
 * on failure.
 */
#include "platform/di/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform::di {

std::string Demangle(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
  if (status != 0 || !text) return info.name();
  return text.get();
}

}  // namespace platform::di
