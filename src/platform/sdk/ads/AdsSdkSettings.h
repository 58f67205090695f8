#pragma once
// How the simulated ad-mediation SDK behaves (AdsSdk.h), from a settings file of the build
// (content/Settings/AdsSdk.json) and the program's options.
//
//   interstitialLoadSeconds  game time from a load request to a filled interstitial (default 2)
//   interstitialSeconds      how long an interstitial runs before it may end by itself (default 5)
//   rewardedSeconds          the countdown of a rewarded video; the reward is earned at its end (15)
//   rewardedAvailable        whether a rewarded video can be had (changeable at run time)
//   interstitialOutcome,     what a show does unless a test queued another outcome:
//   rewardedOutcome            {"kind": "reward_then_close" | "close_only" | "reward_after_close" | "fail",
//                               "code": 509, "description": "..."}  (code and description for "fail")
//   autoClose                not in the file: the program sets it for headless runs, where a panel ends
//                            by itself when its time is up (the desktop waits for the player's close).
//
// Load(file) never throws: a file that is missing or unreadable, a member of the wrong kind, a negative
// or non-finite duration or an unknown outcome is logged (file and place) and that value keeps its
// default; the others are used.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::sdk {

struct AdOutcome {
  enum class Kind { RewardThenClose, CloseOnly, RewardAfterClose, Fail };
  Kind kind = Kind::RewardThenClose;
  int code = 0;  // a failure's error code and description
  std::string description;

  static AdOutcome RewardThenClose() { return {Kind::RewardThenClose, 0, {}}; }
  static AdOutcome CloseOnly() { return {Kind::CloseOnly, 0, {}}; }
  static AdOutcome RewardAfterClose() { return {Kind::RewardAfterClose, 0, {}}; }
  static AdOutcome Fail(int code, std::string description) { return {Kind::Fail, code, std::move(description)}; }
  bool operator==(const AdOutcome&) const = default;
};

// The file's name of an outcome kind ("reward_then_close", ...), and back (false for an unknown name).
const char* ToString(AdOutcome::Kind kind);
bool ParseOutcomeKind(std::string_view name, AdOutcome::Kind& kind);

struct AdsSdkSettings {
  static constexpr const char* kContentPath = "Settings/AdsSdk.json";

  double interstitialLoadSeconds = 2.0;
  double interstitialSeconds = 5.0;
  double rewardedSeconds = 15.0;
  bool rewardedAvailable = true;
  AdOutcome interstitialOutcome = AdOutcome::CloseOnly();
  AdOutcome rewardedOutcome = AdOutcome::RewardThenClose();
  bool autoClose = false;

  static AdsSdkSettings Load(const std::filesystem::path& file);
  // The same from a text; `source` names it in the log.
  static AdsSdkSettings FromText(std::string_view text, std::string_view source);
};

}  // namespace platform::sdk
