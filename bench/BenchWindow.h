#pragma once
// The desktop window of the render benchmarks: the default size, no vsync and no frame cap (a frame
// costs what it costs), attached to the benchmark's runtime. Without a display it does not open: the
// benchmark is skipped with the reason.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/render/DesktopWindow.h"

namespace benchsupport {

// The attached window, or null once the benchmark has been skipped.
inline std::unique_ptr<platform::render::DesktopWindow> OpenBenchWindow(benchmark::State& state,
                                                                        platform::engine::Runtime& runtime) {
  platform::render::WindowOptions options;
  options.vsync = false;
  options.capFrameRate = false;
  std::string error;
  auto window = platform::render::DesktopWindow::Open(options, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  window->Attach(runtime);
  return window;
}

}  // namespace benchsupport
