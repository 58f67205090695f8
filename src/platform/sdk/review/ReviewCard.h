#pragma once
// The card of the simulated store review (StoreReview.h), as the phone's store shows it over the
// game: a dimmed screen that takes every touch, a white card with the game's mark and name, five
// stars to choose a rating, "Not now" and "Submit" (which waits for a star). It comes in with a short
// scale-and-fade.
//
// Objects (for UI automation), under the canvas "StoreReviewCard": "Card/Stars/Star1" to "Star5",
// "Card/NotNow", "Card/Submit". A press on "Not now" answers 0, a press on "Submit" the chosen stars
// (1 to 5); the answer goes to the given action once, and the store review then destroys the card.
// Main thread only.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::widgets {
class Button;
class Image;
class Text;
}  // namespace platform::widgets

namespace platform::sdk {

class ReviewCard : public engine::Component {
 public:
  static constexpr int kSortingOrder = 31000;  // above the game, below an advertisement's panel

  // Builds the card in the persistent scene; `answer` hears 0 (not now) or the stars submitted.
  static ReviewCard& Create(const std::string& appName, std::function<void(int stars)> answer);

  int ChosenStars() const { return stars_; }
  void ChooseStars(int stars);

 private:
  void Build(const std::string& appName);
  void Answer(int stars);

  std::function<void(int)> answer_;
  int stars_ = 0;
  bool answered_ = false;
  std::array<engine::Ref<widgets::Image>, 5> starImages_;
  engine::Ref<widgets::Button> submit_;
  engine::Ref<widgets::Image> submitImage_;
};

}  // namespace platform::sdk
