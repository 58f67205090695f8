// morvell-builder: the desktop game, or with --headless the same game without window or sound.
#include <cstdio>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  platform::log::Info("morvell-builder starting");
  return 0;
}
