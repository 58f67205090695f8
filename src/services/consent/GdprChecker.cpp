/*
 * Passes the consent values raised by GdprController on to the ads and analytics services while a
 * check or a settings window runs. Each run owns a HandOff that subscribes on construction and
 * unsubscribes at the end. A check subscribes first, lets GdprRoot decide, then waits on a
 * completion source that the confirmed dialog, the no-dialog answer or the error path completes.
 * The two heard flags outlast a single run and tell the error path which service still lacks a
 * value.
 */
#include "services/consent/GdprChecker.h"

#include <exception>
#include <stdexcept>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "services/ads/IAdsAdapter.h"
#include "services/analytics/IAnalytics.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprRoot.h"

namespace game::services {
namespace {

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

// The three handlers of one check or one settings window, removed together.
// A checker that goes first removes them (its flows may still be held by their callers).
class GdprChecker::HandOff {
 public:
  explicit HandOff(GdprChecker& checker) : checker_(checker) {
    // Registered so that the checker's destructor can reach handlers whose coroutine is still held
    // by a caller.
    checker_.handOffs_.push_back(this);
    accepted_ = GdprController::PrivacyPolicyAccepted.Add([this] {
      platform::log::Info("COMPLETE");
      Remove();
      checker_.source_.TrySetResult(true);
    });
    ads_ = GdprController::ShareAdvertisementDataValueSet.Add([this](bool consent) {
      platform::log::Info("ADS CONSENT: {}", Text(consent));
      checker_.adsHeard_ = true;
      checker_.adsAdapter_.ShareData(consent);
      checker_.adsAdapter_.Initialize();
    });
    analytics_ = GdprController::ShareAnalyticsDataValueSet.Add([this](bool consent) {
      platform::log::Info("ANALYTICS CONSENT: {}", Text(consent));
      checker_.analyticsHeard_ = true;
      checker_.analyticsService_.ShareData(consent);
    });
  }
  ~HandOff() {
    Remove();
    if (!detached_) std::erase(checker_.handOffs_, this);
  }
  // For a checker that goes first: the flag keeps the later destructor away from checker_ and its
  // vector. The entry stays in the vector because the caller is iterating over it.
  void Detach() {
    Remove();
    detached_ = true;
  }
  HandOff(const HandOff&) = delete;
  HandOff& operator=(const HandOff&) = delete;

  // Can run more than once per group, for example at confirm and again in the destructor, so it
  // relies on a second removal of the same token doing nothing.
  void Remove() {
    GdprController::PrivacyPolicyAccepted.Remove(accepted_);
    GdprController::ShareAdvertisementDataValueSet.Remove(ads_);
    GdprController::ShareAnalyticsDataValueSet.Remove(analytics_);
  }

 private:
  GdprChecker& checker_;
  bool detached_ = false;
  platform::EventToken accepted_;
  platform::EventToken ads_;
  platform::EventToken analytics_;
};

GdprChecker::GdprChecker(IAnalyticsService& analyticsService, IAdsAdapter& adsAdapter, GdprRoot& gdprRoot)
    : analyticsService_(analyticsService), adsAdapter_(adsAdapter), gdprRoot_(gdprRoot) {}

GdprChecker::~GdprChecker() {
  lifetime_.End();
  for (HandOff* handOff : handOffs_) handOff->Detach();
}

platform::tasks::Task<void> GdprChecker::CheckGdprPolicy() {
  source_ = platform::tasks::TaskCompletionSource<bool>();
  // A copy for this run, since the next check replaces the member.
  platform::tasks::TaskCompletionSource<bool> source = source_;
  // Must exist before CheckGdpr, which can already raise the stored values; raised earlier, they
  // would reach nobody.
  auto handOff = std::make_unique<HandOff>(*this);
  bool failed = false;
  try {
    co_await gdprRoot_.CheckGdpr();
    if (!GdprRoot::GdprInstance) throw std::logic_error("no consent controller");
    const bool dialog = co_await GdprRoot::GdprInstance->ShowGdprDialog();
    if (!dialog) {
      handOff->Remove();
      source.TrySetResult(true);
    }
  } catch (const std::exception& e) {
    platform::log::Error("Consent check failed: {}; this launch goes on without consent", e.what());
    failed = true;
  }
  if (failed) {
    handOff->Remove();
    FallBack();
    source.TrySetResult(false);
  }
  co_await source.GetTask();
}

void GdprChecker::FallBack() {
  // If the advertising value arrived and the error came before the analytics one, only analytics
  // is given false here.
  if (!adsHeard_) {
    adsHeard_ = true;
    adsAdapter_.ShareData(false);
    adsAdapter_.Initialize();
  }
  if (!analyticsHeard_) {
    analyticsHeard_ = true;
    analyticsService_.ShareData(false);
  }
}

void GdprChecker::ShowGdprSettings() { RunSettings().BindTo(lifetime_.Ref()).Forget(); }

platform::tasks::Task<void> GdprChecker::RunSettings() {
  // Lives in the coroutine's frame, so the handlers go whether the window closes normally or
  // throws.
  HandOff handOff(*this);
  try {
    co_await gdprRoot_.ShowPrivacySettings();
  } catch (const std::exception& e) {
    platform::log::Error("Privacy settings window: {}", e.what());
  }
}

bool GdprChecker::CanShowGdpr() const { return gdprRoot_.GdprSettingButtonAvailable(); }

}  // namespace game::services
