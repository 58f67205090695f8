// The window stack as the Ui scene builds it: the play screen at the bottom (opened by the scene's
// start) and test windows of the test's own templates over it, driven through the window commands.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "gameplay/DataController.h"
#include "platform/core/Log.h"
#include "platform/engine/Template.h"
#include "platform/widgets/RectTransform.h"
#include "services/ads/InterstitialActivator.h"
#include "ui/gamescreen/GameScreenWindowController.h"
#include "ui/windows/BaseWindowController.h"
#include "ui/windows/BaseWindowView.h"
#include "ui/windows/WindowCommands.h"
#include "ui/windows/WindowsController.h"

namespace {

namespace engine = platform::engine;
using game::ui::BaseWindowView;
using game::ui::GameScreenWindowController;
using game::ui::WindowsController;

// The number makes each view a type of its own, which matters because the window system looks
// views up by their class.
template <int N>
class TestView : public BaseWindowView {};

struct Counts {
  int shows = 0;
  int hides = 0;
  int inits = 0;
};

// A window that counts its own show, hide and initialise, and may refuse to open.
template <int N>
class TestWindow : public game::ui::BaseWindowController<TestView<N>> {
  using Base = game::ui::BaseWindowController<TestView<N>>;

 public:
  // Static, so a test can read the counts without holding a window, and separate for each N. The
  // values outlive a test, so the fixture clears them before it opens the scenes.
  static inline Counts counts;
  static inline bool refuse = false;

  bool ShowWindow() override {
    // A refusal returns before the count and the base class, so shows counts accepted openings
    // only and the view is not shown.
    if (refuse) return false;
    ++counts.shows;
    return Base::ShowWindow();
  }
  void HideWindow() override {
    ++counts.hides;
    Base::HideWindow();
  }

 protected:
  void DoInitialize() override { ++counts.inits; }
};

using PopupA = TestWindow<1>;
using PopupB = TestWindow<2>;
using Full = TestWindow<3>;
using Refusing = TestWindow<4>;
using NoTemplate = TestWindow<5>;

// Registers a template that builds the view when it is instantiated. N must match the window's
// number, since TestWindow<N> asks for TestView<N>; no template is registered for 5, which is what
// NoTemplate relies on.
template <int N>
void RegisterView(const std::string& name) {
  engine::GetTemplates().Register(name, [](engine::GameObject& root) {
    platform::widgets::RectTransform& rect = platform::widgets::EnsureRect(root);
    // Anchors at opposite corners of the parent stretch the view with it, so a size delta of zero
    // means that it fills its root.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<TestView<N>>();
  });
}

class WindowsControllerTest : public ::testing::Test {
 protected:
  uitest::UiWorld u;
  // Being a member, the capture is already running when the constructor body calls Open, so it
  // also holds the template errors logged while the Ui scene starts.
  platform::log::LogCapture log;
  int hiddenEvents = 0;
  platform::EventToken hiddenToken;

  WindowsControllerTest() {
    PopupA::counts = PopupB::counts = Full::counts = Refusing::counts = {};
    Refusing::refuse = true;
    RegisterView<1>("TestPopupA");
    RegisterView<2>("TestPopupB");
    RegisterView<3>("TestFull");
    RegisterView<4>("TestRefusing");
    RegisterView<1>("TestPopupAgain");  // a second template of PopupA's view class
    // The names have to be in the list before Open, because the window system reads it when the Ui
    // scene starts. The last one has no registered template on purpose.
    auto& names = u.Views().appViews;
    names.insert(names.end(),
                 {"TestPopupA", "TestPopupB", "TestFull", "TestRefusing", "TestPopupAgain", "NoSuchTemplate"});
    u.Open();
    // Subscribed after Open, so hides during the scene's start are not counted.
    hiddenToken = BaseWindowView::WindowHidden.Add([this] { ++hiddenEvents; });
  }
  // WindowHidden is static and outlives the fixture, while the handler holds this; leaving it
  // subscribed would let a later test call into a destroyed object.
  ~WindowsControllerTest() override { BaseWindowView::WindowHidden.Remove(hiddenToken); }

  WindowsController& Windows() { return u.Get<WindowsController>(); }

  // The open windows, bottom first, by their short names.
  std::string Stack() {
    std::string names;
    // Windows are recognised by comparing pointers with what Find returns for each type. A window
    // that has not been made gives null and matches nothing, and an unexpected one shows as "?".
    for (game::ui::IWindowController* open : Windows().OpenedWindows()) {
      if (!names.empty()) names += " ";
      if (open == Windows().Find<GameScreenWindowController>())
        names += "Play";
      else if (open == Windows().Find<PopupA>())
        names += "A";
      else if (open == Windows().Find<PopupB>())
        names += "B";
      else if (open == Windows().Find<Full>())
        names += "Full";
      else
        names += "?";
    }
    return names;
  }
  // The windows whose views show, by short name.
  std::string Visible() {
    // The names come in the fixed order Play, A, B, Full, not in stack order, so the expected
    // strings of the cases have to follow it.
    std::string names;
    auto add = [&](const char* name, bool shows) {
      if (!shows) return;
      if (!names.empty()) names += " ";
      names += name;
    };
    add("Play", ViewShows<game::ui::GameScreenWindowView>());
    add("A", ViewShows<TestView<1>>());
    add("B", ViewShows<TestView<2>>());
    add("Full", ViewShows<TestView<3>>());
    return names;
  }
  template <class V>
  static bool ViewShows() {
    // The search includes inactive objects, so a hidden view is found and then judged by its
    // active state. A view that was not created yet counts as not showing.
    V* view = engine::FindObjectOfType<V>(true);
    return view && view->GetGameObject().ActiveInHierarchy();
  }

  // One step of a case: "modal A", "full Full", "hide", "hideModal", "hideModal A" (A closes itself).
  void Run(const std::string& step) {
    auto& ui = u.Ui();
    const auto space = step.find(' ');
    // Without a space find returns npos, and substr then takes the whole step: "hide" gives the
    // operation "hide" and an empty name, "modal A" gives "modal" and "A".
    const std::string op = step.substr(0, space);
    const std::string who = space == std::string::npos ? "" : step.substr(space + 1);
    if (op == "modal" || op == "full") {
      // A generic lambda, because the window type is a template argument of Execute and cannot be
      // deduced from a call; hence the explicit template operator() below. A new command is
      // created for each step.
      auto command = [&]<class T>() {
        if (op == "modal")
          ui.Resolve<game::ui::ShowModalWindowCommandProvider>().Create()->Execute<T>();
        else
          ui.Resolve<game::ui::ShowWindowCommandProvider>().Create()->Execute<T>();
      };
      if (who == "A") command.template operator()<PopupA>();
      if (who == "B") command.template operator()<PopupB>();
      if (who == "Full") command.template operator()<Full>();
      if (who == "Refusing") command.template operator()<Refusing>();
      if (who == "NoTemplate") command.template operator()<NoTemplate>();
      if (who == "Play") command.template operator()<GameScreenWindowController>();
      return;
    }
    // Stays null for a bare "hide" or "hideModal", and for a name not listed here; the command
    // then acts on the top window. With a name it stands for the window that closes itself,
    // wherever it is in the stack.
    const game::ui::IWindowController* self = nullptr;
    if (who == "A") self = Windows().Find<PopupA>();
    if (who == "B") self = Windows().Find<PopupB>();
    if (who == "Full") self = Windows().Find<Full>();
    if (who == "Play") self = Windows().Find<GameScreenWindowController>();
    if (op == "hide") ui.Resolve<game::ui::HideWindowCommandProvider>().Create()->Execute(self);
    if (op == "hideModal") ui.Resolve<game::ui::HideModalWindowCommandProvider>().Create()->Execute(self);
  }
};

TEST_F(WindowsControllerTest, TheStackOpensAndClosesAsTheCommandsSay) {
  // The two show counts default to -1, which means that the case does not check them.
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    std::string stack;
    std::string visible;
    int hiddenEvents;  // WindowHidden raises during the steps
    int aShows = -1;   // PopupA's ShowWindow calls, when checked
    int fullShows = -1;
  };
  // Hidden events count each view that goes away, also one that is merely covered. "full Full"
  // then "hide" gives 2: the play screen, then Full. With A and B opened over Full, asking for
  // Full again gives 3: the play screen earlier, then both popups; Full is shown a second time
  // without being hidden. A refused full-screen opening gives 1, since the play screen is hidden
  // first and then brought back.
  const Case cases[] = {
      {"a popup over the play screen leaves it shown", {"modal A"}, "Play A", "Play A", 0, 1},
      {"closing the popup hides only it", {"modal A", "hideModal"}, "Play", "Play", 1, 1},
      {"a full-screen window hides the play screen", {"full Full"}, "Play Full", "Full", 1, -1, 1},
      {"closing it shows the play screen again", {"full Full", "hide"}, "Play", "Play", 2},
      {"a lower popup that closes itself leaves the upper one",
       {"modal A", "modal B", "hideModal A"},
       "Play B",
       "Play B",
       1},
      {"the upper one closing itself leaves the lower one",
       {"modal A", "modal B", "hideModal B"},
       "Play A",
       "Play A",
       1},
      {"a hide without a window closes the top", {"modal A", "modal B", "hideModal"}, "Play A", "Play A", 1},
      {"only the play screen: a hide is refused", {"hide", "hideModal"}, "Play", "Play", 0},
      {"the play screen cannot close itself", {"modal A", "hideModal Play"}, "Play A", "Play A", 0},
      {"a full-screen window after a refused hide still hides it", {"hide", "full Full"}, "Play Full", "Full", 1},
      {"a popup that is open already is not opened again", {"modal A", "modal A"}, "Play A", "Play A", 0, 1},
      {"a closed popup closing itself again changes nothing",
       {"modal A", "hideModal A", "hideModal A"},
       "Play",
       "Play",
       1},
      {"a popup that refuses to open leaves no entry", {"modal Refusing"}, "Play", "Play", 0},
      {"a refused full-screen opening shows the hidden window again", {"full Refusing"}, "Play", "Play", 1},
      {"a missing template keeps, pushes and hides nothing",
       {"full NoTemplate", "modal NoTemplate"},
       "Play",
       "Play",
       0},
      {"full-screen for an open window on top does nothing", {"full Full", "full Full"}, "Play Full", "Full", 1, -1, 1},
      {"full-screen for an open window lower down closes those above it and shows it again",
       {"full Full", "modal A", "modal B", "full Full"},
       "Play Full",
       "Full",
       3,
       1,
       2},
      {"the play screen asked again comes back over everything",
       {"full Full", "modal A", "full Play"},
       "Play",
       "Play",
       3},
      {"a window closed and opened again is the same one",
       {"modal A", "hideModal", "modal A"},
       "Play A",
       "Play A",
       1,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to the play screen alone, shown.
    while (Windows().OpenedWindows().size() > 1) Windows().HideWindow();
    // Cleared after the loop that closes leftover windows, as those closings raise hidden events
    // and may show Full again. The inits are left alone, because they are checked over all cases
    // together.
    PopupA::counts.shows = Full::counts.shows = 0;
    hiddenEvents = 0;
    for (const std::string& step : c.steps) Run(step);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(Visible(), c.visible);
    EXPECT_EQ(hiddenEvents, c.hiddenEvents);
    if (c.aShows >= 0) {
      EXPECT_EQ(PopupA::counts.shows, c.aShows);
    }
    if (c.fullShows >= 0) {
      EXPECT_EQ(Full::counts.shows, c.fullShows);
    }
  }
  // Each window was made once, whatever the number of openings.
  EXPECT_EQ(PopupA::counts.inits, 1);
  EXPECT_EQ(Full::counts.inits, 1);
  EXPECT_EQ(engine::FindObjectsOfType<TestView<1>>(true).size(), 1u);
}

TEST_F(WindowsControllerTest, RefusalsAndBadTemplatesAreLoggedAndLeaveNothingBehind) {
  // The refused hide says so.
  Run("hide");
  EXPECT_TRUE(log.Contains("Try To Close GameScreenWindow!", platform::log::Level::Info));
  // A second template of one view class: logged, the first is used.
  EXPECT_TRUE(log.Contains("Windows container already has view with type : (anonymous namespace)::TestView<1>",
                           platform::log::Level::Error));
  // Logged while the scene started; a listed name without a template must not stop the other
  // windows from working, as the opening of A below shows.
  EXPECT_TRUE(log.Contains("NoSuchTemplate", platform::log::Level::Error));
  Run("modal A");
  ASSERT_NE(engine::FindObjectOfType<TestView<1>>(true), nullptr);
  // Both templates carry the same view class, so the object's name is what tells which of them was
  // used.
  EXPECT_EQ(engine::FindObjectOfType<TestView<1>>(true)->GetName(), "TestPopupA");
  // A view class without a template: logged at every request, the controller is not kept.
  log.Clear();
  Run("modal NoTemplate");
  Run("full NoTemplate");
  EXPECT_EQ(Windows().Find<NoTemplate>(), nullptr);
  // One error for the modal request and one for the full-screen request. The log was cleared just
  // before, so the template errors from the scene's start do not add to this count.
  EXPECT_EQ(log.Count(platform::log::Level::Error), 2);
  EXPECT_TRUE(log.Contains("Windows container does not contain view with type : ", platform::log::Level::Error));
}

TEST_F(WindowsControllerTest, NewViewsStartHiddenUnderTheirRootFillingIt) {
  // Opening and closing once makes the view exist while hidden, so its placement can be read
  // without it being on top.
  Run("modal A");
  Run("hideModal");
  TestView<1>* view = engine::FindObjectOfType<TestView<1>>(true);
  ASSERT_NE(view, nullptr);
  // ActiveSelf looks at the view's own flag, so a merely inactive parent would not satisfy this.
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  EXPECT_EQ(view->GetTransform().Parent(), &uitest::UiWorld::At("Canvas/Views")->GetTransform());
  auto* rect = platform::widgets::AsRect(view->GetTransform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->SizeDelta(), glm::vec2(0.0f));
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(0.0f));
  // A shown view is drawn above its siblings.
  Run("modal A");
  // The last child of the parent is drawn last, on top of the others, so its index must be the
  // number of children minus one.
  EXPECT_EQ(view->GetTransform().GetSiblingIndex(),
            static_cast<int>(view->GetTransform().Parent()->Children().size()) - 1);
}

}  // namespace

namespace {

TEST_F(WindowsControllerTest, EveryHiddenWindowIsAChanceForTheAutomaticInterstitial) {
  auto& activator = u.w.SceneContext("Game")->GetContainer().Resolve<game::services::InterstitialActivator>();
  u.Get<game::gameplay::DataController>().PlayerData().economyData.levelupNumber = 2;
  // One second more than the interval, so that the activator's count is past it when the popup
  // closes.
  u.Frames(activator.RemoteInterval() + 1.0);
  Run("modal A");
  // Opening a popup over the play screen hides nothing, so the count must still be running here.
  // Without this check the last expectation could pass on a count that had not got that far.
  ASSERT_GT(activator.CurrentTime(), static_cast<float>(activator.RemoteInterval()));
  Run("hideModal");
  // No frame runs between the hide and this check, so a value below 1 can only come from a restart
  // made during the hide itself.
  EXPECT_LT(activator.CurrentTime(), 1.0f) << "the hide asked for an interstitial and restarted the count";
}

}  // namespace
