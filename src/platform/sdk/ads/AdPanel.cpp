/*
 * Builds a simulated advertisement's screen and shows its progress. Create makes the overlay root,
 * attaches the panel to it, stores the close callback and runs Build, which creates the widgets
 * and keeps pointers to the three that change. Show then rewrites those from the times it is
 * given; no time is counted here. A click on the close button only runs the callback, so what
 * closing means is decided by whoever passed it in.
 */
#include "platform/sdk/ads/AdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace platform::sdk {
namespace {

namespace widgets = platform::widgets;
namespace build = platform::widgets::build;
using engine::Color;

// The look, on the 1080 x 1920 reference canvas.
constexpr Color kBackdrop{0.09f, 0.10f, 0.17f, 1.0f};
constexpr Color kDarkText{0.20f, 0.22f, 0.26f, 1.0f};
constexpr Color kGreyText{0.45f, 0.47f, 0.52f, 1.0f};
constexpr Color kEarned{0.18f, 0.66f, 0.30f, 1.0f};
constexpr Color kRewardedBadge{1.0f, 0.58f, 0.16f, 1.0f};
constexpr Color kInterstitialBadge{0.56f, 0.36f, 0.92f, 1.0f};
constexpr Color kAdLabel{1.0f, 0.80f, 0.22f, 1.0f};
constexpr float kBarWidth = 720.0f;
constexpr float kBarHeight = 48.0f;

// Rounds up, so 4.2 seconds read "5 s" and "0 s" appears only when nothing remains. A negative
// remainder counts as zero.
std::string Seconds(double remaining) {
  return std::to_string(static_cast<long long>(std::ceil(std::max(remaining, 0.0)))) + " s";
}

}  // namespace

AdPanel& AdPanel::Create(AdKind kind, std::function<void()> onClose) {
  widgets::RectTransform& root = CreateSdkOverlay(AdsSdk::kPanelName, kSortingOrder);
  AdPanel& panel = root.GetGameObject().AddComponent<AdPanel>();
  panel.onClose_ = std::move(onClose);
  panel.Build(kind);
  return panel;
}

// The kind changes only colours and wording; the layout is the same for both. It is stored first
// because the Show call at the end reads it.
void AdPanel::Build(AdKind kind) {
  kind_ = kind;
  const bool rewarded = kind == AdKind::RewardedVideo;
  engine::Transform& root = GetTransform();

  // The backdrop covers the screen and takes every touch while the advertisement runs.
  build::AddImage(build::Stretch("Backdrop", root), "", kBackdrop, true);

  build::AddImage(build::Place("Glow", root, {0.5f, 0.5f}, {1300, 1300}, {0, 40}), "glow",
                  rewarded ? Color(1.0f, 0.62f, 0.25f, 0.30f) : Color(0.62f, 0.45f, 1.0f, 0.30f));

  widgets::RectTransform& card = build::Place("Card", root, {0.5f, 0.5f}, {880, 1000}, {0, 40});
  build::AddImage(card, "panel");
  widgets::RectTransform& badge = build::Place("Badge", card, {0.5f, 1.0f}, {260, 260}, {0, -90});
  build::AddImage(badge, "circle", rewarded ? kRewardedBadge : kInterstitialBadge);
  build::AddImage(build::Place("Icon", badge, {0.5f, 0.5f}, {150, 150}), "icon_ad");
  build::AddText(build::Place("Title", card, {0.5f, 1.0f}, {800, 90}, {0, -390}), "<b>Simulated advertisement</b>", 56,
                 kDarkText);
  build::AddText(build::Place("Kind", card, {0.5f, 1.0f}, {800, 60}, {0, -480}),
                 rewarded ? "Rewarded video" : "Interstitial", 40, kGreyText);

  widgets::RectTransform& bar = build::Place("Bar", card, {0.5f, 1.0f}, {kBarWidth, kBarHeight}, {0, -600});
  build::AddImage(bar, "progress_bar_back");
  // Starts as a square as wide as the bar is high, the same minimum width that Show keeps.
  widgets::RectTransform& fill = build::Place("Fill", bar, {0.0f, 0.5f}, {kBarHeight, kBarHeight});
  build::AddImage(fill, "progress_bar_fill");
  fill_ = &fill;

  // Countdown and hint are created empty; the Show call at the end of Build gives them their first
  // text.
  countdown_ = &build::AddText(build::Place("Countdown", card, {0.5f, 1.0f}, {800, 80}, {0, -700}), "", 48, kDarkText);
  hint_ = &build::AddText(build::Place("Hint", card, {0.5f, 1.0f}, {800, 110}, {0, -820}), "", 30, kGreyText);

  widgets::RectTransform& label = build::Place("AdLabel", root, {0.0f, 1.0f}, {150, 76}, {48, -72});
  build::AddImage(label, "pill", kAdLabel);
  build::AddText(build::Place("Text", label, {0.5f, 0.5f}, {150, 76}), "<b>AD</b>", 38, kDarkText);

  // The button is there from the start, not only after completion, so the callback can also run
  // while the advertisement is still going.
  widgets::RectTransform& close = build::Place("Close", root, {1.0f, 1.0f}, {136, 136}, {-40, -56});
  widgets::Image& closeImage = build::AddImage(close, "button_round", true);
  auto& button = close.GetGameObject().AddComponent<widgets::Button>();
  button.SetTargetGraphic(&closeImage);
  button.onClick.Add(this, &AdPanel::OnCloseClicked);
  build::AddImage(build::Place("Icon", close, {0.5f, 0.5f}, {76, 76}, {0, 4}), "icon_close");

  // With a total of 0 the share is 1, so until the first real update the bar is full and the
  // countdown reads "0 s".
  Show(0, 0, false);
}

void AdPanel::Show(double remainingSeconds, double totalSeconds, bool completed) {
  const bool rewarded = kind_ == AdKind::RewardedVideo;
  // The share already watched: with 7.5 of 30 seconds left it is 0.75, which makes the fill 540
  // wide. A total of zero or less counts as finished, which also avoids the division, and the
  // clamp holds the bar within its ends if the remainder falls outside 0 to the total.
  const double share =
      completed || totalSeconds <= 0 ? 1.0 : std::clamp(1.0 - remainingSeconds / totalSeconds, 0.0, 1.0);
  // The fill never gets narrower than it is high: a share of 0.05 would give 36, so 48 is used.
  if (fill_) fill_->SetSizeDelta({std::max(kBarHeight, static_cast<float>(share) * kBarWidth), kBarHeight});
  if (countdown_) {
    if (completed) {
      countdown_->SetText(rewarded ? "<b>Reward earned!</b>" : "<b>Thanks for watching</b>");
      // Both branches set the colour as well as the text, so the look depends on the current
      // arguments and not on an earlier call.
      countdown_->SetColor(rewarded ? kEarned : kDarkText);
    } else {
      countdown_->SetText(std::string("<b>") + (rewarded ? "Reward in " : "Ad ends in ") + Seconds(remainingSeconds) +
                          "</b>");
      countdown_->SetColor(kDarkText);
    }
  }
  if (hint_) {
    if (completed)
      hint_->SetText(rewarded ? "Close the video to collect your reward" : "Close the ad to get back to the game");
    else
      hint_->SetText(rewarded ? "Watch to the end to earn your reward.\nClosing now gives no reward."
                              : "The game goes on when the ad ends");
  }
}

void AdPanel::OnCloseClicked() {
  // Calling an empty std::function throws, so a panel created without a callback ignores the
  // click.
  if (onClose_) onClose_();
}

}  // namespace platform::sdk
