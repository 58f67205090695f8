/*
 * Turns a record into save text: the parameterless form passes the game's SaveTypes() on to the
 * other.
 */
#include "common/SaveableBase.h"

#include "common/SaveTypes.h"
#include "platform/json/Serializer.h"

namespace game::common {

std::string SaveableBase::SerializeData() const { return SerializeData(SaveTypes()); }

std::string SaveableBase::SerializeData(const platform::json::TypeRegistry& types) const {
  return platform::json::Serialize(*this, types);
}

}  // namespace game::common
