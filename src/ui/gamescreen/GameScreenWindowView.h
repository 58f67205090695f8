#pragma once
// The play screen's view: the row of build buttons in its scroll view (kept by the GameButtonsFabric),
// the help box, the location button with its arrow hint and the screen-tap hint. It stays open under
// every other window (the play screen is the bottom of the window stack).
//
// What a caller may rely on:
//   - When it comes to life: the location button is bound to OnLocationClick, the advertisements'
//     AdsStarted stops every button's hold (OnAdsStarted), and `views` is the fabric's list with the
//     five initial buttons; when destroyed it lets go of all of it.
//   - Every frame while active, arrowImage shows exactly while no model is in progress (the way to the
//     next model); its first child nudges towards the location button, back and forth.
//   - SetupButtonsData(blocks, progress): the fabric keeps one button per block type (each button of the
//     list hooked exactly once: ClickButton -> OnViewButtonClick, ClickBlockedButton -> the help box);
//     button i gets type i's count, id and label, picture and the income of one detail ("/sec",
//     IncomeText), and is shown. A type without saved progress is logged and its button stays hidden.
//   - The per-id operations act on the first button with that id and skip an id without one.
//   - UpdateButtonsOrder(ids) moves the button of the k-th id to place k of the row.
//   - EnableTapScreenTutorial / DisableTapScreenTutorial show and hide the screen-tap hint: while it
//     shows, its first child (the ring) swells and its second (the hand) presses, back and forth.
//   - The tap and hold hints go on the first unfinished button: the row scrolls to its start and stops
//     scrolling until the hint ends. The tap hint ends with that button's third request or its finish
//     (the hint object hidden either way) and raises ClickButtonTutorialFinished. The hold hint ends
//     with a 2-s hold or the finish of its type (then the saved IsHoldButtonTutorialDone is set) and
//     raises HoldButtonTutorialFinished. A hold hint with no unfinished button ends at once the same
//     way; a tap hint with none shows nothing and never ends.
// The view template of the window system (GameScreenTemplates.h); fields are scene data, the services
// come from the container. Main thread only.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "ui/windows/BaseWindowView.h"

namespace platform::engine {
class GameObject;
}
namespace platform::widgets {
class Button;
class ScrollRect;
}  // namespace platform::widgets
namespace game::economy {
class BalanceProvider;
}
namespace game::gameplay {
class ButtonView;
class DataController;
class HelpBoxView;
class ModelProgressData;
class OneTypeBlockView;
}  // namespace game::gameplay
namespace game::services {
class AdsService;
}

namespace game::ui {

class GameButtonsFabric;

class GameScreenWindowView : public BaseWindowView, public platform::di::IInjectable {
 public:
  static constexpr int initialButtonsCount = 5;
  static constexpr float kArrowNudge = 24.0f;
  static constexpr float kArrowNudgeSeconds = 0.45f;
  static constexpr float kHintRingScale = 1.25f;
  static constexpr float kHintHandScale = 0.88f;
  static constexpr float kHintTapSeconds = 0.45f;

  // ---- designer-set (the template)
  GameButtonsFabric* buttonsFabric = nullptr;
  gameplay::HelpBoxView* helpBoxView = nullptr;
  platform::engine::GameObject* tapScreenTutorialObject = nullptr;
  platform::widgets::ScrollRect* scrollRect = nullptr;
  platform::widgets::Button* openLocationButton = nullptr;
  platform::engine::GameObject* arrowImage = nullptr;

  platform::Event<std::string> OnViewButtonClick;
  platform::Event<> ClickButtonTutorialFinished;
  platform::Event<> HoldButtonTutorialFinished;
  platform::Event<> OnLocationClick;

  void Construct(gameplay::DataController& dataController, economy::BalanceProvider& balanceProvider,
                 services::AdsService& adsService);
  void InjectDependencies(platform::di::Injector& injector) override;

  // ---- the list
  void SetupButtonsData(const std::vector<gameplay::OneTypeBlockView*>& levelBlocks,
                        gameplay::ModelProgressData& modelProgress);
  void CreateAndSubscribeButtons(int newLevelButtonsCount);
  gameplay::ButtonView* GetButtonView(const std::string& id) const;
  void UpdateCost(const std::string& id, double cost);
  void SetButtonInteractable(const std::string& id, bool state);
  void SetButtonsCountInfo(const std::string& id, int currentCount, int allCount);
  void UpdateButtonsOrder(const std::vector<std::string>& ids);
  void UpdateButtonData(const gameplay::OneTypeBlockView& blockView, const std::string& id, int reqCount);
  void SetRequiredButtonState(const std::string& id, bool state);
  void SetIsButtonFinished(const std::string& id, bool state);
  void OnButtonViewClick(std::string id);
  void OnButtonBlockedViewClick(platform::engine::Sprite picture, int count);
  void OnAdsStarted();

  // ---- hints
  void EnableClickButtonTutorial();
  void EnableHoldButtonTutorial();
  void OnClickTutorialFinish();
  void OnHoldTutorialFinish();
  void FinishButtonWithoutHold();
  void EnableTapScreenTutorial();
  void DisableTapScreenTutorial();

  // The income of one detail as a button shows it (before "/sec"): the number text, except that an
  // income between 0 and 1 keeps two decimals ("0.07") instead of reading "0".
  static std::string IncomeText(double income);

  // The buttons in block order (the fabric's list); empty before the view came to life.
  const std::vector<gameplay::ButtonView*>& Views() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LocationClicked();
  // The first button whose type is not finished, the row brought to its start and held there; null
  // when every button is finished.
  gameplay::ButtonView* PrepareHint();
  void EnableScrolling();
  void UnhookClickHint();
  void UnhookHoldHint();

  gameplay::DataController* dataController = nullptr;
  economy::BalanceProvider* balanceProvider = nullptr;
  services::AdsService* adsService = nullptr;
  std::vector<gameplay::ButtonView*>* views = nullptr;
  platform::engine::Ref<gameplay::ButtonView> clickHinted_;
  platform::engine::Ref<gameplay::ButtonView> holdHinted_;
  bool wired_ = false;
};

}  // namespace game::ui
