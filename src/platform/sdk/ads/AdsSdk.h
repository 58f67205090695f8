#pragma once
// The simulated ad-mediation SDK: interstitial and rewarded video advertisements (and banner calls,
// which are only recorded), its consent flag and metadata, shown on a full-screen panel of its own.
//
// Start and state (every call is recorded as a short text, Calls(); no call text holds the key):
//   - Init(appKey, adUnits) starts the SDK with the ad kinds to prepare. An empty key is logged as an
//     error and leaves it unstarted. A repeated Init updates nothing but is recorded (the consent and
//     metadata calls carry the updates).
//   - SetConsent, SetMetaData ("do_not_sell" and the like), OnApplicationPause, ValidateIntegration
//     (writes its findings to the log), ShouldTrackNetworkState and the banner calls are recorded and
//     readable (Consent(), MetaData(key), IsPaused(), TracksNetworkState()).
// Advertisements:
//   - LoadInterstitial (started, with the interstitial kind): the interstitial fills after
//     settings.interstitialLoadSeconds of game time; IsInterstitialReady() is then true and
//     onInterstitialReady is raised. Offline (platform::core::AppInfo::InternetReachable false) the
//     load gets no fill; while the SDK watches the network it loads again once the network is back.
//     A load while one is loaded or loading does nothing. A shown interstitial is used up; one whose
//     show failed stays loaded.
//   - IsRewardedVideoAvailable(): started with the rewarded kind, settings.rewardedAvailable
//     (SetRewardedAvailable changes it at run time) and online. A change is announced by
//     onRewardedVideoAvailabilityChanged.
//   - ShowInterstitial / ShowRewardedVideo take the next outcome (queued by QueueOutcome, else the
//     settings'). A failure, or a show with nothing ready, raises the show-failed callback (not ready:
//     code 509, "No ads to show"). Otherwise the panel comes up and the opened callback follows; the
//     panel shows the kind, a countdown and a close button. A rewarded video earns its reward when its
//     countdown (settings.rewardedSeconds) ends: "reward then close" raises onRewardedVideoRewarded
//     then (at the close) onRewardedVideoClosed; "reward after close" raises the reward right after the
//     close; "close only" never rewards; a video closed before its countdown ended never rewards. An
//     interstitial's only outcomes are closed and failed. With settings.autoClose (headless) the panel
//     closes itself when its time is up; otherwise it waits for its close button (Close()). A show
//     while the panel is up is recorded and ignored.
//   - Every show thus ends with a closed or a failed callback.
// Frames: the SDK owns one persistent object ("AdsSdk") whose component drives it each frame (made
// when first needed, in the current world). Callbacks are raised there, in the order they fell due,
// never inside the call that caused them. While the panel ("AdsSdkPanel", a canvas above every other)
// is up it takes every touch (a full-screen backdrop); it raises no focus or pause.
// Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/ads/AdsSdkSettings.h"

namespace platform::engine {
class GameObject;
}

namespace platform::sdk {

class AdPanel;
class AdsSdkDriver;

enum class AdUnit { RewardedVideo, Banner, Interstitial };
enum class AdKind { Interstitial, RewardedVideo };
enum class BannerSize { Banner, Large, Rectangle, Smart };

struct AdError {
  int code = 0;
  std::string description;
  bool operator==(const AdError&) const = default;
};

class AdsSdk {
 public:
  static constexpr int kNoFillCode = 509;
  static constexpr const char* kNoFillDescription = "No ads to show";
  static constexpr const char* kRewardedPlacement = "DefaultRewardedVideo";
  static constexpr const char* kObjectName = "AdsSdk";
  static constexpr const char* kPanelName = "AdsSdkPanel";

  explicit AdsSdk(AdsSdkSettings settings = {});
  ~AdsSdk();
  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;

  // ---- start and state
  void Init(std::string_view appKey, const std::vector<AdUnit>& adUnits);
  void SetConsent(bool consent);
  void SetMetaData(std::string_view key, std::string_view value);
  void OnApplicationPause(bool paused);
  void ValidateIntegration();
  void ShouldTrackNetworkState(bool track);

  // ---- advertisements
  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitialReady_; }
  void ShowInterstitial();
  bool IsRewardedVideoAvailable() const;
  void ShowRewardedVideo();

  // ---- banners (recorded; nothing is drawn)
  void LoadBanner(BannerSize size, int position);
  void DisplayBanner();
  void HideBanner();
  void DestroyBanner();

  // ---- callbacks
  Event<> onInterstitialReady;
  Event<> onInterstitialOpened;
  Event<AdError> onInterstitialShowFailed;
  Event<> onInterstitialClosed;
  Event<> onRewardedVideoOpened;
  Event<> onRewardedVideoClosed;
  Event<AdError> onRewardedVideoShowFailed;
  Event<std::string> onRewardedVideoRewarded;  // the SDK's placement name
  Event<bool> onRewardedVideoAvailabilityChanged;
  Event<> onBannerLoaded;
  Event<AdError> onBannerLoadFailed;

  // ---- what it was told
  bool IsInitialized() const { return initialized_; }
  std::optional<bool> Consent() const { return consent_; }
  std::optional<std::string> MetaData(std::string_view key) const;
  bool IsPaused() const { return paused_; }
  bool TracksNetworkState() const { return trackNetwork_; }
  std::vector<std::string> Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // ---- the panel and test hooks
  bool IsShowing() const { return showing_.has_value(); }
  std::optional<AdKind> ShowingKind() const;
  // Seconds left of the showing ad's countdown (0 when none shows or it has ended).
  double RemainingSeconds() const;
  // The panel's close button.
  void Close();
  void QueueOutcome(AdKind kind, AdOutcome outcome);
  void SetRewardedAvailable(bool available);
  AdsSdkSettings& Settings() { return settings_; }

  // One frame of the SDK (its driver calls it): loads, the panel's time, availability, due callbacks.
  void Step();

 private:
  struct Showing {
    AdKind kind = AdKind::Interstitial;
    AdOutcome outcome;
    double startedAt = 0;
    double seconds = 0;
    bool completed = false;
    engine::Ref<AdPanel> panel;
  };

  void Record(std::string call) { calls_.push_back(std::move(call)); }
  bool Prepared(AdUnit unit) const;
  void EnsureDriver();
  void Due(std::function<void()> callback);
  AdOutcome NextOutcome(AdKind kind);
  void StartLoad();
  void StartShow(AdKind kind);
  void EndShow();

  AdsSdkSettings settings_;
  std::vector<std::string> calls_;
  std::vector<AdUnit> adUnits_;
  bool initialized_ = false;
  std::optional<bool> consent_;
  std::map<std::string, std::string, std::less<>> metaData_;
  bool paused_ = false;
  bool trackNetwork_ = false;

  bool interstitialReady_ = false;
  std::optional<double> loadDueAt_;
  bool reloadWhenOnline_ = false;
  bool announcedRewarded_ = false;
  std::optional<Showing> showing_;
  std::map<AdKind, std::deque<AdOutcome>> queued_;
  std::deque<std::function<void()>> due_;

  engine::Ref<engine::GameObject> object_;
  engine::Ref<AdsSdkDriver> driver_;
};

}  // namespace platform::sdk
