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
  bool focused = true;
  bool paused = false;
};

class Application {
 public:
  // Ends the run after the current frame through the quit path (OnApplicationQuit, prefs saved).
  static void Quit();
  static bool IsQuitRequested();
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
