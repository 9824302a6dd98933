/*
 * Static front for the one ApplicationInfo that the current Engine holds. Every call here ends in
 * Info(), so an Engine must exist first. The setters only store values; Quit likewise just raises
 * a flag, which the caller's stack survives, and IsQuitRequested reads it back.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace hc::engine {

ApplicationInfo& Application::Info() {
  return Engine::Current().App();
}
void Application::Quit() {
  Info().quitRequested = true;
}
void Application::Fail(int exitCode) {
  // Zero means that no failure has been recorded yet: Fail(3) followed by Fail(5) leaves 3.
  if (Info().exitCode == 0) Info().exitCode = exitCode;
  Quit();
}

int Application::ExitCode() {
  return Info().exitCode;
}

bool Application::IsQuitRequested() {
  return Info().quitRequested;
}
const std::string& Application::ProductName() {
  return Info().productName;
}
const std::string& Application::SystemLanguage() {
  return Info().systemLanguage;
}
float Application::Dpi() {
  return Info().dpi;
}
int Application::ScreenWidth() {
  return Info().screenWidth;
}
int Application::ScreenHeight() {
  return Info().screenHeight;
}
int Application::TargetFrameRate() {
  return Info().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  Info().targetFrameRate = fps;
}
void Application::SetNeverSleep(bool neverSleep) {
  Info().neverSleep = neverSleep;
}
bool Application::NeverSleep() {
  return Info().neverSleep;
}
bool Application::IsHeadless() {
  return Info().headless;
}
bool Application::IsDebugBuild() {
  return Info().debugBuild;
}
bool Application::IsFocused() {
  return Info().focused;
}

}  // namespace hc::engine
