#pragma once
// How the simulated in-app review of the store behaves (StoreReview.h), from a settings file of the
// build (content/Settings/StoreReview.json) and the program's options.
//
//   requestFrames  frames from a review-token request to its answer (default 2)
//   requestError   the request's error code by name ("NoError", "StoreUnavailable", ...; default NoError)
//   launchFrames   frames from a review-flow launch to its end when no card is shown (default 3)
//   launchError    the flow's error code by name (default NoError)
//   showCard       not in the file: the program sets it for the desktop, where a flow without error
//                  shows the review card and ends when the player dismisses it.
//
// Load(file) never throws: a file that is missing or unreadable, a member of the wrong kind, a frame
// count that is negative or above kMaxFrames, or an unknown error name is logged (file and member)
// and that value keeps its default; the others are used.
#include <filesystem>
#include <string_view>

namespace platform::sdk {

// The review facility's error codes (0 is no error).
enum class ReviewErrorCode {
  NoError = 0,
  StoreUnavailable = 1,
  InvalidRequest = 2,
  InternalError = 3,
  NetworkError = 4,
};
const char* ToString(ReviewErrorCode code);
bool ParseReviewErrorCode(std::string_view name, ReviewErrorCode& code);

struct StoreReviewSettings {
  static constexpr const char* kContentPath = "Settings/StoreReview.json";
  static constexpr int kMaxFrames = 100'000;

  int requestFrames = 2;
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  int launchFrames = 3;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  bool showCard = false;

  static StoreReviewSettings Load(const std::filesystem::path& file);
  // The same from a text; `source` names it in the log.
  static StoreReviewSettings FromText(std::string_view text, std::string_view source);
};

}  // namespace platform::sdk
