/*
 * Keeps the consent values in the player's preferences, fetching the preferences object on each
 * call and mapping bools to ints.
 */
#include "services/consent/IDataStorage.h"

#include "platform/core/Preferences.h"

namespace game::services {

using platform::core::GetPreferences;

bool PrefsDataStorage::HasKey(std::string_view key) const { return GetPreferences().HasKey(key); }

void PrefsDataStorage::SetBool(std::string_view key, bool value) { GetPreferences().SetInt(key, value ? 1 : 0); }

void PrefsDataStorage::SetString(std::string_view key, std::string_view value) {
  GetPreferences().SetString(key, value);
}

// The fallback 0 makes a missing key read false; HasKey tells it apart from a stored false.
bool PrefsDataStorage::GetBool(std::string_view key) const { return GetPreferences().GetInt(key, 0) == 1; }

std::string PrefsDataStorage::GetString(std::string_view key) const { return GetPreferences().GetString(key); }

}  // namespace game::services
