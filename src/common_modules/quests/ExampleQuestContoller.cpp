/*
 * Drives the quest services from a small panel of buttons and a coin label. Injection stores the
 * collaborators, Awake builds the widgets, and Start initialises the services and subscribes to
 * the wallet. Wallet events change only the cached amount, and Update carries it to the label.
 * TearDown undoes Start and can be reached both from the broadcaster and from destruction.
 */
#include "common_modules/quests/ExampleQuestContoller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Currencies.h"
#include "common_modules/quests/QuestUiBuilder.h"
#include "platform/core/Log.h"

namespace game::common_modules::quests {

using namespace platform::widgets;

void ExampleQuestContoller::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &ExampleQuestContoller::Construct);
}

void ExampleQuestContoller::Construct(common::BaseUserProfileModel& userProfileModel,
                                      IAchievementsService& achievementsService, IDailyQuestService& dailyQuestService,
                                      IEventsLogger& eventsLogger, utils::EngineEventsBroadcaster& engineEvents) {
  userProfileModel_ = &userProfileModel;
  achievementsService_ = &achievementsService;
  dailyQuestService_ = &dailyQuestService;
  eventsLogger_ = &eventsLogger;
  engineEvents_ = &engineEvents;
  // Subscribed at injection, not in Start, so TearDown must also cope with a driver that never
  // started.
  engineEvents.OnDispose.Add(this, &ExampleQuestContoller::TearDown);
}

Button& ExampleQuestContoller::AddButton(const std::string& name, const std::string& label, const char* sprite, float x,
                                         float y, float width, float height, float fontSize) {
  RectTransform& rect = ui::TopLeft(name, GetTransform(), {x, y}, {width, height});
  return ui::AddButton(rect, sprite, label, fontSize);
}

void ExampleQuestContoller::Awake() {
  AddButton("Achievements", "Achievements", "button_blue", 0, 10, 400, 100, 40).onClick.Add([this] {
    // The pointer is tested at click time, so a button on a driver that was not injected does
    // nothing.
    if (achievementsService_) achievementsService_->ShowWindow();
  });
  AddButton("Daily Quests", "Daily Quests", "button_purple", 420, 10, 400, 100, 40).onClick.Add([this] {
    if (dailyQuestService_) dailyQuestService_->ShowWindow();
  });
  AddButton("+ TestType", "+", "button_green", 0, 120, 50, 50, 40).onClick.Add([this] {
    if (eventsLogger_) eventsLogger_->LogEvent(EventType::TestType);
  });
  AddButton("+ TestType1", "+", "button_green", 70, 120, 50, 50, 40).onClick.Add([this] {
    if (eventsLogger_) eventsLogger_->LogEvent(EventType::TestType1);
  });
  RectTransform& coins = ui::TopLeft("Coins", GetTransform(), {820, 10}, {kCoinsWidth, 100});
  coinsLabel_ = &ui::AddShadowedText(coins, CoinsText(), kLabelFontSize, Alignment::MiddleLeft);
}

void ExampleQuestContoller::Start() {
  // One pointer stands for all of them, because Construct sets them together. Returning here
  // leaves started_ false, so TearDown will not touch the null services.
  if (!userProfileModel_) {
    platform::log::Error("ExampleQuestContoller on \"{}\" was not injected", GetName());
    return;
  }
  ReadCoins();
  achievementsService_->Initialize();
  dailyQuestService_->Initialize();
  userProfileModel_->OnWalletUpdated.Add(this, &ExampleQuestContoller::ReadCoins);
  // Set last: TearDown disposes the services and unsubscribes only once every step above has run.
  started_ = true;
}

void ExampleQuestContoller::Update() {
  // Comparing the texts limits the rewriting and refitting to frames where the shown amount
  // differs.
  if (!coinsLabel_ || coinsLabel_->GetText() == CoinsText()) return;
  ui::SetShadowedText(*coinsLabel_, CoinsText());
  ui::FitShadowedText(*coinsLabel_, kLabelFontSize, kSmallestFontSize);
}

void ExampleQuestContoller::OnDestroy() { TearDown(); }

void ExampleQuestContoller::ReadCoins() {
  const double coins = userProfileModel_->GetCurrencyCount(common::Currencies::COINS);
  constexpr double kMax = std::numeric_limits<int>::max();
  // Converting a double outside the int range is undefined, hence the clamp before the cast: 12.9
  // gives 12 and 3000000000 gives 2147483647. NaN and infinities are caught first and give 0.
  currentCoins_ = std::isfinite(coins) ? static_cast<int>(std::clamp(std::trunc(coins), -kMax, kMax)) : 0;
}

void ExampleQuestContoller::TearDown() {
  if (engineEvents_) engineEvents_->OnDispose.Remove(this, &ExampleQuestContoller::TearDown);
  // Clearing the pointer and started_ makes a second call harmless, as when OnDestroy follows the
  // broadcaster's OnDispose.
  engineEvents_ = nullptr;
  if (!started_) return;
  started_ = false;
  achievementsService_->Dispose();
  dailyQuestService_->Dispose();
  userProfileModel_->OnWalletUpdated.Remove(this, &ExampleQuestContoller::ReadCoins);
}

}  // namespace game::common_modules::quests
