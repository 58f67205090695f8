#pragma once
// The generic-input tests' set-up: a world whose frames feed Input (a 1000 x 2000 screen), an input
// source ticked after each frame as its container would, and a listener that writes down what it hears.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common_modules/input/IInputListener.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace inputtest {

using namespace game::common_modules::input;
using Log = std::vector<std::string>;

inline std::string Vec(const char* what, glm::vec2 v) {
  char text[64];
  std::snprintf(text, sizeof text, "%s(%.3f,%.3f)", what, v.x, v.y);
  return text;
}

class Recorder : public IInputListener {
 public:
  Log log;
  void OnInputHold(glm::vec2 position) override { log.push_back(Vec("hold", position)); }
  void OnInputDrag(glm::vec2 offset) override { log.push_back(Vec("drag", offset)); }
  void OnInputFinished() override { log.push_back("end"); }
  // What was heard since the last call.
  Log Take() {
    Log out;
    out.swap(log);
    return out;
  }
};

class InputTest : public ::testing::Test {
 protected:
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  Recorder listener;

  InputTest() { input().SetScreenSize(1000, 2000); }
  platform::engine::Input& input() { return world.GetInput(); }
};

}  // namespace inputtest
