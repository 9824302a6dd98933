#include "engine/platform/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace hc::engine {
namespace {

// A stall (a dragged window, a debugger) must not arrive as one giant frame.
constexpr double kMaxFrameSeconds = 0.25;

#ifdef __EMSCRIPTEN__
constexpr const char* kContextName = "WebGL 2 (OpenGL ES 3.0)";
#else
constexpr const char* kContextName = "OpenGL 3.3 core";
#endif

}  // namespace

SdlBackend::~SdlBackend() {
  CloseWindow();
}

bool SdlBackend::Init(const LaunchOptions& options, Engine& engine, std::string& error) {
#if defined(__GLIBC__)
  // Pictures, their decodes and the driver's copies come and go in blocks of hundreds of KB.
  // glibc raises its mmap threshold past each such block freed, so the next ones land in the
  // heap, where what is freed stays resident; a fixed threshold hands every big block back.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // Without a display server SDL may quietly fall back to a driver that shows nothing (offscreen,
  // dummy); a window nobody can see is a failure, so say so unless a driver was asked for.
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__linux__)
  if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = kNoDisplayMessage;
    return false;
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = kNoDisplayMessage;
    return false;
  }
  _sdlStarted = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverChosen && (driver == "dummy" || driver == "offscreen" || driver == "evdev")) {
    error = kNoDisplayMessage;
    CloseWindow();
    return false;
  }
  // Pads are optional; their absence only costs vibration and buttons.
  _controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!_controllersStarted) Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());

#ifdef __EMSCRIPTEN__
  // WebGL 2 is OpenGL ES 3.0; the shaders are written for both (engine/render/GlApi.h).
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  ApplicationInfo& app = engine.App();
  _window =
      SDL_CreateWindow(app.productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) {
    error = std::string("honeycomb: cannot open the window: ") + SDL_GetError();
    CloseWindow();
    return false;
  }
  _context = SDL_GL_CreateContext(_window);
  if (!_context) {
    error = std::string("honeycomb: no ") + kContextName + " context: " + SDL_GetError();
    CloseWindow();
    return false;
  }
  SDL_GL_MakeCurrent(_window, _context);
  GlContext::MarkCreated();
#ifndef __EMSCRIPTEN__
  SDL_GL_SetSwapInterval(1);  // vsync where the driver offers it; the cap below covers the rest
#endif

  app.headless = false;
  float ddpi = 0.0f;
  if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) app.dpi = ddpi;

  RenderSystem* render = engine.GetSystem<RenderSystem>();
  if (!render) render = &engine.AddSystem<RenderSystem>(false);
  render->SetDesignSize(options.width, options.height);
  UpdateViewport(engine);

  _screenshotPath = options.screenshot;
  InputScript::RegisterCommand("screenshot", [this](const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) return false;
    _scriptScreenshot = args[0];
    return true;
  });
  _lastCounter = _frameStart = SDL_GetPerformanceCounter();
  return true;
}

void SdlBackend::UpdateViewport(Engine& engine) {
  if (!_window) return;
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(_window, &dw, &dh);
  if (RenderSystem* render = engine.GetSystem<RenderSystem>()) render->SetWindowSize(dw, dh);
}

void SdlBackend::PumpEvents(Engine& engine) {
  RenderSystem* render = engine.GetSystem<RenderSystem>();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine.SendApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          engine.SendApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          engine.SendApplicationPause(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          engine.SendApplicationPause(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateViewport(engine);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          Application::Quit();
          break;
        default:
          break;
      }
    }
    if (auto* input = engine.GetSystem<InputSystem>(); input && render) {
      // Events speak window coordinates with the origin at the top left; the viewport is kept in
      // drawable pixels from the bottom left, which differ on high-dpi screens.
      int ww = 0, wh = 0, dw = 0, dh = 0;
      SDL_GetWindowSize(_window, &ww, &wh);
      SDL_GL_GetDrawableSize(_window, &dw, &dh);
      const double sx = dw > 0 ? static_cast<double>(ww) / dw : 1.0;
      const double sy = dh > 0 ? static_cast<double>(wh) / dh : 1.0;
      const PixelRect v = render->GameViewport();
      const int top = dh - (v.y + v.height);
      TranslateSdlEvent(event, *input, static_cast<int>(v.x * sx), static_cast<int>(top * sy),
                        static_cast<int>(v.width * sx), static_cast<int>(v.height * sy));
    }
  }
}

double SdlBackend::NextFrameDelta() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  return std::clamp(seconds, 0.0, kMaxFrameSeconds);
}

void SdlBackend::Present(Engine& engine) {
  if (!_window) return;
  RenderSystem* render = engine.GetSystem<RenderSystem>();
  // Read before the swap, so the capture holds the UI drawn over the 3D pass.
  if (render && (!_screenshotPath.empty() || !_scriptScreenshot.empty())) {
    const PixelRect v = render->GameViewport();
    std::vector<std::uint8_t> frame = render->ReadGameViewport();
    if (!frame.empty()) {
      if (!_scriptScreenshot.empty()) {
        if (Texture::SavePng(_scriptScreenshot, v.width, v.height, frame))
          Log::Info("Screenshot written to " + _scriptScreenshot);
        _scriptScreenshot.clear();
      }
      if (!_screenshotPath.empty()) {
        _lastFrame = std::move(frame);
        _lastFrameWidth = v.width;
        _lastFrameHeight = v.height;
      }
    }
  }
  SDL_GL_SwapWindow(_window);

  const bool neverSleep = Application::NeverSleep();
  if (neverSleep != _screenSaverOff) {
    if (neverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
    _screenSaverOff = neverSleep;
  }

#ifndef __EMSCRIPTEN__
  // In the browser requestAnimationFrame paces the frames, and a delay there would only spin.
  const int fps = Application::TargetFrameRate();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (fps > 0) {
    const double budget = 1.0 / fps;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - _frameStart) / freq;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
#endif
  _frameStart = SDL_GetPerformanceCounter();
}

void SdlBackend::Shutdown(Engine& /*engine*/) {
  InputScript::UnregisterCommand("screenshot");
  if (!_screenshotPath.empty()) {
    if (_lastFrame.empty())
      Log::Error("No frame was drawn; no screenshot written to " + _screenshotPath);
    else if (Texture::SavePng(_screenshotPath, _lastFrameWidth, _lastFrameHeight, _lastFrame))
      Log::Info("Screenshot written to " + _screenshotPath);
  }
  if (_screenSaverOff) SDL_EnableScreenSaver();
  _screenSaverOff = false;
  CloseWindow();
}

void SdlBackend::CloseWindow() {
  if (_context) {
    GlContext::MarkDestroyed();
    SDL_GL_DeleteContext(_context);
    _context = nullptr;
  }
  if (_window) {
    SDL_DestroyWindow(_window);
    _window = nullptr;
  }
  if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  _controllersStarted = false;
  if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  _sdlStarted = false;
}

}  // namespace hc::engine
