#pragma once
// The words of the minimum ages and the regions' ages (content/Settings/OfflineCountryLimitations.json).
//   GetWordFromAge(age): the Word of the first AgeWords entry whose Age is `age`; when none matches, or
//     its word is empty, the first entry's Word. An empty AgeWords list gives "" and logs an error (the
//     designer data must hold at least one entry).
//   GetMinAgeByRegion(region): the MinAge of the first CountyLimitations entry with that CountryCode,
//     0 when none; nothing in the game calls it.
// Load never throws: a file that is missing or does not fit is logged and both lists are empty.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Members.h"

namespace game::services {

struct CountryAge {
  std::string CountryCode;
  int MinAge = 0;

  static void Describe(platform::json::Members<CountryAge>& m) {
    m.Field("CountryCode", &CountryAge::CountryCode).Field("MinAge", &CountryAge::MinAge);
  }
};

struct AgeWord {
  int Age = 0;
  std::string Word;

  static void Describe(platform::json::Members<AgeWord>& m) {
    m.Field("Age", &AgeWord::Age).Field("Word", &AgeWord::Word);
  }
};

struct OfflineCountryLimitations {
  static constexpr const char* kContentPath = "Settings/OfflineCountryLimitations.json";

  std::vector<CountryAge> CountyLimitations;
  std::vector<AgeWord> AgeWords;

  std::string GetWordFromAge(int age) const;
  int GetMinAgeByRegion(std::string_view region) const;

  static OfflineCountryLimitations Load(const std::filesystem::path& file);

  static void Describe(platform::json::Members<OfflineCountryLimitations>& m) {
    m.Field("CountyLimitations", &OfflineCountryLimitations::CountyLimitations)
        .Field("AgeWords", &OfflineCountryLimitations::AgeWords);
  }
};

}  // namespace game::services
