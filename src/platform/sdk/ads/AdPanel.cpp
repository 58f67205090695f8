#include "platform/sdk/ads/AdPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace platform::sdk {
namespace {

namespace widgets = platform::widgets;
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

widgets::RectTransform& Box(const char* name, engine::Transform& parent, glm::vec2 size, glm::vec2 anchor,
                            glm::vec2 position) {
  widgets::RectTransform& rect = widgets::CreateUiObject(name, &parent);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

widgets::Image& AddImage(widgets::RectTransform& rect, const char* sprite, Color color = Color::White()) {
  auto& image = rect.GetGameObject().AddComponent<widgets::Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  return image;
}

widgets::Text& AddText(widgets::RectTransform& rect, std::string text, float size, Color color) {
  auto& label = rect.GetGameObject().AddComponent<widgets::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(widgets::Alignment::MiddleCenter);
  label.SetRaycastTarget(false);
  return label;
}

std::string Seconds(double remaining) {
  return std::to_string(static_cast<long long>(std::ceil(std::max(remaining, 0.0)))) + " s";
}

}  // namespace

AdPanel& AdPanel::Create(AdKind kind, std::function<void()> onClose) {
  widgets::RectTransform& root = widgets::CreateUiObject(AdsSdk::kPanelName, nullptr);
  engine::DontDestroyOnLoad(root.GetGameObject());
  auto& canvas = root.GetGameObject().AddComponent<widgets::Canvas>();
  canvas.SetSortingOrder(kSortingOrder);
  root.GetGameObject().AddComponent<widgets::CanvasScaler>();
  AdPanel& panel = root.GetGameObject().AddComponent<AdPanel>();
  panel.onClose_ = std::move(onClose);
  panel.Build(kind);
  return panel;
}

void AdPanel::Build(AdKind kind) {
  kind_ = kind;
  const bool rewarded = kind == AdKind::RewardedVideo;
  engine::Transform& root = GetTransform();

  // The backdrop covers the screen and takes every touch while the advertisement runs.
  widgets::RectTransform& backdrop = widgets::CreateUiObject("Backdrop", &root);
  backdrop.SetAnchors({0, 0}, {1, 1});
  backdrop.SetSizeDelta({0, 0});
  AddImage(backdrop, "", kBackdrop);

  AddImage(Box("Glow", root, {1300, 1300}, {0.5f, 0.5f}, {0, 40}), "glow",
           rewarded ? Color(1.0f, 0.62f, 0.25f, 0.30f) : Color(0.62f, 0.45f, 1.0f, 0.30f))
      .SetRaycastTarget(false);

  widgets::RectTransform& card = Box("Card", root, {880, 1000}, {0.5f, 0.5f}, {0, 40});
  AddImage(card, "panel").SetRaycastTarget(false);
  widgets::RectTransform& badge = Box("Badge", card, {260, 260}, {0.5f, 1.0f}, {0, -90});
  AddImage(badge, "circle", rewarded ? kRewardedBadge : kInterstitialBadge).SetRaycastTarget(false);
  AddImage(Box("Icon", badge, {150, 150}, {0.5f, 0.5f}, {0, 0}), "icon_ad").SetRaycastTarget(false);
  AddText(Box("Title", card, {800, 90}, {0.5f, 1.0f}, {0, -390}), "<b>Simulated advertisement</b>", 56, kDarkText);
  AddText(Box("Kind", card, {800, 60}, {0.5f, 1.0f}, {0, -480}), rewarded ? "Rewarded video" : "Interstitial", 40,
          kGreyText);

  widgets::RectTransform& bar = Box("Bar", card, {kBarWidth, kBarHeight}, {0.5f, 1.0f}, {0, -600});
  AddImage(bar, "progress_bar_back").SetRaycastTarget(false);
  widgets::RectTransform& fill = Box("Fill", bar, {kBarHeight, kBarHeight}, {0.0f, 0.5f}, {0, 0});
  AddImage(fill, "progress_bar_fill").SetRaycastTarget(false);
  fill_ = &fill;

  countdown_ = &AddText(Box("Countdown", card, {800, 80}, {0.5f, 1.0f}, {0, -700}), "", 48, kDarkText);
  hint_ = &AddText(Box("Hint", card, {800, 110}, {0.5f, 1.0f}, {0, -820}), "", 30, kGreyText);

  widgets::RectTransform& label = Box("AdLabel", root, {150, 76}, {0.0f, 1.0f}, {48, -72});
  AddImage(label, "pill", kAdLabel).SetRaycastTarget(false);
  AddText(Box("Text", label, {150, 76}, {0.5f, 0.5f}, {0, 0}), "<b>AD</b>", 38, kDarkText);

  widgets::RectTransform& close = Box("Close", root, {136, 136}, {1.0f, 1.0f}, {-40, -56});
  widgets::Image& closeImage = AddImage(close, "button_round");
  auto& button = close.GetGameObject().AddComponent<widgets::Button>();
  button.SetTargetGraphic(&closeImage);
  button.onClick.Add(this, &AdPanel::OnCloseClicked);
  AddImage(Box("Icon", close, {76, 76}, {0.5f, 0.5f}, {0, 4}), "icon_close").SetRaycastTarget(false);

  Show(0, 0, false);
}

void AdPanel::Show(double remainingSeconds, double totalSeconds, bool completed) {
  const bool rewarded = kind_ == AdKind::RewardedVideo;
  const double share =
      completed || totalSeconds <= 0 ? 1.0 : std::clamp(1.0 - remainingSeconds / totalSeconds, 0.0, 1.0);
  if (fill_) fill_->SetSizeDelta({std::max(kBarHeight, static_cast<float>(share) * kBarWidth), kBarHeight});
  if (countdown_) {
    if (completed) {
      countdown_->SetText(rewarded ? "<b>Reward earned!</b>" : "<b>Thanks for watching</b>");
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
  if (onClose_) onClose_();
}

}  // namespace platform::sdk
