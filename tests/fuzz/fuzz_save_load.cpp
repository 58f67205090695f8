// The whole load path of the save files from arbitrary bytes: the same bytes are put in every record's
// file and each record is registered with a save container, as at start-up. Registration must never
// throw or crash: a file is either loaded or moved aside with the record at its defaults. Whatever was
// loaded must then save and load back to the same text, with no file moved aside the second time.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common/UserData.h"
#include "common/UserInventory.h"
#include "common_modules/quests/QuestSaveData.h"
#include "common_modules/rateus/RateUsData.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsData.h"

namespace fs = std::filesystem;
using game::common::DataContainer;

namespace {

const fs::path& Folder() {
  static const fs::path folder = [] {
    platform::log::SetConsoleEnabled(false);
    return fs::temp_directory_path() / ("fuzz_save_load-" + std::to_string(::getpid()));
  }();
  return folder;
}

void RegisterAll(DataContainer& container) {
  container.RegisterSaveable(std::make_unique<game::common::UserInventory>())
      .RegisterSaveable(std::make_unique<game::common::UserData>())
      .RegisterSaveable(std::make_unique<game::services::AnalyticsData>())
      .RegisterSaveable(std::make_unique<game::gameplay::PlayerData>())
      .RegisterSaveable(std::make_unique<game::common_modules::quests::AchievementsData>())
      .RegisterSaveable(std::make_unique<game::common_modules::quests::DailyQuestData>())
      .RegisterSaveable(std::make_unique<game::common_modules::rateus::RateUsData>());
}

std::string AllTexts(const DataContainer& container) {
  return container.GetData<game::common::UserInventory>().SerializeData() +
         container.GetData<game::common::UserData>().SerializeData() +
         container.GetData<game::services::AnalyticsData>().SerializeData() +
         container.GetData<game::gameplay::PlayerData>().SerializeData() +
         container.GetData<game::common_modules::quests::AchievementsData>().SerializeData() +
         container.GetData<game::common_modules::quests::DailyQuestData>().SerializeData() +
         container.GetData<game::common_modules::rateus::RateUsData>().SerializeData();
}

int CountFiles(const fs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path saves = Folder() / "Saves";
  fs::remove_all(Folder());
  fs::create_directories(saves);
  for (const char* name : {"UserInventory.sav", "UserData.sav", "AnalyticsData.sav", "PlayerData.sav",
                           "AchievementsData.sav", "DailyQuestData.sav", "RateUsData.sav"}) {
    std::ofstream(saves / name, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }

  std::string first;
  try {
    DataContainer container(saves, game::common::SaveTypes());
    RegisterAll(container);
    container.Save();
    first = AllTexts(container);
  } catch (...) {
    std::abort();  // bad input must never escape the loader
  }
  const int files = CountFiles(saves);

  DataContainer again(saves, game::common::SaveTypes());
  RegisterAll(again);
  if (CountFiles(saves) != files) std::abort();  // what was saved must load without being moved aside
  if (AllTexts(again) != first) std::abort();
  fs::remove_all(Folder());
  return 0;
}
