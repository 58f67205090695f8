/*
 * Simulates an ad network as a small state machine driven by time. Public calls record themselves,
 * change state and queue callbacks through Due; Step, run by a driver component, moves loads and
 * countdowns forward and then raises what is queued. A show goes from StartShow to the panel, and
 * ends in EndShow through the close button, automatic closing or the loss of the panel. The
 * showing_ record holds that show, so at most one exists at a time. Without a driver or a direct
 * call to Step, no time passes and no callback is raised.
 */
#include "platform/sdk/ads/AdsSdk.h"

#include <algorithm>

#include "platform/core/AppInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdk/ads/AdPanel.h"

namespace platform::sdk {

// The SDK's per-frame driver, on its own persistent object.
class AdsSdkDriver : public engine::Component {
 public:
  // Not owned. EnsureDriver sets it and the AdsSdk destructor clears it, so an Update that comes
  // after the SDK is gone does nothing.
  AdsSdk* sdk = nullptr;

 protected:
  void Update() override {
    if (sdk) sdk->Step();
  }
};

namespace {

// Load times and countdowns are both set and checked against this one clock, so their values can
// be compared directly.
double Now() { return core::GetClock().TimeSinceStart(); }

bool Online() { return core::AppInfo::InternetReachable(); }

const char* UnitName(AdUnit unit) {
  switch (unit) {
    case AdUnit::RewardedVideo:
      return "rewarded_video";
    case AdUnit::Banner:
      return "banner";
    case AdUnit::Interstitial:
      return "interstitial";
  }
  return "?";
}

const char* BannerName(BannerSize size) {
  switch (size) {
    case BannerSize::Banner:
      return "banner";
    case BannerSize::Large:
      return "large";
    case BannerSize::Rectangle:
      return "rectangle";
    case BannerSize::Smart:
      return "smart";
  }
  return "?";
}

const char* Bool(bool value) { return value ? "true" : "false"; }

}  // namespace

AdsSdk::AdsSdk(AdsSdkSettings settings) : settings_(std::move(settings)) {}

// The driver is cut off first, because it holds a bare pointer to this object. The panel has to go
// too, since its close action captures this.
AdsSdk::~AdsSdk() {
  if (AdsSdkDriver* driver = driver_.Get()) driver->sdk = nullptr;
  if (showing_ && showing_->panel) engine::Destroy(&showing_->panel->GetGameObject());
  if (object_) engine::Destroy(object_.Get());
}

// ---- start and state ------------------------------------------------------------------------------------

void AdsSdk::Init(std::string_view appKey, const std::vector<AdUnit>& adUnits) {
  std::string call = "Init(";
  // The separator goes before each name but the first, giving for example "Init(rewarded_video,
  // banner)".
  for (std::size_t i = 0; i < adUnits.size(); ++i) call += (i ? ", " : "") + std::string(UnitName(adUnits[i]));
  Record(call + ")");
  // Tested before the key, so a repeated call changes nothing. After an empty key initialized_ is
  // still false, and a later Init can succeed.
  if (initialized_) return;
  if (appKey.empty()) {
    log::Error("Ads SDK: no application key; the SDK is not started");
    return;
  }
  adUnits_ = adUnits;
  initialized_ = true;
  EnsureDriver();
}

void AdsSdk::SetConsent(bool consent) {
  Record(std::string("SetConsent(") + Bool(consent) + ")");
  consent_ = consent;
}

void AdsSdk::SetMetaData(std::string_view key, std::string_view value) {
  Record("SetMetaData(" + std::string(key) + ", " + std::string(value) + ")");
  metaData_[std::string(key)] = std::string(value);
}

std::optional<std::string> AdsSdk::MetaData(std::string_view key) const {
  auto it = metaData_.find(key);
  if (it == metaData_.end()) return std::nullopt;
  return it->second;
}

void AdsSdk::OnApplicationPause(bool paused) {
  Record(std::string("OnApplicationPause(") + Bool(paused) + ")");
  paused_ = paused;
}

void AdsSdk::ValidateIntegration() {
  Record("ValidateIntegration");
  std::string units;
  for (AdUnit unit : adUnits_) units += (units.empty() ? "" : ", ") + std::string(UnitName(unit));
  log::Info("Ads SDK integration check: {}; ad kinds: {}; consent: {}; do_not_sell: {}",
            initialized_ ? "started" : "not started", units.empty() ? "none" : units,
            consent_ ? Bool(*consent_) : "not set", MetaData("do_not_sell").value_or("not set"));
}

void AdsSdk::ShouldTrackNetworkState(bool track) {
  Record(std::string("ShouldTrackNetworkState(") + Bool(track) + ")");
  trackNetwork_ = track;
  // Drops a reload that is still waiting; otherwise Step would start it once online although the
  // network is no longer watched.
  if (!track) reloadWhenOnline_ = false;
}

// StartShow does not ask this for interstitials: interstitialReady_ can only follow a load that
// passed this test.
bool AdsSdk::Prepared(AdUnit unit) const {
  return initialized_ && std::find(adUnits_.begin(), adUnits_.end(), unit) != adUnits_.end();
}

// ---- advertisements ---------------------------------------------------------------------------------------

void AdsSdk::LoadInterstitial() {
  Record("LoadInterstitial");
  if (!Prepared(AdUnit::Interstitial)) {
    log::Warning("Ads SDK: LoadInterstitial before the SDK was started for interstitials is ignored");
    return;
  }
  // A load waiting for the network does not count as loading. A new request then starts at once,
  // and StartLoad clears the wait so that Step does not start a second one.
  if (interstitialReady_ || loadDueAt_) return;
  StartLoad();
}

void AdsSdk::StartLoad() {
  reloadWhenOnline_ = false;
  // With 2 seconds, a load asked for at 10.0 is due at 12.0 and is settled by the first Step at or
  // after that time.
  loadDueAt_ = Now() + settings_.interstitialLoadSeconds;
  EnsureDriver();
}

bool AdsSdk::IsRewardedVideoAvailable() const {
  return Prepared(AdUnit::RewardedVideo) && settings_.rewardedAvailable && Online();
}

void AdsSdk::ShowInterstitial() {
  Record("ShowInterstitial");
  StartShow(AdKind::Interstitial);
}

void AdsSdk::ShowRewardedVideo() {
  Record("ShowRewardedVideo");
  StartShow(AdKind::RewardedVideo);
}

void AdsSdk::StartShow(AdKind kind) {
  // Comes before every early return below, because the failure callbacks also need a driver to
  // raise them.
  EnsureDriver();
  // The ignored show gets no callback of its own and uses up no queued outcome.
  if (showing_) {
    Record("ShowIgnored(an ad is showing)");
    return;
  }
  const bool interstitial = kind == AdKind::Interstitial;
  // The lambdas below may keep this reference: the event and the queue that holds them belong to
  // the same AdsSdk.
  Event<AdError>& failed = interstitial ? onInterstitialShowFailed : onRewardedVideoShowFailed;
  const bool ready = interstitial ? interstitialReady_ : IsRewardedVideoAvailable();
  // Decided before NextOutcome, so a show with nothing ready leaves the queued outcomes for a
  // later one.
  if (!ready) {
    Due([&failed] { failed.Raise(AdError{kNoFillCode, kNoFillDescription}); });
    return;
  }
  AdOutcome outcome = NextOutcome(kind);
  // Returns before interstitialReady_ is cleared, which is what keeps a failed interstitial
  // loaded. The queued outcome is used up all the same.
  if (outcome.kind == AdOutcome::Kind::Fail) {
    Due([&failed, error = AdError{outcome.code, outcome.description}] { failed.Raise(error); });
    return;
  }
  if (interstitial) {
    interstitialReady_ = false;
    // An interstitial has no reward to give, so an outcome such as RewardThenClose is turned into
    // a plain close.
    if (outcome.kind != AdOutcome::Kind::CloseOnly) outcome = AdOutcome::CloseOnly();
  }
  showing_.emplace();
  showing_->kind = kind;
  showing_->outcome = std::move(outcome);
  showing_->startedAt = Now();
  showing_->seconds = interstitial ? settings_.interstitialSeconds : settings_.rewardedSeconds;
  showing_->panel = &AdPanel::Create(kind, [this] { Close(); });
  // Draws the full countdown now, so the panel does not wait for the next Step to have its first
  // values.
  showing_->panel->Show(showing_->seconds, showing_->seconds, false);
  Due([this, interstitial] { (interstitial ? onInterstitialOpened : onRewardedVideoOpened).Raise(); });
}

// Takes queued outcomes first in, first out, for each ad kind separately. With none queued the
// settings are read at the time of the show, so changes made through Settings() count from the
// next show.
AdOutcome AdsSdk::NextOutcome(AdKind kind) {
  auto& queue = queued_[kind];
  if (queue.empty()) return kind == AdKind::Interstitial ? settings_.interstitialOutcome : settings_.rewardedOutcome;
  AdOutcome outcome = std::move(queue.front());
  queue.pop_front();
  return outcome;
}

void AdsSdk::Close() {
  // A second close finds nothing showing and is not even recorded. Step calls EndShow directly, so
  // "Close" in the record means that this method was called.
  if (!showing_) return;
  Record("Close");
  EndShow();
}

void AdsSdk::EndShow() {
  // The state is moved out and cleared before the panel is destroyed, so a Close arriving
  // meanwhile finds no show to end twice.
  Showing showing = std::move(*showing_);
  showing_.reset();
  if (showing.panel) engine::Destroy(&showing.panel->GetGameObject());
  if (showing.kind == AdKind::Interstitial) {
    Due([this] { onInterstitialClosed.Raise(); });
    return;
  }
  Due([this] { onRewardedVideoClosed.Raise(); });
  // Only RewardAfterClose is paid here; Step has already queued the reward for RewardThenClose.
  // Queued after the closed callback, it is also raised after it.
  if (showing.completed && showing.outcome.kind == AdOutcome::Kind::RewardAfterClose)
    Due([this] { onRewardedVideoRewarded.Raise(kRewardedPlacement); });
}

std::optional<AdKind> AdsSdk::ShowingKind() const {
  if (!showing_) return std::nullopt;
  return showing_->kind;
}

double AdsSdk::RemainingSeconds() const {
  if (!showing_ || showing_->completed) return 0;
  // The limit at 0 covers the time between the countdown's end and the Step that marks it
  // completed.
  return std::max(0.0, showing_->startedAt + showing_->seconds - Now());
}

void AdsSdk::QueueOutcome(AdKind kind, AdOutcome outcome) { queued_[kind].push_back(std::move(outcome)); }

void AdsSdk::SetRewardedAvailable(bool available) {
  Record(std::string("SetRewardedAvailable(") + Bool(available) + ")");
  // Raises nothing itself; the next Step compares the availability with the last announced value
  // and queues the change.
  settings_.rewardedAvailable = available;
}

// ---- banners ----------------------------------------------------------------------------------------------

void AdsSdk::LoadBanner(BannerSize size, int position) {
  Record("LoadBanner(" + std::string(BannerName(size)) + ", " + std::to_string(position) + ")");
  if (!Prepared(AdUnit::Banner)) return;
  if (Online())
    Due([this] { onBannerLoaded.Raise(); });
  else
    Due([this] { onBannerLoadFailed.Raise(AdError{520, "No internet connection"}); });
}

void AdsSdk::DisplayBanner() { Record("DisplayBanner"); }
void AdsSdk::HideBanner() { Record("HideBanner"); }
void AdsSdk::DestroyBanner() { Record("DestroyBanner"); }

// ---- frames -----------------------------------------------------------------------------------------------

void AdsSdk::EnsureDriver() {
  // With no current world this does nothing, and a later Init, load or show tries again. It also
  // makes a new driver if the old one has been destroyed.
  if (driver_ || !engine::World::HasCurrent()) return;
  engine::GameObject& object = engine::GameObject::Create(kObjectName);
  // Keeps the driver through world changes, so a load or countdown under way goes on.
  engine::DontDestroyOnLoad(object);
  AdsSdkDriver& driver = object.AddComponent<AdsSdkDriver>();
  driver.sdk = this;
  object_ = &object;
  driver_ = &driver;
}

void AdsSdk::Due(std::function<void()> callback) { due_.push_back(std::move(callback)); }

void AdsSdk::Step() {
  const double now = Now();
  if (loadDueAt_ && now >= *loadDueAt_) {
    // Cleared whether or not the load fills, because LoadInterstitial refuses new requests while
    // it is set.
    loadDueAt_.reset();
    if (Online()) {
      interstitialReady_ = true;
      Due([this] { onInterstitialReady.Raise(); });
    } else {
      Record("LoadInterstitial: no fill (offline)");
      reloadWhenOnline_ = trackNetwork_;
    }
  }
  // The reload waits the full load time again, counted from the moment the network is back.
  if (reloadWhenOnline_ && Online()) StartLoad();

  if (showing_) {
    // If the countdown had not ended by then, completed is still false and EndShow gives no
    // reward.
    if (!showing_->panel) {
      EndShow();  // the panel went with its world
    } else {
      // The completed flag lets this run once per show. A 15 second video started at 10.0 has 7
      // seconds left at 18.0 and completes at the first Step from 25.0 on.
      if (!showing_->completed && now >= showing_->startedAt + showing_->seconds) {
        showing_->completed = true;
        if (showing_->kind == AdKind::RewardedVideo && showing_->outcome.kind == AdOutcome::Kind::RewardThenClose)
          Due([this] { onRewardedVideoRewarded.Raise(kRewardedPlacement); });
      }
      showing_->panel->Show(RemainingSeconds(), showing_->seconds, showing_->completed);
      // Must stay below the reward step: with automatic closing both callbacks are queued in this
      // frame, and the reward has to come before the close.
      if (showing_->completed && settings_.autoClose) EndShow();
    }
  }

  const bool available = IsRewardedVideoAvailable();
  // The announced value starts as false, so the first availability is announced, while a video
  // that is unavailable from the start raises nothing.
  if (available != announcedRewarded_) {
    announcedRewarded_ = available;
    Due([this, available] { onRewardedVideoAvailabilityChanged.Raise(available); });
  }

  // The callbacks due so far; those that their handlers cause wait for the next frame.
  std::deque<std::function<void()>> due;
  // Handlers may call back into the SDK and append to due_. Looping over a separate deque keeps
  // those appends from invalidating the loop's iterators.
  due.swap(due_);
  for (auto& callback : due) callback();
}

}  // namespace platform::sdk
