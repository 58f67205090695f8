/*
 * Checks that a factory derived from DiFactory injects objects from the container that resolved
 * the factory itself. The factory and the Wallet are bound in one context; an object the factory
 * makes and one handed to it must both end up pointing at that container's single Wallet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "common/core/DiFactory.h"
#include "platform/di/Context.h"

namespace {

namespace di = platform::di;

struct Wallet {};

// An object with an injection method, as a derived factory makes it.
class Panel : public di::IInjectable {
 public:
  void InjectDependencies(di::Injector& injector) override { injector.Invoke(*this, &Panel::Construct); }
  void Construct(Wallet& w) { wallet = &w; }
  Wallet* wallet = nullptr;
};

class PanelFactory : public game::common::DiFactory {
 public:
  std::unique_ptr<Panel> Create() { return CreateInternal<Panel>(); }
  void Fill(Panel& panel) { Inject(panel); }
};

class Installer : public di::Installer {
 public:
  void InstallBindings(di::Container& c) override {
    c.Bind<Wallet>().AsSingle();
    c.Bind<PanelFactory>().AsSingle();
  }
};

TEST(DiFactory, MadeAndExistingObjectsAreInjectedFromTheFactorysContainer) {
  di::Context context("Ui");
  context.AddInstaller(std::make_unique<Installer>());
  context.Start();
  PanelFactory& factory = context.GetContainer().Resolve<PanelFactory>();
  Wallet& wallet = context.GetContainer().Resolve<Wallet>();

  std::unique_ptr<Panel> made = factory.Create();
  EXPECT_EQ(made->wallet, &wallet);
  // This panel lives on the stack: the factory fills it through a reference and does not own it.
  Panel existing;
  factory.Fill(existing);
  EXPECT_EQ(existing.wallet, &wallet);
}

TEST(DiFactory, UsedBeforeInjectionIsAProgrammingError) {
  // Built by hand and not resolved, so it has no container to take a Wallet from.
  PanelFactory loose;
  EXPECT_THROW(loose.Create(), std::logic_error);
}

}  // namespace
