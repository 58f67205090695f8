#pragma once
// Text constants of the common library: a preferences key nothing reads, and the binding id of the
// shop module's object pool.
namespace game::common {

struct StringConstants {
  static constexpr const char* PLAYER_PREFS_DATA_KEY = "player_prefs_data";
  static constexpr const char* OBJECT_POOL_GO = "object_pool_go";
};

}  // namespace game::common
