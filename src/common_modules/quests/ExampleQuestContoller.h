#pragma once
// ExampleQuestContoller: the demo driver of the quest module. It starts and stops the two services
// and shows a small debug panel drawn over everything: "Achievements" and "Daily Quests" open the
// windows, the two "+" buttons log EventType::TestType and EventType::TestType1, and "Coins : N"
// shows the wallet's coins.
//
// What a caller may rely on:
//   - Its object is a UI rectangle stretched over a canvas; Awake builds the panel's widgets under it,
//     each at its rectangle read from the top-left in 1080 x 1920 reference units (the canvas scaler
//     fits them to the window): "Achievements" (0, 10, 400, 100), "Daily Quests" (420, 10, 400, 100),
//     "+ TestType" (0, 120, 50, 50), "+ TestType1" (70, 120, 50, 50), and "Coins" at (820, 10), 100 high,
//     with a font size of 50. The label ends 24 units inside the 1080-unit width instead of running 140
//     units past it, and a text too wide for it ("Coins : 500" already is) takes a smaller font size (not
//     below 28), so the amount is never cut by the window's edge.
//   - Start reads the coins (truncated to a whole number, held within the int range), initialises the
//     achievements service and then the daily quest service, and follows the wallet.
//   - Its teardown disposes both services in the same order and stops following the wallet. It runs
//     when the scene's context ends (the broadcaster's OnDispose: the scene's services go before its
//     objects), or when the driver is destroyed before that.
#include <string>

#include "common/BaseUserProfileModel.h"
#include "common_modules/quests/EventsLogger.h"
#include "common_modules/quests/QuestServices.h"
#include "common_modules/utils/EngineEventsBroadcaster.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::quests {

class ExampleQuestContoller : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr float kLabelFontSize = 50.0f;
  static constexpr float kSmallestFontSize = 28.0f;
  static constexpr float kCoinsWidth = 1080.0f - 24.0f - 820.0f;  // ends 24 units inside the right edge

  void InjectDependencies(platform::di::Injector& injector) override;
  // The scene's broadcaster comes last: the driver's teardown runs on its OnDispose.
  void Construct(common::BaseUserProfileModel& userProfileModel, IAchievementsService& achievementsService,
                 IDailyQuestService& dailyQuestService, IEventsLogger& eventsLogger,
                 utils::EngineEventsBroadcaster& engineEvents);

  int CurrentCoins() const { return currentCoins_; }
  std::string CoinsText() const { return "Coins : " + std::to_string(currentCoins_); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::widgets::Button& AddButton(const std::string& name, const std::string& label, const char* sprite, float x,
                                       float y, float width, float height, float fontSize);
  void ReadCoins();
  void TearDown();

  common::BaseUserProfileModel* userProfileModel_ = nullptr;
  IAchievementsService* achievementsService_ = nullptr;
  IDailyQuestService* dailyQuestService_ = nullptr;
  IEventsLogger* eventsLogger_ = nullptr;
  utils::EngineEventsBroadcaster* engineEvents_ = nullptr;
  int currentCoins_ = 0;
  bool started_ = false;
  platform::engine::Ref<platform::widgets::Text> coinsLabel_;
};

}  // namespace game::common_modules::quests
