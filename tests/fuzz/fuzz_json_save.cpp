// Save-file loading from arbitrary bytes: Populate a player-shaped record (nested lists, maps, dates,
// polymorphic quests). It must never crash, and whatever it accepts must save and load back to the
// same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../platform/json/SampleRecords.h"
#include "platform/json/Serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto& types = sample::SampleTypes();
  sample::PlayerData player;
  if (!platform::json::Populate(text, player, types)) return 0;
  const std::string saved = platform::json::Serialize(player, types);
  sample::PlayerData again;
  if (!platform::json::Populate(saved, again, types)) std::abort();
  if (platform::json::Serialize(again, types) != saved) std::abort();
  return 0;
}
