#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, letterboxed to the game's portrait
// shape, capped at Application::TargetFrameRate(). Minimising pauses the application, losing
// focus reports it, closing the window quits through the quit path.
//
// Implements: window and context, resize and letterbox, focus and pause events, input forwarding,
// real frame time, frame cap, screen saver, dpi, screenshots (--screenshot and the script's
// "screenshot FILE").
//
// In the browser it is the page's canvas: a WebGL 2 (OpenGL ES 3.0) context, no frame cap (the
// page's animation frames pace it), the rest as on the desktop.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/PlatformBackend.h"

struct SDL_Window;

namespace hc::engine {

class SdlBackend : public PlatformBackend {
 public:
  static constexpr const char* kNoDisplayMessage = "no display: run with --headless, or under xvfb-run";

  SdlBackend() = default;
  ~SdlBackend() override;
  bool Init(const LaunchOptions& options, Engine& engine, std::string& error) override;
  void PumpEvents(Engine& engine) override;
  double NextFrameDelta() override;
  void Present(Engine& engine) override;
  void Shutdown(Engine& engine) override;

 private:
  void UpdateViewport(Engine& engine);
  void CloseWindow();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _sdlStarted = false;
  bool _controllersStarted = false;
  bool _screenSaverOff = false;
  std::string _screenshotPath;
  std::string _scriptScreenshot;  // asked for by the input script, taken after the next frame
  std::vector<std::uint8_t> _lastFrame;
  int _lastFrameWidth = 0, _lastFrameHeight = 0;
  std::uint64_t _lastCounter = 0;
  std::uint64_t _frameStart = 0;
};

}  // namespace hc::engine
