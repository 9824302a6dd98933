#pragma once
// Process-wide facts and requests: quit, frame rate, screen sleep, device language and dpi.
#include <string>

namespace hc::engine {

struct ApplicationInfo {
  std::string productName = "Honeycomb";
  std::string systemLanguage = "en";  // ISO 639-1 code of the device language
  float dpi = 160.0f;
  int screenWidth = 540;  // drawable size in pixels; the window backend keeps it current
  int screenHeight = 960;
  int targetFrameRate = 60;
  bool neverSleep = false;
  bool headless = true;
  bool debugBuild = false;
  bool quitRequested = false;
  int exitCode = 0;  // set by Fail: the run could not do what it was started for
  bool focused = true;
  bool paused = false;
};

class Application {
 public:
  // Ends the run after the current frame through the quit path (OnApplicationQuit, prefs saved).
  static void Quit();
  static bool IsQuitRequested();
  // Quit, and end the process with `exitCode` (not 0): a run that plays or tests by itself and
  // cannot go on must not look like success to whoever started it. The first code given stays.
  static void Fail(int exitCode);
  static int ExitCode();
  static const std::string& ProductName();
  static const std::string& SystemLanguage();
  static float Dpi();
  static int ScreenWidth();
  static int ScreenHeight();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void SetNeverSleep(bool neverSleep);
  static bool NeverSleep();
  static bool IsHeadless();
  static bool IsDebugBuild();
  static bool IsFocused();
  static ApplicationInfo& Info();
};

}  // namespace hc::engine
