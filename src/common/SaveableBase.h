#pragma once
// The base of every saved record: a class whose state outlives the process and is kept by the save
// container (DataContainer), one file per record type.
//
// A record lists its saved members in a static Describe (platform/json/Members.h) and its type has a
// "$type" name in SaveTypes(). The container calls InitDefaultData() before every load and before it
// writes a new file, so defaults that depend on the moment (times) are set there; defaults that do not
// are the constructor's. Records are changed in place and never replaced: references that services
// keep to a record, or to the records nested in it, stay valid for the life of the process.
#include <string>

#include "platform/json/TypeRegistry.h"

namespace game::common {

class SaveableBase {
 public:
  SaveableBase() = default;
  virtual ~SaveableBase() = default;
  SaveableBase(const SaveableBase&) = delete;
  SaveableBase& operator=(const SaveableBase&) = delete;

  // Sets the record's default values; the base has none.
  virtual void InitDefaultData() {}

  // The record's whole state as save-file text (its dynamic type, with the game's saved types).
  std::string SerializeData() const;
  std::string SerializeData(const platform::json::TypeRegistry& types) const;
};

}  // namespace game::common
