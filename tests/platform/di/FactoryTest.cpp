/*
 * Checks factories that are bound and resolved like any other object and whose Create builds a new
 * product on each call. Call arguments fill matching constructor parameters, and the remaining
 * dependencies come from the container that holds the factory binding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/di/Factory.h"

namespace di = platform::di;

namespace {

struct WindowsController {
  std::string name = "windows";
};

// A command built fresh for every use, with its controller injected.
struct ShowWindowCommand : di::IInjectable {
  void InjectDependencies(di::Injector& in) override { in.Invoke(*this, &ShowWindowCommand::Construct); }
  void Construct(WindowsController& c) { controller = &c; }
  WindowsController* controller = nullptr;
};
// A named class gives the factory its own type to bind and resolve; the inherited constructors let
// the container build it like the base.
struct ShowWindowCommandFactory : di::Factory<ShowWindowCommand> {
  using Factory::Factory;
};

struct IShopItem {
  std::string id;
};
// The first two parameters come from the Create call, the controller from the container.
struct ShopListElement {
  using Deps = di::Deps<IShopItem&, int, WindowsController&>;
  ShopListElement(IShopItem& i, int p, WindowsController& c) : item(&i), parent(p), controller(&c) {}
  IShopItem* item;
  int parent;
  WindowsController* controller;
};
using ShopListElementFactory = di::Factory<ShopListElement, IShopItem&, int>;

}  // namespace

TEST(Factory, CreateReturnsANewInjectedObjectEachTime) {
  di::Container ui("Ui");
  ui.Bind<WindowsController>().AsSingle();
  // AsSingle applies to the factory, not to what it creates.
  ui.Bind<ShowWindowCommandFactory>().AsSingle();
  auto& factory = ui.Resolve<ShowWindowCommandFactory>();
  std::unique_ptr<ShowWindowCommand> first = factory.Create();
  std::unique_ptr<ShowWindowCommand> second = factory.Create();
  // Both products are alive here, so different pointers mean separate objects.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->controller, &ui.Resolve<WindowsController>());
  EXPECT_EQ(second->controller, first->controller);
}

TEST(Factory, CreateArgumentsGoToTheConstructorBeforeTheContainer) {
  di::Container project("Project");
  di::Container ui("Ui", &project);
  project.Bind<WindowsController>().AsSingle();
  ui.Bind<ShopListElementFactory>().AsSingle();
  IShopItem item{"hat"};
  auto element = ui.Resolve<ShopListElementFactory>().Create(item, 4);
  // The same address shows that the item went through Create as a reference, without a copy.
  EXPECT_EQ(element->item, &item);
  EXPECT_EQ(element->parent, 4);
  EXPECT_EQ(element->controller, &project.Resolve<WindowsController>());
}

TEST(Factory, BuildsWithTheContainerItIsBoundIn) {
  di::Container project("Project");
  di::Container ui("Ui", &project);
  project.Bind<ShowWindowCommandFactory>().AsSingle();
  ui.Bind<WindowsController>().AsSingle();
  // The project's factory cannot see the scene's bindings.
  EXPECT_THROW(ui.Resolve<ShowWindowCommandFactory>().Create(), di::Error);
  // Now the nearest factory binding is in Ui, so its products see the controller bound there.
  ui.Bind<ShowWindowCommandFactory>().AsSingle();
  EXPECT_EQ(ui.Resolve<ShowWindowCommandFactory>().Create()->controller, &ui.Resolve<WindowsController>());
}
