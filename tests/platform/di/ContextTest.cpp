/*
 * Follows a context from installers through start, frame calls and end, using probes that write
 * every call into a shared Journal. Comparing whole line lists checks the order of calls as well
 * as their presence. The FnInstaller helper turns a lambda into an installer, so each test states
 * its bindings in place. The Journal is declared before the contexts that use it, because probes
 * still write to it while they are destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/di/Context.h"

namespace di = platform::di;
using platform::log::Level;
using platform::log::LogCapture;

namespace {

struct Journal {
  std::vector<std::string> lines;
  // Compared with the full "name.Method" text; left empty, it matches no call, since each recorded
  // line holds at least the dot.
  std::string failIn;  // "<name>.<Method>" that throws
  // Records first and throws second, so a failing call still shows in the journal and the expected
  // lists need no gaps.
  void Add(const std::string& name, const std::string& what) {
    lines.push_back(name + "." + what);
    if (failIn == name + "." + what) throw std::runtime_error("boom in " + name + "." + what);
  }
};

// An object that records every call it gets. Named by N for readable journals.
template <char N>
struct Probe : di::IInitializable, di::ITickable, di::ILateTickable, di::IFixedTickable, di::IDisposable {
  using Deps = di::Deps<Journal&>;
  // Constructor and destructor lines bypass Add, so failIn cannot make them throw. An exception
  // leaving a destructor would end the process.
  explicit Probe(Journal& j) : journal(j) { journal.lines.push_back(Name() + ".ctor"); }
  ~Probe() override { journal.lines.push_back(Name() + ".dtor"); }
  // Builds a one-letter string, so Probe<'A'> writes lines such as "A.Tick".
  static std::string Name() { return std::string(1, N); }
  void Initialize() override { journal.Add(Name(), "Initialize"); }
  void Tick() override { journal.Add(Name(), "Tick"); }
  void LateTick() override { journal.Add(Name(), "LateTick"); }
  void FixedTick() override { journal.Add(Name(), "FixedTick"); }
  void Dispose() override { journal.Add(Name(), "Dispose"); }
  Journal& journal;
};

// A probe that needs another one, so creating it creates its dependency first.
struct NeedsLazy : Probe<'N'> {
  using Deps = di::Deps<Journal&, Probe<'L'>&>;
  // This Deps hides the one inherited from Probe. The second parameter is unnamed and unused: its
  // sole effect is that an L must exist before N is built.
  NeedsLazy(Journal& j, Probe<'L'>&) : Probe<'N'>(j) {}
};

// Stores the function and runs it when the context asks for the bindings, so whatever the lambda
// captures by reference must still exist then.
class FnInstaller : public di::Installer {
 public:
  explicit FnInstaller(std::function<void(di::Container&)> fn) : fn_(std::move(fn)) {}
  void InstallBindings(di::Container& c) override { fn_(c); }

 private:
  std::function<void(di::Container&)> fn_;
};

std::unique_ptr<di::Installer> Install(std::function<void(di::Container&)> fn) {
  return std::make_unique<FnInstaller>(std::move(fn));
}

// Drops lines that end in suffix and keeps the rest in order. The length test comes first because
// the unsigned subtraction would wrap for a shorter line. With ".ctor", "A.ctor" is compared from
// position 6 - 5 = 1 and dropped, while "A.Tick" stays.
std::vector<std::string> Without(const std::vector<std::string>& lines, const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.size() < suffix.size() || l.compare(l.size() - suffix.size(), suffix.size(), suffix) != 0) out.push_back(l);
  return out;
}

}  // namespace

TEST(Context, LifecycleOrderAcrossProjectAndSceneContexts) {
  Journal j;
  // Held by pointer so the test can destroy the project context at a chosen moment and still read
  // the journal.
  auto project = std::make_unique<di::Context>("Project");
  project->AddInstaller(Install([&](di::Container& c) {
    c.Bind<Journal>().FromInstance(j);
    c.Bind<Probe<'p'>>().AsSingle().NonLazy();           // plain: created, never called
    c.BindInterfacesAndSelfTo<Probe<'L'>>().AsSingle();  // lazy: created at Initialize, joins
    c.BindInterfacesAndSelfTo<Probe<'A'>>().AsSingle().NonLazy();
    c.BindInterfacesTo<Probe<'B'>>().AsSingle().NonLazy();
  }));
  project->Start();
  // Creation and initialization follow different orders. NonLazy objects are created first, as p,
  // A, B, and lazy L after them. Initialize then goes by declaration, which puts L ahead of A and
  // B; p is bound under its own class alone and gets no call.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.ctor", "A.ctor", "B.ctor", "L.ctor", "L.Initialize", "A.Initialize",
                                               "B.Initialize"}));
  j.lines.clear();

  di::Context game("Game", project.get());
  game.AddInstaller(Install([&](di::Container& c) {
    c.BindInterfacesAndSelfTo<Probe<'C'>>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<Probe<'D'>>().AsSingle().NonLazy();
  }));
  di::Context::StartHooks hooks;
  // Runs before the NonLazy objects exist, as the expected list shows with "inject scene" ahead of
  // "C.ctor".
  hooks.injectScene = [&](di::Context& c) {
    EXPECT_EQ(&c, &game);
    j.lines.push_back("inject scene");
  };
  // Falls between the last constructor and the first Initialize.
  hooks.objectsCreated = [&](di::Context&) { j.lines.push_back("created callbacks"); };
  game.Start(hooks);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"inject scene", "C.ctor", "D.ctor", "created callbacks", "C.Initialize",
                                               "D.Initialize"}));
  j.lines.clear();

  // One frame as the loop runs it: fixed steps, ticks (project, then scenes), late ticks.
  project->FixedTick();
  game.FixedTick();
  project->Tick();
  game.Tick();
  project->LateTick();
  game.LateTick();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"L.FixedTick", "A.FixedTick", "B.FixedTick", "C.FixedTick",
                                               "D.FixedTick", "L.Tick", "A.Tick", "B.Tick", "C.Tick", "D.Tick",
                                               "L.LateTick", "A.LateTick", "B.LateTick", "C.LateTick", "D.LateTick"}));
  j.lines.clear();

  // The scene ends on unload; the project context at exit. Dispose in reverse declaration order,
  // then the owned objects are destroyed in reverse creation order (L, lazy, was created last).
  game.End();
  // All Dispose calls finish before the first destructor, so an object may still use the others
  // while it is disposed.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"D.Dispose", "C.Dispose", "D.dtor", "C.dtor"}));
  j.lines.clear();
  game.Tick();  // an ended context calls nothing
  // Destroying the context without calling End runs the same shutdown.
  project.reset();
  EXPECT_EQ(j.lines,
            (std::vector<std::string>{"B.Dispose", "A.Dispose", "L.Dispose", "L.dtor", "B.dtor", "A.dtor", "p.dtor"}));
}

TEST(Context, LazyLifecycleObjectsAreCreatedWithTheirDependenciesInDeclarationOrder) {
  Journal j;
  di::Context c("Game");
  c.AddInstaller(Install([&](di::Container& c) {
    c.Bind<Journal>().FromInstance(j);
    // Neither binding is NonLazy, but both include the lifecycle interfaces, so Start has to
    // create them in order to call Initialize.
    c.BindInterfacesAndSelfTo<NeedsLazy>().AsSingle();
    c.BindInterfacesAndSelfTo<Probe<'L'>>().AsSingle();
  }));
  c.Start();
  // N is declared first, so it is created first, which creates L; Initialize keeps declaration order.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"L.ctor", "N.ctor", "N.Initialize", "L.Initialize"}));
}

TEST(Context, AThrowingLifecycleCallIsLoggedAndTheOthersStillRun) {
  // Each pass makes one method of A throw, with a new journal, log capture and context.
  for (std::string method : {"Initialize", "Tick", "LateTick", "FixedTick", "Dispose"}) {
    SCOPED_TRACE(method);
    Journal j;
    j.failIn = "A." + method;
    // Declared outside the inner block, so it still captures the error from Dispose, which runs
    // when the context is destroyed at the end of that block.
    LogCapture log;
    {
      di::Context c("Game");
      c.AddInstaller(Install([&](di::Container& c) {
        c.Bind<Journal>().FromInstance(j);
        c.BindInterfacesAndSelfTo<Probe<'A'>>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<Probe<'B'>>().AsSingle().NonLazy();
      }));
      c.Start();
      c.FixedTick();
      c.Tick();
      c.LateTick();
      // A second Tick shows that an object that threw is called again in the next frame.
      c.Tick();
    }
    auto calls = Without(Without(j.lines, ".ctor"), ".dtor");
    // Both objects got every call, B included after A failed; Dispose in reverse order.
    std::vector<std::string> expected{"A.Initialize", "B.Initialize", "A.FixedTick", "B.FixedTick",
                                      "A.Tick",       "B.Tick",       "A.LateTick",  "B.LateTick",
                                      "A.Tick",       "B.Tick",       "B.Dispose",   "A.Dispose"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(log.Contains("boom in A." + method, Level::Error));
    // The log names the method and the class. The template argument appears as a character code,
    // and 65 is 'A'.
    EXPECT_TRUE(log.Contains(method + " of (anonymous namespace)::Probe<(char)65>", Level::Error));
    EXPECT_TRUE(log.Contains("\"Game\"", Level::Error));
  }
}

TEST(Context, InstallersRunInOrderAndMayResolveEarlierBindings) {
  struct DataContainer {
    std::vector<std::string> registered;
  };
  di::Context c("Project");
  c.AddInstaller(Install([](di::Container& c) { c.Bind<DataContainer>().AsSingle(); }));
  // Resolves while bindings are still being made. This works because the installer before it has
  // already run, and the single keeps both names in one object.
  c.AddInstaller(Install([](di::Container& c) { c.Resolve<DataContainer>().registered.push_back("UserInventory"); }));
  c.AddInstaller(Install([](di::Container& c) { c.Resolve<DataContainer>().registered.push_back("AnalyticsData"); }));
  c.Start();
  EXPECT_EQ(c.GetContainer().Resolve<DataContainer>().registered,
            (std::vector<std::string>{"UserInventory", "AnalyticsData"}));
  // After start the bindings are closed.
  EXPECT_THROW(c.GetContainer().Bind<Journal>(), di::Error);
}

TEST(Context, AMissingBindingFailsTheStartWithTypeAndContextAndCleansUp) {
  Journal j;
  di::Context project("Project");
  project.Start();
  di::Context ui("Ui", &project);
  ui.AddInstaller(Install([&](di::Container& c) {
    c.Bind<Journal>().FromInstance(j);
    c.Bind<Probe<'A'>>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<NeedsLazy>().AsSingle().NonLazy();  // its Probe<'L'> is not bound
  }));
  // Caught by hand instead of with EXPECT_THROW, because the text of the error is examined. FAIL
  // covers the case where Start returns normally.
  try {
    ui.Start();
    FAIL() << "expected a configuration error";
  } catch (const di::Error& e) {
    const std::string text = e.what();
    // Character code 76 is 'L', the dependency that has no binding.
    EXPECT_NE(text.find("Probe<(char)76>"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Ui\""), std::string::npos) << text;
    EXPECT_NE(text.find("NeedsLazy"), std::string::npos) << text;
  }
  ui.End();
  // A was created before the failure and is destroyed by End. N left no line at all, since its
  // dependency failed before its constructor could run.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"A.ctor", "A.dtor"}));
}

TEST(Context, ParentsStartFirstAndEndTheirChildren) {
  Journal j;
  di::Context project("Project");
  project.AddInstaller(Install([&](di::Container& c) { c.Bind<Journal>().FromInstance(j); }));
  di::Context game("Game", &project);
  game.AddInstaller(Install([&](di::Container& c) { c.BindInterfacesAndSelfTo<Probe<'G'>>().AsSingle().NonLazy(); }));
  di::Context ui("Ui", &game);
  ui.AddInstaller(Install([&](di::Container& c) { c.BindInterfacesAndSelfTo<Probe<'U'>>().AsSingle().NonLazy(); }));

  // Starting before the parent throws and leaves the state at Created, so the same context can
  // start normally further down.
  EXPECT_THROW(game.Start(), di::Error);
  EXPECT_EQ(game.GetState(), di::Context::State::Created);
  project.Start();
  game.Start();
  ui.Start();  // the Journal comes from the project, two levels up
  j.lines.clear();
  // Ending the project alone ends the whole chain, deepest first: Ui is a child of Game and goes
  // before it.
  project.End();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"U.Dispose", "U.dtor", "G.Dispose", "G.dtor"}));
  EXPECT_EQ(ui.GetState(), di::Context::State::Ended);
  EXPECT_EQ(game.GetState(), di::Context::State::Ended);
}
