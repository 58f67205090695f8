/*
 * Pays out a reward by flying pooled icons across the screen and crediting the wallet once per
 * landed icon. Each call runs as one coroutine that owns a lock hold and a shared record of its
 * icons; the tween callbacks and the per-frame check work on that same record. Every landing,
 * whether its flight completed, was killed or never began, goes through Land, which credits an
 * icon once. The coroutines and tweens are tied to lifetime_, so ending it stops whatever still
 * uses the command.
 */
#include "gameplay/CollectMoneyCommand.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "gameplay/CollectMoneyAnimationSettings.h"
#include "gameplay/FlyMoney.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Delay.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "services/audio/AudioManager.h"
#include "services/haptics/TapticController.h"

namespace game::gameplay {

namespace engine = platform::engine;
namespace tween = platform::tween;
namespace log = platform::log;
using platform::tasks::Task;

namespace {

constexpr std::string_view kRuby = "ruby";
constexpr float kLandingScale = 0.8f;
constexpr float kRubyVolume = 0.2f;
constexpr float kCoinsVolume = 1.0f;
// Part of the flight time after which the sound starts: with 0.5 s it is 0.425 s, just before the
// first icon lands.
constexpr float kSoundLead = 0.85f;

// A designer value as used: negative or not a number counts as 0.
float NonNegative(float value) { return value > 0.0f ? value : 0.0f; }
int NonNegative(int value) { return value > 0 ? value : 0; }
// Clamps before converting, because casting a NaN to an integer is undefined. The fraction is cut
// off: 0.4 s gives 400.
std::int64_t Milliseconds(float seconds) { return static_cast<std::int64_t>(NonNegative(seconds) * 1000.0f); }

// Where a transform is on the screen, and the world position under another transform's canvas that
// shows at that screen point.
glm::vec3 ScreenPointOf(const engine::Transform& t) {
  return glm::vec3(glm::vec2(t.Position()) + platform::widgets::Canvas::ScreenOffsetFor(t), 0.0f);
}
// Inverse of ScreenPointOf for the canvas of t, keeping t's own depth. Position (100, 50) under an
// offset of (20, 0) shows at (120, 50); under a canvas offset by (-30, 10) that point is world
// (150, 40).
glm::vec3 WorldUnder(const engine::Transform& t, glm::vec3 screen) {
  return glm::vec3(glm::vec2(screen) - platform::widgets::Canvas::ScreenOffsetFor(t), t.Position().z);
}

// Destroyed, or going to be at the end of this frame (it or one of its parents).
bool Going(const FlyMoney& money) {
  // Liveness is tested first, since the transform may be read only while the icon exists.
  if (!money.IsAlive() || money.IsDestroyRequested()) return true;
  // A parent's pending destruction takes the icon with it, so an icon under such a parent must not
  // go back to the pool.
  for (const engine::Transform* t = &money.GetTransform(); t; t = t->Parent())
    if (t->GetGameObject().IsDestroyRequested()) return true;
  return false;
}

}  // namespace

// State of one call, held by shared_ptr because the coroutine, the per-frame check and the
// completion callbacks all use it. Icons are addressed by their index in spawnedMoney.
struct CollectMoneyCommand::Flight {
  // One flying icon.
  struct Icon {
    engine::Ref<FlyMoney> money;
    tween::Sequence burst;
    tween::Sequence flight;
    // Tells icons still in their burst from icons in flight; the check for cut-short flights looks
    // only at launched ones.
    bool launched = false;
    // Set once and never cleared, which is what keeps a share from being credited twice.
    bool landed = false;
  };

  int n = 0;
  double addedCoin = 0.0;    // the share of one icon
  int currentIteration = 0;  // icons landed so far
  CollectType type = CollectType::Coin;
  std::vector<Icon> spawnedMoney;
};

// Shared between the command and its holds, so a hold released after the command is gone still has
// a valid counter.
struct CollectMoneyCommand::LockState {
  int holds = 0;
  engine::Ref<engine::GameObject> canvas;
};

// The lock held by one flight, from its first frame to its end (however it ends).
class CollectMoneyCommand::LockHold {
 public:
  explicit LockHold(std::shared_ptr<LockState> state) : state_(std::move(state)) {
    ++state_->holds;
    if (engine::GameObject* canvas = state_->canvas.Get()) canvas->SetActive(true);
  }
  ~LockHold() {
    // With two flights running, the first to end takes the count from 2 to 1 and leaves the canvas
    // on; the second switches it off.
    if (--state_->holds > 0) return;
    if (engine::GameObject* canvas = state_->canvas.Get()) canvas->SetActive(false);
  }
  // A copied hold would release the same count twice.
  LockHold(const LockHold&) = delete;
  LockHold& operator=(const LockHold&) = delete;

 private:
  std::shared_ptr<LockState> state_;
};

CollectMoneyCommand::CollectMoneyCommand(FlyMoneyMemoryPool& pool, CollectMoneyAnimationSettings& settings,
                                         common::BaseUserProfileModel& userProfile,
                                         services::TapticController& tapticController,
                                         services::AudioManager& audioManager)
    : pool_(pool),
      settings_(settings),
      userProfile_(userProfile),
      tapticController_(tapticController),
      audioManager_(audioManager),
      lock_(std::make_shared<LockState>()) {}

// Ends the bound tasks and tweens before the members they reach through this are destroyed.
CollectMoneyCommand::~CollectMoneyCommand() { lifetime_.End(); }

void CollectMoneyCommand::InjectDependencies(platform::di::Injector& injector) {
  lock_->canvas = &injector.Resolve<platform::widgets::Canvas>("UIRaycastLock").GetGameObject();
}

void CollectMoneyCommand::Dispose() {
  lifetime_.End();
  // Switches the canvas off whatever the hold count says, so input is not left blocked after
  // teardown.
  if (engine::GameObject* canvas = lock_->canvas.Get()) canvas->SetActive(false);
}

Task<> CollectMoneyCommand::ExecuteWithManyCoins(engine::Transform& from, engine::Transform& to, double coins,
                                                 CollectType type) {
  if (!std::isfinite(coins)) {
    log::Error("Collect money: the amount {} is not a number of coins; nothing flies", coins);
    return platform::tasks::CompletedTask();
  }
  if (!lifetime_.Alive()) {
    log::Warning("Collect money after the command ended; nothing flies");
    return platform::tasks::CompletedTask();
  }
  // The target is wrapped in a Ref because it is read again at each launch; the source is read
  // only before the first wait.
  return Fly(from, engine::Ref<engine::Transform>(to), coins, type).BindTo(lifetime_.Ref());
}

Task<> CollectMoneyCommand::Fly(engine::Transform& from, engine::Ref<engine::Transform> to, double coins,
                                CollectType type) {
  // Lives in the coroutine's frame, so destroying the frame releases the lock however the flight
  // ends.
  LockHold hold(lock_);
  auto flight = std::make_shared<Flight>();
  flight->type = type;
  flight->n = static_cast<int>(type == CollectType::Ruby ? CoinsAnimationsCount::Small : CoinsAnimationsCount::Large);
  // 300 coins over 15 icons give 20 each; 100 coins give about 6.67, credited as fractions.
  flight->addedCoin = coins / flight->n;
  flight->spawnedMoney.reserve(static_cast<std::size_t>(flight->n));
  const glm::vec3 fromScreen = ScreenPointOf(from);
  const glm::vec3 toScreen = ScreenPointOf(*to);

  co_await FirstSpawnCoins(*flight, fromScreen, flight->n, type);
  PlaySound(type, settings_.SecondStepAnimationDuration * kSoundLead);
  // From the first launch on, every frame lands the icons whose flight was cut short, and the flight
  // ends once all have landed.
  auto allLanded = [this, flight] {
    LandCutShort(*flight);
    return flight->currentIteration >= flight->n;
  };
  Task<> landed = platform::tasks::WaitUntil(allLanded);
  co_await PlayAnimation(flight, to, toScreen, flight->n, NonNegative(settings_.SecondStepAnimationDuration));
  // With the default settings the last icon leaves at 14 x 110 = 1540 ms and lands at about 2040
  // ms, while the launch loop ends at about 1650 ms; the remaining time is waited for here.
  if (!allLanded()) co_await landed;
  // The completion callbacks share ownership of the flight, which in turn holds their sequences;
  // emptying the list drops those handles.
  flight->spawnedMoney.clear();
}

Task<> CollectMoneyCommand::FirstSpawnCoins(Flight& flight, glm::vec3 fromScreen, int animCoins, CollectType type) {
  platform::core::Random& random = platform::core::GetRandom();
  const int x = NonNegative(settings_.XRandomInterval);
  const int y = NonNegative(settings_.YRandomInterval);
  const float duration = NonNegative(settings_.FirstStepAnimationDuration);
  const std::string& sprite = type == CollectType::Ruby ? settings_.RubySprite : settings_.CoinSprite;
  for (int i = 0; i < animCoins; ++i) {
    const int dx = random.Range(-x, x);
    const int dy = random.Range(-y, y);
    FlyMoney& money = pool_.Spawn();
    // Set before activation, so a reused icon does not appear with its previous currency's sprite.
    money.SetSprite(sprite);
    money.GetGameObject().SetActive(true);
    engine::Transform& t = money.GetTransform();
    // Converted through the icon's own transform, whose canvas may differ from that of the source.
    const glm::vec3 start = WorldUnder(t, fromScreen);
    t.SetPosition(start);
    Flight::Icon icon;
    icon.money = &money;
    icon.burst = tween::MakeSequence()
                     .Append(tween::Scale(t, glm::vec3(1.0f), duration))
                     .Join(tween::Move(t, start + glm::vec3(dx, dy, 0.0f), duration))
                     .SetTarget(t)
                     .SetLink(lifetime_.Ref());
    flight.spawnedMoney.push_back(std::move(icon));
  }
  // The wait starts together with the tweens, not after them: by default the 0.3 s burst is
  // followed by about 0.1 s of rest.
  co_await platform::tasks::Delay(Milliseconds(settings_.DelayBetweenAnimations));
}

void CollectMoneyCommand::PlaySound(CollectType type, float delay) {
  const bool ruby = type == CollectType::Ruby;
  const std::string& name = ruby ? settings_.RubyClip : settings_.CoinsClip;
  const int delayMs = static_cast<int>(Milliseconds(delay));
  audioManager_.Play(engine::GetResources().Load<engine::AudioClip>(name), delayMs, ruby ? kRubyVolume : kCoinsVolume);
}

Task<> CollectMoneyCommand::PlayAnimation(std::shared_ptr<Flight> flight, engine::Ref<engine::Transform> to,
                                          glm::vec3 toScreen, int animCoins, float stepDuration) {
  for (int i = 0; i < animCoins; ++i) {
    // Keeps the last known point once the target is gone.
    if (const engine::Transform* target = to.Get()) toScreen = ScreenPointOf(*target);
    Launch(flight, i, toScreen, stepDuration);
    co_await platform::tasks::Delay(NonNegative(settings_.DelayBetweenMoving));
  }
}

void CollectMoneyCommand::Launch(const std::shared_ptr<Flight>& flight, int index, glm::vec3 toScreen,
                                 float stepDuration) {
  Flight::Icon& icon = flight->spawnedMoney.at(static_cast<std::size_t>(index));
  icon.launched = true;
  FlyMoney* money = icon.money.Get();
  if (!money || Going(*money)) {
    Land(*flight, index);
    return;
  }
  // A burst longer than the pause would still be driving position and scale, against the flight's
  // tweens.
  icon.burst.Kill();
  engine::Transform& t = money->GetTransform();
  icon.flight = tween::MakeSequence()
                    .Append(tween::Move(t, WorldUnder(t, toScreen), stepDuration).SetEase(engine::Ease::InCubic))
                    .Join(tween::Scale(t, glm::vec3(kLandingScale), stepDuration))
                    .SetTarget(t)
                    .SetLink(lifetime_.Ref())
                    .OnComplete([this, flight, index] { Land(*flight, index); });
}

// Reached from the flight's completion, from a launch whose icon is gone and from LandCutShort;
// the landed flag lets only the first call through.
void CollectMoneyCommand::Land(Flight& flight, int index) {
  Flight::Icon& icon = flight.spawnedMoney.at(static_cast<std::size_t>(index));
  if (icon.landed) return;
  icon.landed = true;
  if (FlyMoney* money = icon.money.Get(); money && !Going(*money)) pool_.Despawn(*money);
  tapticController_.DiscreteVibrate(services::DiscreteTapticType::Light);
  userProfile_.TryUpdateWallet(flight.type == CollectType::Ruby ? kRuby : common::Currencies::COINS, flight.addedCoin);
  // Counted after the wallet update, so the flight cannot be seen as finished before its last
  // share is credited.
  ++flight.currentIteration;
}

void CollectMoneyCommand::LandCutShort(Flight& flight) {
  for (std::size_t i = 0; i < flight.spawnedMoney.size(); ++i) {
    const Flight::Icon& icon = flight.spawnedMoney[i];
    // A completed flight has already landed its icon, so an inactive sequence without a landing
    // was killed.
    if (icon.launched && !icon.landed && !icon.flight.IsActive()) Land(flight, static_cast<int>(i));
  }
}

}  // namespace game::gameplay
