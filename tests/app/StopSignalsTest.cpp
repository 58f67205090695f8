// Ctrl-C and SIGTERM: the first is noted for the loop, the next takes the system's default (the process
// ends at once), and the handlers that were there before come back afterwards.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "app/StopSignals.h"

namespace {

extern "C" void EarlierHandler(int) {}

TEST(StopSignals, TheFirstSignalIsNotedAndTheSecondWouldEndTheProcess) {
  for (const int signal : {SIGINT, SIGTERM}) {
    const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
    struct sigaction earlier {};
    earlier.sa_handler = EarlierHandler;
    sigemptyset(&earlier.sa_mask);
    sigaction(signal, &earlier, nullptr);
    {
      app::StopSignals signals;
      EXPECT_FALSE(signals.Requested());
      std::raise(signal);
      EXPECT_TRUE(signals.Requested()) << name;
      EXPECT_EQ(signals.Name(), name);
      struct sigaction now {};
      sigaction(signal, nullptr, &now);
      EXPECT_EQ(now.sa_handler, SIG_DFL) << name << ": a second signal takes the default action";
    }
    struct sigaction restored {};
    sigaction(signal, nullptr, &restored);
    EXPECT_EQ(restored.sa_handler, EarlierHandler) << name;
    signal == SIGINT ? std::signal(SIGINT, SIG_DFL) : std::signal(SIGTERM, SIG_DFL);
  }
}

}  // namespace
