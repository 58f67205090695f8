/*
 * Looks up age words and regional ages by linear search, where the first matching entry wins.
 */
#include "services/consent/OfflineCountryLimitations.h"

#include "platform/core/Log.h"
#include "services/consent/SettingsFile.h"

namespace game::services {

std::string OfflineCountryLimitations::GetWordFromAge(int age) const {
  if (AgeWords.empty()) {
    platform::log::Error("Consent: no age words; the age is left out of the text");
    return "";
  }
  for (const AgeWord& entry : AgeWords) {
    // With entries (16, "sixteen") and (13, ""), age 13 matches but has no word, so it gives
    // "sixteen", as does an unlisted 18.
    if (entry.Age == age) return entry.Word.empty() ? AgeWords.front().Word : entry.Word;
  }
  return AgeWords.front().Word;
}

// Codes must match exactly, including letter case.
int OfflineCountryLimitations::GetMinAgeByRegion(std::string_view region) const {
  for (const CountryAge& entry : CountyLimitations)
    if (entry.CountryCode == region) return entry.MinAge;
  return 0;
}

OfflineCountryLimitations OfflineCountryLimitations::Load(const std::filesystem::path& file) {
  return LoadSettingsFile<OfflineCountryLimitations>(file, "Consent age words");
}

}  // namespace game::services
