/*
 * Runs an EngineEventsBroadcaster inside a context and checks that ticks and disposal reach its
 * listeners in the order they happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_modules/utils/EngineEventsBroadcaster.h"
#include "platform/di/Context.h"

namespace {

using game::common_modules::utils::EngineEventsBroadcaster;

TEST(EngineEventsBroadcaster, ReRaisesTheContextsCallbacksAndDisposesOnce) {
  // Outlives the context, because the listeners write to it until the context is gone.
  std::vector<std::string> seen;
  {
    platform::di::Context context("Quests");
    struct Bind : platform::di::Installer {
      void InstallBindings(platform::di::Container& c) override {
        c.BindInterfacesAndSelfTo<EngineEventsBroadcaster>().AsSingle();
      }
    } install;
    context.AddInstaller(install);
    context.Start();
    auto& broadcaster = context.GetContainer().Resolve<EngineEventsBroadcaster>();
    context.Tick();  // nobody listens yet: nothing happens
    broadcaster.OnTick.Add([&] { seen.push_back("tick"); });
    broadcaster.OnLateTick.Add([&] { seen.push_back("late"); });
    broadcaster.OnFixedTick.Add([&] { seen.push_back("fixed"); });
    broadcaster.OnDispose.Add([&] { seen.push_back("dispose"); });
    context.Tick();
    context.FixedTick();
    context.LateTick();
    // Disposed by hand before the context ends; a repeat during shutdown would show up as a second
    // "dispose" in the list.
    broadcaster.Dispose();
    context.End();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"tick", "fixed", "late", "dispose"}));
}

}  // namespace
