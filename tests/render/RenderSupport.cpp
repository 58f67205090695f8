/*
 * Resolves where screenshots go and reads them back, turning file errors into test failures that
 * let the test run on, and opens the desktop window as the program's frontend.
 */
#include "RenderSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/DesktopWindow.h"

namespace rendertest {

std::filesystem::path ShotFolder(const std::filesystem::path& otherwise) {
  const char* folder = std::getenv("MORVELL_SHOTS");
  return folder ? std::filesystem::path(folder) : otherwise;
}

void KeepShot(const platform::render::Image& shot, const std::string& fileName) {
  const char* folder = std::getenv("MORVELL_SHOTS");
  if (!folder) return;
  std::string error;
  EXPECT_TRUE(platform::render::WritePng(shot, std::filesystem::path(folder) / fileName, &error)) << error;
}

platform::render::Image LoadShot(const std::filesystem::path& file) {
  auto shot = platform::render::LoadPng(file);
  EXPECT_TRUE(shot) << file;
  return shot ? *shot : platform::render::Image{};
}

app::FrontendFactory DesktopFrontend() {
  return [](const app::Options& o, std::string& error) {
    // Only the size is taken from the program's options; the other window options keep their
    // defaults. If no window opens, the caller gets a null frontend.
    platform::render::WindowOptions window;
    window.width = o.windowWidth;
    window.height = o.windowHeight;
    return std::unique_ptr<platform::render::IFrontend>(platform::render::DesktopWindow::Open(window, &error));
  };
}

}  // namespace rendertest
