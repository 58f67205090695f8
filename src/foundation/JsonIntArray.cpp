/*
 * Bounds-checked reading of one element from a parsed integer list.
 */
#include "foundation/JsonIntArray.h"

#include <stdexcept>
#include <string>

namespace game::foundation {

std::int32_t JsonIntArray::operator[](int i) const {
  // An empty list has no valid index, so even 0 throws.
  if (i < 0 || static_cast<std::size_t>(i) >= value.size()) {
    throw std::out_of_range("JsonIntArray: index " + std::to_string(i) + " outside a list of " +
                            std::to_string(value.size()));
  }
  return value[static_cast<std::size_t>(i)];
}

}  // namespace game::foundation
