/*
 * Checks a dependency injection container through small fixture types. Tests declare bindings on
 * one container or a parent chain, then resolve, inject or instantiate, and compare addresses,
 * counters and recorded lines with what the bindings promise. A fixture lists its constructor
 * parameters in a nested Deps; an IInjectable takes more through the Injector once it is
 * constructed. Failures pass through ErrorOf, which turns the thrown error into text to search.
 * The Counter totals are static, so a test that reads them sets them to zero first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DiErrors.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"

namespace di = platform::di;
using di::Container;

namespace {

// ---- fixtures ---------------------------------------------------------------------------------------
struct IService {
  virtual ~IService() = default;
  virtual std::string Who() const = 0;
};
struct ProjectService : IService {
  std::string Who() const override { return "project"; }
};
struct GameService : IService {
  std::string Who() const override { return "game"; }
};

struct NeedsService {
  using Deps = di::Deps<IService&>;
  // Keeps a reference to the service it was given, so service.Who() later reveals which container
  // supplied it.
  explicit NeedsService(IService& s) : service(s) {}
  IService& service;
};

struct INetwork {
  virtual ~INetwork() = default;
  virtual int Number() const = 0;
};
// Each N makes a distinct class, so one interface can have several bindings, and Number() tells
// which one an object came from.
template <int N>
struct Network : INetwork {
  int Number() const override { return N; }
};
struct Analytics {
  using Deps = di::Deps<std::vector<INetwork*>>;
  // The pointers are borrowed. Their order is kept as received, since a test compares it with the
  // binding order.
  explicit Analytics(std::vector<INetwork*> all) : networks(std::move(all)) {}
  std::vector<INetwork*> networks;
};

// The same kinds of dependency as parameters of an injection method.
struct NetworkPanel : di::IInjectable {
  // Passes the member function to the injector, which works out the arguments from the parameter
  // types of Construct.
  void InjectDependencies(di::Injector& in) override { in.Invoke(*this, &NetworkPanel::Construct); }
  // The pointer parameter makes the id "missing" optional: with no such binding, value arrives as
  // null and no error is raised.
  void Construct(const std::vector<INetwork*>& all, di::Id<"missing", INetwork*> missing, Container& c) {
    count = all.size();
    none = missing.value == nullptr;
    container = &c;
  }
  std::size_t count = 0;
  bool none = false;
  Container* container = nullptr;
};

struct Canvas {
  std::string name;
};
// Receives the same type three ways: without an id, by id in the constructor, and by id during
// injection. The entries in Deps follow the order of the constructor parameters, because both are
// Canvas& and only the position tells them apart.
struct CollectMoneyCommand : di::IInjectable {
  using Deps = di::Deps<Canvas&, di::Id<"UIRaycastLock", Canvas&>>;
  CollectMoneyCommand(Canvas& plain, Canvas& byCtorId) : plainCanvas(&plain), ctorLock(&byCtorId) {}
  // Runs after the constructor, so fieldLock is still null in the constructor body.
  void InjectDependencies(di::Injector& injector) override { fieldLock = &injector.Resolve<Canvas>("UIRaycastLock"); }
  Canvas* plainCanvas;
  Canvas* ctorLock;
  Canvas* fieldLock = nullptr;
};

struct IClaimCommand {
  virtual ~IClaimCommand() = default;
  virtual std::string Kind() const = 0;
};
struct ClaimAchievement : IClaimCommand {
  std::string Kind() const override { return "achievement"; }
};
struct ClaimDaily : IClaimCommand {
  std::string Kind() const override { return "daily"; }
};
struct AchievementItem {
  using Deps = di::Deps<IClaimCommand&>;
  explicit AchievementItem(IClaimCommand& c) : claim(c) {}
  IClaimCommand& claim;
};
// Takes the claim through an injection method where AchievementItem takes it in the constructor,
// so conditional bindings are tried on both paths.
struct DailyQuestItem : di::IInjectable {
  void InjectDependencies(di::Injector& in) override { in.Invoke(*this, &DailyQuestItem::Construct); }
  void Construct(IClaimCommand& c) { claim = &c; }
  IClaimCommand* claim = nullptr;
};

struct Counter {
  // Counts every Counter in the process, including those a test puts on the stack.
  static inline int created = 0;
  static inline int destroyed = 0;
  Counter() { ++created; }
  ~Counter() { ++destroyed; }
};
// Asks for one type twice in a single construction: equal pointers mean a shared object, different
// ones mean a new object per parameter.
struct TwoCounters {
  using Deps = di::Deps<Counter&, Counter&>;
  TwoCounters(Counter& x, Counter& y) : a(&x), b(&y) {}
  Counter* a;
  Counter* b;
};

struct FloorView {
  int floors = 0;
};
// Mixes references with plain values. The tests never bind std::string or int, so those two must
// come from explicit arguments.
struct FloorFactory {
  using Deps = di::Deps<FloorView&, std::string, int, Counter&>;
  FloorFactory(FloorView& t, std::string p, int n, Counter& c)
      : floorTemplate(&t), parent(std::move(p)), count(n), counter(&c) {}
  FloorView* floorTemplate;
  std::string parent;
  int count;
  Counter* counter;
};

// The pointer marks IService as optional and is null when nothing is bound, while the Container&
// receives the container that builds the object.
struct NeedsOptional {
  using Deps = di::Deps<IService*, Container&>;
  NeedsOptional(IService* s, Container& c) : service(s), container(&c) {}
  IService* service;
  Container* container;
};

// Declared ahead because CycleA names CycleB in its Deps and constructor; a reference to an
// incomplete type is enough there.
struct CycleB;
struct CycleA {
  using Deps = di::Deps<CycleB&>;
  explicit CycleA(CycleB&) {}
};
struct CycleB {
  using Deps = di::Deps<CycleA&>;
  explicit CycleB(CycleA&) {}
};

// Injection methods: base first, then the derived class's, in their declared order.
struct Journal {
  std::vector<std::string> lines;
};
struct BaseView : di::IInjectable {
  void InjectDependencies(di::Injector& in) override { in.Invoke(*this, &BaseView::Construct); }
  void Construct(Journal& j) {
    journal = &j;
    j.lines.push_back("BaseView::Construct");
  }
  Journal* journal = nullptr;
};
struct HudView : BaseView {
  // The base call must come first: it sets journal, which Late dereferences. The injector calls
  // just what is invoked here, so leaving the base out would also skip BaseView::Construct.
  void InjectDependencies(di::Injector& in) override {
    BaseView::InjectDependencies(in);
    in.Invoke(*this, &HudView::Inject);
    in.Invoke(*this, &HudView::Late);
  }
  // Accepts a null service and writes "none", which shows in the journal whether IService was
  // bound.
  void Inject(Journal& j, IService* s) { j.lines.push_back("HudView::Inject " + (s ? s->Who() : std::string("none"))); }
  void Late() { journal->lines.push_back("HudView::Late"); }
};

// An unregistered class with a constructor dependency and two injection methods, which also
// implements the lifecycle interface (and must not get its calls).
struct ViewFactory {
  using Deps = di::Deps<Journal&>;
  explicit ViewFactory(Journal& j) : journal(j) {}
  Journal& journal;
};
// Initialize is both an injection method and the IInitializable override, so a call from a context
// would show up as a second "Initialize" line.
struct WindowController : di::IInjectable, di::IInitializable {
  using Deps = di::Deps<Journal&>;
  explicit WindowController(Journal& j) : journal(j) { j.lines.push_back("ctor"); }
  void InjectDependencies(di::Injector& in) override {
    in.Invoke(*this, &WindowController::InjectViewFactory);
    in.Invoke(*this, &WindowController::Initialize);
  }
  void InjectViewFactory(ViewFactory& f) {
    factory = &f;
    journal.lines.push_back("InjectViewFactory");
  }
  void Initialize() override { journal.lines.push_back("Initialize"); }
  Journal& journal;
  ViewFactory* factory = nullptr;
};

using ditest::ErrorOf;

}  // namespace

// ---- resolution -------------------------------------------------------------------------------------
TEST(Container, ResolvesFromParentsAndTheNearestBindingWins) {
  // Three levels, each pointing at its parent: Ui looks in itself, then Game, then Project.
  Container project("Project");
  Container game("Game", &project);
  Container ui("Ui", &game);
  project.Bind<IService>().To<ProjectService>().AsSingle();
  project.Bind<NeedsService>().AsSingle();

  EXPECT_EQ(ui.Resolve<IService>().Who(), "project");
  // Equal addresses show that the single lives in Project and is shared, not built again for the
  // child that asked.
  EXPECT_EQ(&ui.Resolve<IService>(), &project.Resolve<IService>());
  // Built by the context that binds it, with that context's dependencies.
  game.Bind<IService>().To<GameService>().AsSingle();
  EXPECT_EQ(ui.Resolve<IService>().Who(), "game");
  // Ui and Game have no NeedsService binding, so the one in Project is used and built there.
  // Project cannot see the GameService of its child, hence "project".
  EXPECT_EQ(ui.Resolve<NeedsService>().service.Who(), "project");
  // With its own binding, Ui builds a second NeedsService and searches from Ui upwards, where
  // GameService is now the nearest IService.
  ui.Bind<NeedsService>().AsSingle();
  EXPECT_EQ(ui.Resolve<NeedsService>().service.Who(), "game");
}

TEST(Container, MissingBindingNamesTheTypeAndTheContext) {
  Container project("Project");
  Container ui("Ui", &project);
  ui.Bind<NeedsService>().AsSingle();

  // The search fails in both containers, and the message names each of them as well as the type.
  const std::string direct = ErrorOf([&] { ui.Resolve<IService>(); });
  EXPECT_NE(direct.find("IService"), std::string::npos) << direct;
  EXPECT_NE(direct.find("\"Ui\""), std::string::npos) << direct;
  EXPECT_NE(direct.find("\"Project\""), std::string::npos) << direct;

  // Here the missing type is one level down: NeedsService is bound, its IService is not. The text
  // must name both, joined by "needed by".
  const std::string nested = ErrorOf([&] { ui.Resolve<NeedsService>(); });
  EXPECT_NE(nested.find("IService"), std::string::npos) << nested;
  EXPECT_NE(nested.find("needed by"), std::string::npos) << nested;
  EXPECT_NE(nested.find("NeedsService"), std::string::npos) << nested;

  // TryResolve reports the same absence as null instead of throwing.
  EXPECT_EQ(ui.TryResolve<IService>(), nullptr);
}

TEST(Container, SeveralBindingsAreAnOrderedListAndAmbiguousForASingleResolve) {
  Container project("Project");
  Container game("Game", &project);
  project.Bind<INetwork>().To<Network<9>>().AsSingle();
  game.Bind<INetwork>().To<Network<3>>().AsSingle();
  game.Bind<INetwork>().To<Network<1>>().AsSingle();
  game.Bind<INetwork>().To<Network<2>>().AsSingle();
  game.Bind<Analytics>().AsSingle();

  std::vector<int> numbers;
  for (INetwork* n : game.Resolve<Analytics>().networks) numbers.push_back(n->Number());
  EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2, 9}));  // this context in binding order, then the parent
  // Both bindings are single, so the list made here and the one given to Analytics hold the same
  // objects.
  EXPECT_EQ(game.ResolveAll<INetwork>().front(), game.Resolve<Analytics>().networks.front());
  NetworkPanel panel;
  game.Inject(panel);
  // Three bindings in Game plus one in Project make 4.
  EXPECT_EQ(panel.count, 4u);
  EXPECT_TRUE(panel.none);
  EXPECT_EQ(panel.container, &game);

  // The error counts the 3 bindings of Game and not the fourth in Project, since a single resolve
  // stops at the nearest container that has one. Project has exactly one and resolves.
  const std::string error = ErrorOf([&] { game.Resolve<INetwork>(); });
  EXPECT_NE(error.find("3 bindings"), std::string::npos) << error;
  EXPECT_EQ(project.Resolve<INetwork>().Number(), 9);
  // Asking for a list with nothing bound gives an empty list, not an error.
  EXPECT_TRUE(Container("Empty").ResolveAll<INetwork>().empty());
}

TEST(Container, IdsTellBindingsOfOneTypeApart) {
  Container c("Ui");
  Canvas plain{"plain"}, lock{"lock"};
  c.Bind<Canvas>().FromInstance(plain);
  c.Bind<Canvas>().WithId("UIRaycastLock").FromInstance(lock);
  c.Bind<CollectMoneyCommand>().AsSingle();

  auto& command = c.Resolve<CollectMoneyCommand>();
  EXPECT_EQ(command.plainCanvas, &plain);
  EXPECT_EQ(command.ctorLock, &lock);
  // The id lookup inside InjectDependencies ends at the same object as the Id entry in Deps.
  EXPECT_EQ(command.fieldLock, &lock);
  EXPECT_EQ(&c.Resolve<Canvas>("UIRaycastLock"), &lock);
  // An unknown id does not fall back to the Canvas bound without an id.
  EXPECT_EQ(c.TryResolve<Canvas>("other"), nullptr);
  EXPECT_NE(ErrorOf([&] { c.Resolve<Canvas>("other"); }).find("with id \"other\""), std::string::npos);
}

TEST(Container, WhenInjectedIntoServesOnlyThatClass) {
  Container c("Quests");
  // Both bindings serve the same interface, yet they are not ambiguous, because each applies to
  // one consumer class.
  c.Bind<IClaimCommand>().To<ClaimAchievement>().AsSingle().WhenInjectedInto<AchievementItem>();
  c.Bind<IClaimCommand>().To<ClaimDaily>().AsSingle().WhenInjectedInto<DailyQuestItem>();
  c.Bind<AchievementItem>().AsTransient();

  EXPECT_EQ(c.Resolve<AchievementItem>().claim.Kind(), "achievement");
  // DailyQuestItem has no binding of its own. Instantiate builds it and still injects it as that
  // class, so the condition matches.
  EXPECT_EQ(c.Instantiate<DailyQuestItem>()->claim->Kind(), "daily");
  DailyQuestItem existing;
  c.Inject(existing);
  EXPECT_EQ(existing.claim->Kind(), "daily");
  // Nobody else sees either binding.
  EXPECT_EQ(c.TryResolve<IClaimCommand>(), nullptr);
  // Conditional bindings are left out of lists as well, not just out of single lookups.
  EXPECT_TRUE(c.ResolveAll<IClaimCommand>().empty());
}

TEST(Container, SingleIsSharedTransientIsNewPerConsumer) {
  struct Case {
    bool single;
    bool sameObject;
    int created;
  };
  // The two Counter parameters of one TwoCounters get 1 object from a single binding and 2 from a
  // transient one.
  for (Case k : {Case{true, true, 1}, Case{false, false, 2}}) {
    Counter::created = Counter::destroyed = 0;
    {
      // The container lives in its own block so that its destructor has run before destroyed is
      // read below.
      Container c("Game");
      if (k.single)
        c.Bind<Counter>().AsSingle();
      else
        c.Bind<Counter>().AsTransient();
      c.Bind<TwoCounters>().AsSingle();
      auto& two = c.Resolve<TwoCounters>();
      EXPECT_EQ(two.a == two.b, k.sameObject) << "single=" << k.single;
      EXPECT_EQ(Counter::created, k.created);
    }
    // TwoCounters holds raw pointers and deletes nothing, so in the transient case both
    // destructions come from the container.
    EXPECT_EQ(Counter::destroyed, k.created) << "the container owns what it builds";
  }
}

TEST(Container, DefaultScopeIsTransient) {
  Container c("Game");
  c.Bind<Counter>();
  // The container keeps both objects alive, so different addresses really mean two objects and not
  // reused memory.
  EXPECT_NE(&c.Resolve<Counter>(), &c.Resolve<Counter>());
}

TEST(Container, OneBindingUnderSeveralContractsIsOneObject) {
  struct IA {
    virtual ~IA() = default;
  };
  struct IB {
    virtual ~IB() = default;
    int b = 7;
  };
  struct Impl : IA, IB {};
  Container c("Ui");
  // One binding lists two contracts, so AsSingle covers both: whichever is asked for first creates
  // the Impl that the other returns.
  c.Bind<IA, IB>().To<Impl>().AsSingle();
  IA& a = c.Resolve<IA>();
  IB& b = c.Resolve<IB>();
  // The base pointers may differ in value, so both are cast back to Impl before they are compared.
  EXPECT_EQ(dynamic_cast<Impl*>(&a), dynamic_cast<Impl*>(&b));
  // IB is the second base and sits at an offset inside Impl. Reading 7 shows that the reference
  // points at that part and not at the start of the object.
  EXPECT_EQ(b.b, 7);  // the subobject pointer is adjusted
}

TEST(Container, InterfacesOnlyHidesTheClassItself) {
  struct IFoo {
    virtual ~IFoo() = default;
  };
  struct Quality : IFoo, di::IInitializable {
    using Interfaces = di::List<IFoo>;
    void Initialize() override {}
  };
  Container c("Project");
  c.BindInterfacesTo<Quality>().AsSingle();
  EXPECT_EQ(c.TryResolve<Quality>(), nullptr);
  // IInitializable resolves although the Interfaces list names just IFoo, and both contracts lead
  // to one Quality.
  EXPECT_EQ(dynamic_cast<Quality*>(&c.Resolve<IFoo>()), dynamic_cast<Quality*>(&c.Resolve<di::IInitializable>()));
}

TEST(Container, ExtraArgumentsComeBeforeTheContainerAndMustAllBeUsed) {
  Container c("Ui");
  FloorView floorTemplate{3};
  Counter bound;
  Counter given;
  c.Bind<Counter>().FromInstance(bound);
  // Arguments are matched by type: the pointer fills FloorView&, and std::ref passes given itself
  // where a plain argument would hand over a Counter value.
  c.Bind<FloorFactory>().AsSingle().WithArguments(&floorTemplate, std::string("floorParent"), 42, std::ref(given));
  auto& f = c.Resolve<FloorFactory>();
  EXPECT_EQ(f.floorTemplate, &floorTemplate);
  EXPECT_EQ(f.parent, "floorParent");
  EXPECT_EQ(f.count, 42);
  // Counter is also bound, so getting given rather than bound shows that arguments win over the
  // container.
  EXPECT_EQ(f.counter, &given);

  // Without the argument the reference comes from the container; a value has no other source.
  auto made = c.Instantiate<FloorFactory>(floorTemplate, std::string("p"), 1);
  // With no Counter argument this time, the bound one fills the reference.
  EXPECT_EQ(made->counter, &bound);
  EXPECT_NE(ErrorOf([&] {
              c.Instantiate<FloorFactory>(floorTemplate, std::string("p"));
            }).find("missing argument of type int"),
            std::string::npos);
  // An argument nobody takes (here: a long where an int is wanted) is an error, not silently dropped.
  EXPECT_NE(ErrorOf([&] { c.Instantiate<FloorFactory>(floorTemplate, std::string("p"), 1, 2L); }).find("not used"),
            std::string::npos);
  // A null pointer cannot fill a FloorView& parameter, so it is reported before the constructor
  // could receive an invalid reference.
  FloorView* none = nullptr;
  EXPECT_NE(ErrorOf([&] { c.Instantiate<FloorFactory>(none, std::string("p"), 1); }).find("null pointer"),
            std::string::npos);
}

TEST(Container, OptionalDependenciesAndTheContainerItself) {
  Container project("Project");
  Container scene("Game", &project);
  scene.Bind<NeedsOptional>().AsTransient();
  auto& without = scene.Resolve<NeedsOptional>();
  EXPECT_EQ(without.service, nullptr);
  EXPECT_EQ(without.container, &scene);
  EXPECT_EQ(&scene.Resolve<Container>(), &scene);
  // Bound after the first resolve. The second one sees it because the consumer is transient and
  // gets built anew; a single would have kept its null.
  project.Bind<IService>().To<ProjectService>().AsSingle();
  EXPECT_NE(scene.Resolve<NeedsOptional>().service, nullptr);
}

TEST(Container, CircularDependencyIsAnError) {
  Container c("Game");
  c.Bind<CycleA>().AsSingle();
  c.Bind<CycleB>().AsSingle();
  // Binding the pair raises no error; the loop shows when CycleA needs CycleB, which needs CycleA
  // again. The message spells out that chain.
  const std::string error = ErrorOf([&] { c.Resolve<CycleA>(); });
  EXPECT_NE(error.find("circular dependency"), std::string::npos) << error;
  EXPECT_NE(error.find("CycleA -> "), std::string::npos) << error;
}

TEST(Container, InstancesAreOwnedOnlyWhenHandedOver) {
  Counter::created = Counter::destroyed = 0;
  // Declared after the reset, so it counts as the first of the two created objects.
  Counter held;
  {
    Container c("Project");
    c.Bind<Counter>().FromInstance(held);
    c.Bind<Counter>().WithId("owned").FromInstance(std::make_unique<Counter>());
    EXPECT_EQ(&c.Resolve<Counter>(), &held);
    EXPECT_NE(&c.Resolve<Counter>("owned"), &held);
  }
  EXPECT_EQ(Counter::created, 2);
  // Just the object handed over as a unique_ptr died with the container; held is still alive at
  // this point.
  EXPECT_EQ(Counter::destroyed, 1);
}

TEST(Container, FromMethodRunsOncePerSingleAndPerTransientUse) {
  Container c("Project");
  int calls = 0;
  FloorView shared;
  c.Bind<Counter>()
      .FromMethod([&](Container&) {
        ++calls;
        return std::make_unique<Counter>();
      })
      .AsSingle();
  // The explicit return type matters: without it the lambda would return a copy of shared, and the
  // address check below would fail.
  c.Bind<FloorView>().FromMethod([&]() -> FloorView& {
    ++calls;
    return shared;
  });
  c.Resolve<Counter>();
  c.Resolve<Counter>();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(&c.Resolve<FloorView>(), &shared);
  c.Resolve<FloorView>();
  // One call came from the single Counter, then one for each of the two FloorView resolves: 1 + 2
  // = 3.
  EXPECT_EQ(calls, 3);
  // The null is not noticed at binding time, since the method first runs on resolve.
  c.Bind<IService>().FromMethod([]() -> IService* { return nullptr; });
  EXPECT_NE(ErrorOf([&] { c.Resolve<IService>(); }).find("returned null"), std::string::npos);
}

TEST(Container, AnAbstractBindingWithoutSourceIsReported) {
  Container c("Game");
  // The binding itself is accepted; the error comes on resolve, when an abstract class would have
  // to be created.
  c.Bind<IService>().AsSingle();
  EXPECT_NE(ErrorOf([&] { c.Resolve<IService>(); }).find("has no source"), std::string::npos);
}

// ---- injection into existing and unregistered objects -------------------------------------------------
TEST(Container, InjectRunsInjectionMethodsBaseFirst) {
  Container c("Ui");
  Journal journal;
  c.Bind<Journal>().FromInstance(journal);
  HudView view;
  c.Inject(view);
  // IService is not bound yet and its parameter is a pointer, so the second line ends in "none".
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"BaseView::Construct", "HudView::Inject none", "HudView::Late"}));

  // Through the interface, as the engine injects scene components: the dynamic class's methods run.
  journal.lines.clear();
  c.Bind<IService>().To<GameService>().AsSingle();
  HudView second;
  di::IInjectable& asInterface = second;
  c.Inject(asInterface);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"BaseView::Construct", "HudView::Inject game", "HudView::Late"}));
}

TEST(Container, InstantiateBuildsAnUnregisteredTypeWithoutLifecycle) {
  di::Context ui("Ui");
  Journal journal;
  // Carries the journal by pointer so the bindings can be made when the context runs the
  // installer, during Start.
  struct Install : di::Installer {
    Journal* journal;
    explicit Install(Journal* j) : journal(j) {}
    void InstallBindings(Container& c) override {
      c.Bind<Journal>().FromInstance(*journal);
      c.Bind<ViewFactory>().AsSingle();
    }
  };
  ui.AddInstaller(std::make_unique<Install>(&journal));
  ui.Start();
  auto controller = ui.GetContainer().Instantiate<WindowController>();
  // Creating the controller also creates the lazy ViewFactory, and the single is then shared with
  // later lookups.
  EXPECT_EQ(controller->factory, &ui.GetContainer().Resolve<ViewFactory>());
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"ctor", "InjectViewFactory", "Initialize"}));
  ui.Tick();
  ui.End();
  // The three lines come from construction and injection. A lifecycle call by the context would
  // have added a fourth.
  EXPECT_EQ(journal.lines.size(), 3u) << "the context never calls it";
}

TEST(Container, ResolveEveryBindingBuildsTheLazyOnesAndNamesTheFirstThatCannotBeBuilt) {
  Container project("Project");
  project.Bind<IService>().To<ProjectService>().AsSingle();
  project.Bind<NeedsService>().AsSingle();
  // Can be built although no INetwork is bound, because its vector dependency is simply empty.
  project.Bind<Analytics>().AsTransient();
  project.ResolveEveryBinding();
  // The objects made are the ones consumers get afterwards (the single, and a transient kept once).
  NeedsService& needs = project.Resolve<NeedsService>();
  EXPECT_EQ(&needs.service, &project.Resolve<IService>());

  Container game("Game", &project);
  game.Bind<Canvas>().AsSingle();
  game.Bind<INetwork>().AsSingle();  // abstract, no source: only creating it shows the fault
  // Canvas can be built, so the failure has to come from INetwork; the text must name that type
  // and the container.
  const std::string error = ErrorOf([&] { game.ResolveEveryBinding(); });
  EXPECT_NE(error.find("INetwork"), std::string::npos) << error;
  EXPECT_NE(error.find("\"Game\""), std::string::npos) << error;
}
