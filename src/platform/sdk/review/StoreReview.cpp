/*
 * Simulates the store's review flow with operations that are polled rather than called back.
 * Request and Launch settle the outcome at once and write it into a state shared with the returned
 * handle, which reveals it when the frame count is reached or the card is closed. A token from
 * Request has to be passed to Launch, which accepts it once. Card answers come back through
 * DismissCard or SubmitCard to CloseCard, which ends the waiting flow.
 */
#include "platform/sdk/review/StoreReview.h"

#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdk/review/ReviewCard.h"

namespace platform::sdk {
namespace {

// With 0 frames this is the current frame, and since IsDone compares with >=, such an operation is
// done at once.
std::int64_t FrameAfter(int frames) { return core::GetClock().FrameCount() + frames; }

}  // namespace

// ---- operations

bool ReviewOperation::IsDone() const {
  // While a flow waits for the player its frame count has no say, however many frames pass.
  if (state_->waitsForPlayer) return state_->dismissed;
  return core::GetClock().FrameCount() >= state_->doneAtFrame;
}

ReviewErrorCode ReviewOperation::Error() const { return IsDone() ? state_->error : ReviewErrorCode::NoError; }

std::optional<ReviewInfo> ReviewInfoOperation::Result() const {
  return IsDone() && state_->error == ReviewErrorCode::NoError ? state_->result : std::nullopt;
}

ReviewInfoOperation ReviewManager::RequestReviewFlow() { return store_->Request(); }
ReviewOperation ReviewManager::LaunchReviewFlow(const ReviewInfo& info) { return store_->Launch(info); }

// ---- the store review

StoreReview::StoreReview(StoreReviewSettings settings) : settings_(std::move(settings)) {}

StoreReview::~StoreReview() {
  // The card is a scene object, so it is destroyed only while there is still a world to destroy it
  // in.
  if (card_ && engine::World::HasCurrent()) engine::Destroy(&card_->GetGameObject());
}

ReviewManager StoreReview::CreateManager() {
  Note("CreateManager");
  return ReviewManager(*this);
}

bool StoreReview::IsCardShown() const { return static_cast<bool>(card_); }

ReviewInfoOperation StoreReview::Request() {
  ReviewInfoOperation operation;
  operation.state_->doneAtFrame = FrameAfter(settings_.requestFrames);
  operation.state_->error = settings_.requestError;
  if (settings_.requestError == ReviewErrorCode::NoError) {
    const std::uint64_t token = nextToken_++;
    unusedTokens_.insert(token);
    operation.state_->result = ReviewInfo{token};
    Note("RequestReviewFlow -> NoError (token " + std::to_string(token) + ")");
  } else {
    Note(std::string("RequestReviewFlow -> ") + ToString(settings_.requestError));
  }
  return operation;
}

ReviewOperation StoreReview::Launch(const ReviewInfo& info) {
  ReviewOperation operation;
  auto& state = *operation.state_;
  state.doneAtFrame = FrameAfter(settings_.launchFrames);
  const std::string call = "LaunchReviewFlow(" + std::to_string(info.token) + ") -> ";
  // The erase is both the check and the use: a second launch with token 1 erases nothing and is
  // refused. The token is spent even when the settings then make the launch fail. A default
  // ReviewInfo holds 0, which is never issued because numbering starts at 1.
  if (unusedTokens_.erase(info.token) == 0) {
    state.error = ReviewErrorCode::InvalidRequest;
    Note(call + "InvalidRequest (the token is unknown or used)");
    return operation;
  }
  state.error = settings_.launchError;
  if (settings_.launchError != ReviewErrorCode::NoError) {
    Note(call + ToString(settings_.launchError));
  } else if (!settings_.showCard) {
    Note(call + "NoError");
  } else if (card_) {
    Note(call + "NoError (a card is already up: none shown)");
  } else {
    state.waitsForPlayer = true;
    // This is the same state the caller's handle polls, so setting dismissed in CloseCard is what
    // ends the flow for the caller.
    cardFlow_ = operation.state_;
    // The callback is held by the card and captures this as a raw pointer, so it checks the
    // lifetime reference before touching any member.
    const core::LifetimeRef alive = lifetime_.Ref();
    card_ = &ReviewCard::Create(core::AppInfo::ProductName(), [this, alive](int stars) {
      if (!alive) return;
      if (stars > 0)
        SubmitCard(stars);
      else
        DismissCard();
    });
    Note(call + "card shown");
  }
  return operation;
}

void StoreReview::DismissCard() { CloseCard("Card: not now"); }

void StoreReview::SubmitCard(int stars) {
  if (stars < 1 || stars > 5) {
    log::Warning("Store review: a rating of {} stars is not one of 1 to 5; ignored", stars);
    return;
  }
  CloseCard("Card: " + std::to_string(stars) + (stars == 1 ? " star" : " stars"));
}

void StoreReview::CloseCard(const std::string& what) {
  if (!card_ || !cardFlow_) return;
  Note(what);
  engine::Destroy(&card_->GetGameObject());
  // Clearing the reference makes IsCardShown false and lets the next Launch put up a new card.
  card_.Reset();
  cardFlow_->dismissed = true;
  cardFlow_.reset();
}

void StoreReview::Note(std::string what) {
  // Logging comes first because the move in the next statement gives the text away.
  log::Info("Store review: {}", what);
  record_.push_back(std::move(what));
}

}  // namespace platform::sdk
