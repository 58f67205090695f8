/*
 * Checks object pools that are bound in a container, filled when their context starts, and asked
 * to Spawn and Despawn items. Spawning activates an item and then reinitializes it with the spawn
 * arguments; despawning runs its cleanup and then deactivates it. The fixture binds a Journal,
 * starts the context with the bindings of the test and resolves pools from it. Items return to a
 * free list, so many checks compare addresses and counts to see reuse instead of new creation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/Factory.h"
#include "platform/di/MemoryPool.h"

namespace di = platform::di;
using platform::log::Level;
using platform::log::LogCapture;

namespace {

struct Journal {
  std::vector<std::string> lines;
};

// A pooled item with a constructor dependency and an injection method.
struct FlyMoney : di::IInjectable {
  using Deps = di::Deps<Journal&>;
  // Writes one line per constructed item, so the journal shows how many the pool has made.
  explicit FlyMoney(Journal& j) : journal(j) { journal.lines.push_back("created"); }
  void InjectDependencies(di::Injector& in) override { in.Invoke(*this, &FlyMoney::Construct); }
  // Sets the flag to show that injection ran; the journal was already stored by the constructor.
  void Construct(Journal&) { injected = true; }
  void Reinitialize() { journal.lines.push_back("Reinitialize()"); }
  void OnDespawned() { journal.lines.push_back("OnDespawned"); }
  Journal& journal;
  bool injected = false;
};

// The engine's component pools override the activation hooks (SetActive); this one records them.
struct FlyMoneyMemoryPool : di::MemoryPool<FlyMoney> {
  void Activate(FlyMoney& item) override { item.journal.lines.push_back("Activate"); }
  void Deactivate(FlyMoney& item) override { item.journal.lines.push_back("Deactivate"); }
};

// The two overloads serve two pool types; the argument types of the pool decide which one a spawn
// reaches.
struct ClickEffectView {
  double amount = 0;
  std::string text;
  void Reinitialize(double moneyAmount) { amount = moneyAmount; }
  void Reinitialize(double moneyAmount, const std::string& label) {
    amount = moneyAmount;
    text = label;
  }
};
using OneArgPool = di::MemoryPool<ClickEffectView, double>;
using TwoArgPool = di::MemoryPool<ClickEffectView, double, const std::string&>;

// A pool whose spawn takes a clip and overrides both item steps, as the audio pool does.
struct Clip {
  std::string name;
};
struct SoundSourceContainer {
  const Clip* clip = nullptr;
  float volume = 1;
};
struct SoundPool : di::MemoryPool<SoundSourceContainer, const Clip&> {
  // The item comes last, after the spawn arguments. Only the address of the clip is stored, so the
  // clip must outlive its use by the item.
  void Reinitialize(const Clip& clip, SoundSourceContainer& item) override { item.clip = &clip; }
  // Restores the values of a new item, so the next spawn does not inherit the clip or volume of
  // the last use.
  void OnDespawned(SoundSourceContainer& item) override {
    item.clip = nullptr;
    item.volume = 1;
  }
};

// Items made by a pluggable factory that the pool does not own (scene objects for the engine).
struct ExternalPool : di::MemoryPool<SoundSourceContainer> {
  // Must be set before the first item is made, because CreateItem dereferences it. The test binds
  // this pool with size 0, so the context start creates nothing.
  std::vector<std::unique_ptr<SoundSourceContainer>>* store = nullptr;
  // Returns a reference to an item the store owns. It stays valid when the vector grows, because
  // only the unique_ptrs move, not the objects.
  SoundSourceContainer& CreateItem() override {
    store->push_back(std::make_unique<SoundSourceContainer>());
    store->back()->volume = 0.5f;
    return *store->back();
  }
};

class FnInstaller : public di::Installer {
 public:
  explicit FnInstaller(std::function<void(di::Container&)> fn) : fn_(std::move(fn)) {}
  void InstallBindings(di::Container& c) override { fn_(c); }

 private:
  std::function<void(di::Container&)> fn_;
};

class MemoryPoolTest : public ::testing::Test {
 protected:
  // Binds the journal ahead of the bindings of the test, then starts the context, which fills the
  // pools. The install function is captured by value, so the installer holds its own copy.
  void Start(std::function<void(di::Container&)> install) {
    context.AddInstaller(std::make_unique<FnInstaller>([this, install](di::Container& c) {
      c.Bind<Journal>().FromInstance(journal);
      install(c);
    }));
    context.Start();
  }
  template <class T>
  T& Get() {
    return context.GetContainer().Resolve<T>();
  }
  // Declared before context and so destroyed after it; items that refer to the journal never
  // outlive it.
  Journal journal;
  di::Context context{"Ui"};
};

}  // namespace

TEST_F(MemoryPoolTest, FillsItsInitialSizeAtContextStartWithInjectedItems) {
  Start([](di::Container& c) { c.BindMemoryPool<FlyMoneyMemoryPool>(3); });
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"created", "created", "created"}));
  auto& pool = Get<FlyMoneyMemoryPool>();
  EXPECT_EQ(pool.NumTotal(), 3u);
  EXPECT_EQ(pool.NumInactive(), 3u);
  // Items made in advance went through injection too, not just construction.
  EXPECT_TRUE(pool.Spawn().injected);
}

TEST_F(MemoryPoolTest, GrowsOnDemandNeverShrinksAndReusesFreeItems) {
  Start([](di::Container& c) { c.BindMemoryPool<FlyMoneyMemoryPool>(2); });
  auto& pool = Get<FlyMoneyMemoryPool>();
  FlyMoney& a = pool.Spawn();
  FlyMoney& b = pool.Spawn();
  FlyMoney& c = pool.Spawn();  // none free: a third is made
  EXPECT_EQ(pool.NumTotal(), 3u);
  EXPECT_EQ(pool.NumActive(), 3u);
  pool.Despawn(a);
  pool.Despawn(b);
  pool.Despawn(c);
  EXPECT_EQ(pool.NumTotal(), 3u);
  EXPECT_EQ(pool.NumInactive(), 3u);
  // The items went back as a, b, c, so c is on top of the free list.
  EXPECT_EQ(&pool.Spawn(), &c);  // most recently returned first
  EXPECT_EQ(pool.NumTotal(), 3u);
}

TEST_F(MemoryPoolTest, SpawnAndDespawnRunTheHooksInOrder) {
  Start([](di::Container& c) { c.BindMemoryPool<FlyMoneyMemoryPool>(1); });
  // Removes the "created" line from the initial fill, leaving just the hooks.
  journal.lines.clear();
  auto& pool = Get<FlyMoneyMemoryPool>();
  FlyMoney& item = pool.Spawn();
  pool.Despawn(item);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Activate", "Reinitialize()", "OnDespawned", "Deactivate"}));
}

TEST_F(MemoryPoolTest, SpawnArgumentsReachReinitialize) {
  Start([](di::Container& c) {
    c.BindMemoryPool<OneArgPool>(1);
    // Starts with no items, so the first Spawn has to create one before it can reinitialize it.
    c.BindMemoryPool<TwoArgPool>(0);
    c.BindMemoryPool<SoundPool>(2);
  });
  EXPECT_EQ(Get<OneArgPool>().Spawn(12.5).amount, 12.5);
  // The literal becomes a temporary string that lasts for the call; the view copies it into text.
  ClickEffectView& two = Get<TwoArgPool>().Spawn(3.0, "+3");
  EXPECT_EQ(two.amount, 3.0);
  EXPECT_EQ(two.text, "+3");

  auto& sounds = Get<SoundPool>();
  Clip coins{"coins"};
  SoundSourceContainer& source = sounds.Spawn(coins);
  EXPECT_EQ(source.clip, &coins);
  // Moves the volume away from its default, so the check after Despawn can tell a reset from an
  // untouched value.
  source.volume = 0.2f;
  sounds.Despawn(source);
  EXPECT_EQ(source.clip, nullptr);
  EXPECT_EQ(source.volume, 1.0f);
}

TEST_F(MemoryPoolTest, ADoubleDespawnIsLoggedAndChangesNothing) {
  Start([](di::Container& c) { c.BindMemoryPool<FlyMoneyMemoryPool>(2); });
  auto& pool = Get<FlyMoneyMemoryPool>();
  FlyMoney& item = pool.Spawn();
  pool.Despawn(item);
  journal.lines.clear();
  LogCapture log;
  pool.Despawn(item);
  // An item the pool never made. Its constructor writes "created", which is why the journal is
  // cleared once more.
  FlyMoney stranger(journal);
  journal.lines.clear();
  pool.Despawn(stranger);
  // One error for the repeated return and one for the foreign item.
  EXPECT_EQ(log.Count(Level::Error), 2);
  EXPECT_TRUE(log.Contains("FlyMoneyMemoryPool", Level::Error));
  EXPECT_TRUE(journal.lines.empty()) << "no hook ran";
  // The initial size was 2 and the item went back once; counting either rejected call would give
  // 3.
  EXPECT_EQ(pool.NumInactive(), 2u);
  // Both items are handed out once each, never twice.
  FlyMoney& first = pool.Spawn();
  FlyMoney& second = pool.Spawn();
  EXPECT_NE(&first, &second);
}

TEST_F(MemoryPoolTest, ItemCreationIsPluggable) {
  std::vector<std::unique_ptr<SoundSourceContainer>> scene;
  Start([&](di::Container& c) { c.BindMemoryPool<ExternalPool>(0); });
  auto& pool = Get<ExternalPool>();
  pool.store = &scene;
  // Creates two items on request, after the store has been set.
  pool.Prewarm(2);
  EXPECT_EQ(scene.size(), 2u);
  // A default item has volume 1, so 0.5 proves that it came from the overridden CreateItem.
  EXPECT_EQ(pool.Spawn().volume, 0.5f);
}

TEST_F(MemoryPoolTest, AFactoryCanBeServedByAPool) {
  struct ClickFactory : di::PooledFactory<OneArgPool> {
    using PooledFactory::PooledFactory;
  };
  Start([](di::Container& c) {
    // The pool is bound beside the factory, which draws its products from it.
    c.BindMemoryPool<OneArgPool>(1);
    c.Bind<ClickFactory>().AsSingle();
  });
  auto& factory = Get<ClickFactory>();
  // Create returns a reference rather than a unique_ptr: the pool keeps the view, and the caller
  // gives it back with Despawn.
  ClickEffectView& view = factory.Create(7.0);
  EXPECT_EQ(view.amount, 7.0);
  EXPECT_EQ(Get<OneArgPool>().NumActive(), 1u);
  factory.Despawn(view);
  // The pool holds this one view, now free again, so the next Create reuses it with the new
  // amount.
  EXPECT_EQ(&factory.Create(8.0), &view);
}
