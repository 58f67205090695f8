// The notification statistics over preferences a player may have edited, from arbitrary bytes: the
// first four bytes are the stored delivery count, the rest the text of every stored date. Nothing may
// crash or overflow; a count reads at least 0 and keeps the daily index inside a list of three; a date
// text that reads at all writes back as a text that reads as the same date.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "services/notifications/CustomPrefs.h"
#include "services/notifications/NotificationStatistics.h"

namespace {

using game::services::CustomPrefs;
using game::services::NotificationStatistics;

// A store that is never written to disk (nothing calls Save).
struct Store {
  Store() {
    platform::log::SetConsoleEnabled(false);
    platform::core::SetPreferences(
        std::make_unique<platform::core::Preferences>("/nonexistent-morvell-fuzz/preferences.json"));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Store store;
  auto& preferences = platform::core::GetPreferences();
  preferences.DeleteAll();
  std::int32_t count = 0;
  if (size >= sizeof(count)) std::memcpy(&count, data, sizeof(count));
  const std::string_view text(reinterpret_cast<const char*>(data) + (size >= 4 ? 4 : size), size >= 4 ? size - 4 : 0);
  preferences.SetInt(NotificationStatistics::kCountSentKey, count);
  for (const char* key : {NotificationStatistics::kDailyFireTimeKey, NotificationStatistics::kFirstFireTimeKey,
                          NotificationStatistics::kLastPlayedDateKey})
    preferences.SetString(key, text);

  NotificationStatistics statistics;
  statistics.IncrementCountSentDailyNotifications();
  const int read = statistics.CountSentDailyNotifications();
  if (read < 0 || static_cast<std::size_t>(read) % 3 >= 3) std::abort();
  (void)statistics.DailyNotificationFireTime();
  (void)statistics.FirstNotificationFireTime();
  (void)statistics.LastPlayedDate();

  if (const auto date = CustomPrefs::ParseDateText(text)) {
    const auto again = CustomPrefs::ParseDateText(CustomPrefs::ToDateText(*date));
    if (!again || *again != *date) std::abort();
  }
  return 0;
}
