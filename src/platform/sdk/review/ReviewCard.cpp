/*
 * Builds the review card as a tree of widgets and turns the player's presses into one answer.
 * Create makes the overlay, hands the callback to the component and then lets Build lay out the
 * parts and wire the buttons. A star press goes through ChooseStars, which repaints the row and
 * unlocks Submit, while the two bottom buttons end in Answer. The chosen rating and the answered
 * flag are the state that these paths share, and once the flag is set neither path does anything
 * more.
 */
#include "platform/sdk/review/ReviewCard.h"

#include <glm/glm.hpp>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace platform::sdk {
namespace {

namespace widgets = platform::widgets;
namespace build = platform::widgets::build;
using engine::Color;

// The look, on the 1080 x 1920 reference canvas: dark grey text on the white card, white labels with
// a soft shadow on the glossy buttons.
constexpr Color kDim{0.05f, 0.07f, 0.15f, 0.62f};
constexpr Color kInk{0.23f, 0.26f, 0.34f, 1.0f};
constexpr Color kMuted{0.47f, 0.52f, 0.60f, 1.0f};
constexpr Color kShadow{0.06f, 0.09f, 0.20f, 0.45f};
constexpr Color kBadge{0.36f, 0.62f, 0.93f, 1.0f};
constexpr glm::vec2 kCardSize{920.0f, 1010.0f};
constexpr float kStarSize = 132.0f;
// The step is measured from star to star: 158 less the 132 of a star leaves a gap of 26, and five
// steps make a row 790 wide, inside the 920 of the card.
constexpr float kStarStep = 158.0f;

// A glossy button with a white label over a soft shadow.
widgets::Button& AddButton(widgets::RectTransform& rect, const char* sprite, const char* label,
                           widgets::Image** image) {
  widgets::Image& back = build::AddImage(rect, sprite, true);
  auto& button = rect.GetGameObject().AddComponent<widgets::Button>();
  button.SetTargetGraphic(&back);
  const glm::vec2 size = rect.SizeDelta();
  // Shadow and label hold the same text at the same size and differ only in colour and height: the
  // label is 5 units higher, which leaves the shadow showing below it. A change to one text or
  // size has to be made to both.
  build::AddText(build::Place("Shadow", rect, {0.5f, 0.5f}, size, {0.0f, 1.0f}), std::string("<b>") + label + "</b>",
                 44, kShadow);
  build::AddText(build::Place("Label", rect, {0.5f, 0.5f}, size, {0.0f, 5.0f}), std::string("<b>") + label + "</b>", 44,
                 Color::White());
  if (image) *image = &back;
  return button;
}

}  // namespace

ReviewCard& ReviewCard::Create(const std::string& appName, std::function<void(int stars)> answer) {
  widgets::RectTransform& root = CreateSdkOverlay(StoreReview::kCardName, kSortingOrder);
  ReviewCard& card = root.GetGameObject().AddComponent<ReviewCard>();
  card.answer_ = std::move(answer);
  card.Build(appName);
  return card;
}

void ReviewCard::Build(const std::string& appName) {
  engine::Transform& root = GetTransform();
  // The group sits on the root, so its alpha fades the backdrop and the card together.
  auto& fader = GetGameObject().AddComponent<widgets::CanvasGroup>();

  // The dimmed screen takes every touch while the card is up.
  build::AddImage(build::Stretch("Backdrop", root), "", kDim, true);

  widgets::RectTransform& card = build::Place("Card", root, {0.5f, 0.5f}, kCardSize);
  build::AddImage(card, "panel");

  widgets::RectTransform& badge = build::Place("Badge", card, {0.5f, 1.0f}, {230, 230}, {0, -60});
  build::AddImage(badge, "circle", kBadge);
  build::AddImage(build::Place("Mark", badge, {0.5f, 0.5f}, {190, 190}), "logo").SetPreserveAspect(true);

  build::AddText(build::Place("Title", card, {0.5f, 1.0f}, {840, 80}, {0, -320}), "<b>Enjoying " + appName + "?</b>",
                 54, kInk);
  build::AddText(build::Place("Subtitle", card, {0.5f, 1.0f}, {820, 60}, {0, -405}),
                 "Tap a star to rate it on the store.", 36, kMuted);

  widgets::RectTransform& stars = build::Place("Stars", card, {0.5f, 1.0f}, {5 * kStarStep, kStarSize}, {0, -490});
  for (int i = 0; i < 5; ++i) {
    // Object names count from 1 and the array from 0. The x offset starts at half a gap, (158 -
    // 132) / 2 = 13, and grows by 158, giving 13, 171, 329, 487 and 645.
    widgets::RectTransform& star =
        build::Place("Star" + std::to_string(i + 1), stars, {0.0f, 0.5f}, {kStarSize, kStarSize},
                     {(kStarStep - kStarSize) / 2 + static_cast<float>(i) * kStarStep, 0});
    starImages_[i] = &build::AddImage(star, "star_empty", true);
    auto& button = star.GetGameObject().AddComponent<widgets::Button>();
    button.SetTargetGraphic(starImages_[i].Get());
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    button.onClick.Add([this, i] { ChooseStars(i + 1); });
  }

  widgets::Image* notNowImage = nullptr;
  AddButton(build::Place("NotNow", card, {0.5f, 0.0f}, {380, 140}, {-205, 130}), "button_blue", "Not now", &notNowImage)
      .onClick.Add([this] { Answer(0); });
  widgets::Image* submitImage = nullptr;
  widgets::Button& submit = AddButton(build::Place("Submit", card, {0.5f, 0.0f}, {380, 140}, {205, 130}), "button_grey",
                                      "Submit", &submitImage);
  // Submit starts grey and locked; ChooseStars swaps the sprite and unlocks it with the first
  // valid choice.
  submit.SetInteractable(false);
  submit.onClick.Add([this] {
    // An answer of 0 means "Not now", so a submit without a chosen star must not get through as
    // one.
    if (stars_ > 0) Answer(stars_);
  });
  submit_ = &submit;
  submitImage_ = submitImage;

  build::AddText(build::Place("Note", card, {0.5f, 0.0f}, {840, 50}, {0, 50}),
                 "Reviews are public and go to the store.", 28, kMuted);

  // In with a short scale-and-fade.
  card.SetLocalScale(glm::vec3(0.85f));
  // Only the card is scaled, so the backdrop keeps its full size during the animation. OutBack
  // runs a little past 1.0 before it settles, and the shorter fade ends 0.05 s before the scaling
  // does.
  tween::Scale(card, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
  fader.SetAlpha(0.0f);
  tween::Fade(fader, 1.0f, 0.15f);
}

// The player may change the rating until an answer is given; a value outside 1 to 5 leaves the
// earlier choice as it was. With 4 stars, indices 0 to 3 get the filled sprite and index 4 the
// empty one.
void ReviewCard::ChooseStars(int stars) {
  if (answered_ || stars < 1 || stars > 5) return;
  stars_ = stars;
  for (int i = 0; i < 5; ++i)
    if (starImages_[i]) starImages_[i]->SetSprite(i < stars ? "star" : "star_empty");
  if (submit_) submit_->SetInteractable(true);
  if (submitImage_) submitImage_->SetSprite("button_green");
}

void ReviewCard::Answer(int stars) {
  if (answered_) return;
  // The flag is set before the callback runs, so a press that arrives during the call cannot
  // answer twice. The callback may destroy this card's game object, so the call stays the last
  // thing done here.
  answered_ = true;
  if (answer_) answer_(stars);
}

}  // namespace platform::sdk
