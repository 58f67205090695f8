#pragma once
// The simulated in-app review of the store: a review manager that requests a review token and launches
// the review flow with it, each an asynchronous operation the caller polls once per frame.
//
//   ReviewManager manager = storeReview.CreateManager();
//   ReviewInfoOperation request = manager.RequestReviewFlow();
//   ... each frame: if (request.IsDone()) { request.Error(); request.Result(); }
//   ReviewOperation flow = manager.LaunchReviewFlow(*request.Result());
//
// What a caller may rely on:
//   - A request is done settings.requestFrames frames after it started (0: at once) and ends with
//     settings.requestError as it was when it started; without error its Result() is a new token.
//   - A launch with a token of this store that was not used yet uses it up. With settings.showCard and
//     no launch error, the review card comes up (ReviewCard.h, one at a time) and the flow is done when
//     the player dismisses it ("Not now" or a rating, both NoError); otherwise it is done
//     settings.launchFrames frames later with settings.launchError. A launch while a card is up shows
//     no second card and ends after launchFrames without error (the store decides how often a card
//     appears). A token that is unknown or used ends after launchFrames with InvalidRequest.
//   - The flow never tells the caller whether the player rated: what the player did on the card is in
//     Record() and the log only.
//   - Record() lists what happened in order: "CreateManager", "RequestReviewFlow -> NoError (token 1)",
//     "LaunchReviewFlow(1) -> card shown", "Card: not now", "Card: 4 stars",
//     "LaunchReviewFlow(1) -> InvalidRequest (the token is unknown or used)", ...
// Frames are the process clock's frame count. A card still up when the store review goes is closed
// (its flow then never ends). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/review/StoreReviewSettings.h"

namespace platform::sdk {

class ReviewCard;
class StoreReview;

// The review token of one request.
struct ReviewInfo {
  std::uint64_t token = 0;
  bool operator==(const ReviewInfo&) const = default;
};

// One asynchronous operation of the review facility (a shared handle: copies see the same operation).
class ReviewOperation {
 public:
  bool IsDone() const;
  // The error code once done (NoError before).
  ReviewErrorCode Error() const;

 protected:
  friend class StoreReview;
  struct State {
    std::int64_t doneAtFrame = 0;
    bool waitsForPlayer = false;  // a card is up: done when it is dismissed
    bool dismissed = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> result;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class ReviewInfoOperation : public ReviewOperation {
 public:
  // The token once done without error; none before or after an error.
  std::optional<ReviewInfo> Result() const;
};

class ReviewManager {
 public:
  ReviewInfoOperation RequestReviewFlow();
  ReviewOperation LaunchReviewFlow(const ReviewInfo& info);

 private:
  friend class StoreReview;
  explicit ReviewManager(StoreReview& store) : store_(&store) {}
  StoreReview* store_;
};

class StoreReview {
 public:
  static constexpr const char* kCardName = "StoreReviewCard";

  explicit StoreReview(StoreReviewSettings settings = {});
  ~StoreReview();
  StoreReview(const StoreReview&) = delete;
  StoreReview& operator=(const StoreReview&) = delete;

  ReviewManager CreateManager();

  StoreReviewSettings& Settings() { return settings_; }
  const std::vector<std::string>& Record() const { return record_; }
  bool IsCardShown() const;

  // The player's answers on the card (its buttons call these): no rating, or a rating of 1 to 5 stars.
  // Nothing happens while no card is up.
  void DismissCard();
  void SubmitCard(int stars);

 private:
  friend class ReviewManager;
  ReviewInfoOperation Request();
  ReviewOperation Launch(const ReviewInfo& info);
  void CloseCard(const std::string& what);
  void Note(std::string what);

  StoreReviewSettings settings_;
  std::vector<std::string> record_;
  std::uint64_t nextToken_ = 1;
  std::set<std::uint64_t> unusedTokens_;
  engine::Ref<ReviewCard> card_;
  std::shared_ptr<ReviewOperation::State> cardFlow_;
  core::Lifetime lifetime_;
};

}  // namespace platform::sdk
