#pragma once
// The names of the game's sound clips: the names they are registered under as engine::AudioClip
// resources (SoundLibrary) and the names designers' settings refer to them by.
#include <array>

namespace game::services::SoundIds {

inline constexpr const char* ButtonClick = "button_click";  // a UI button tap
inline constexpr const char* IncomeBonus = "income_bonus";  // an income bonus was added
inline constexpr const char* Coins = "coins";               // coin icons landing on the counter
inline constexpr const char* Ruby = "ruby";                 // crystal icons landing
inline constexpr const char* WheelSpin = "wheel_spin";      // the wheel of fortune turning
inline constexpr const char* TileLoop = "tile_loop";        // loops while a build button is held
inline constexpr const char* Music = "music";               // the background music loop
inline constexpr std::array<const char*, 3> Confetti = {"confetti_1", "confetti_2", "confetti_3"};  // model finished
inline constexpr std::array<const char*, 3> Tap = {"tap_1", "tap_2", "tap_3"};  // tap income on the scene

}  // namespace game::services::SoundIds
