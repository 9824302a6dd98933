#include "engine/platform/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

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

}  // namespace

SdlBackend::~SdlBackend() {
  CloseWindow();
}

bool SdlBackend::Init(const LaunchOptions& options, Engine& engine, std::string& error) {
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
  sdlStarted_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverChosen && (driver == "dummy" || driver == "offscreen" || driver == "evdev")) {
    error = kNoDisplayMessage;
    CloseWindow();
    return false;
  }
  // Pads are optional; their absence only costs vibration and buttons.
  controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllersStarted_) Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  ApplicationInfo& app = engine.App();
  window_ =
      SDL_CreateWindow(app.productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("honeycomb: cannot open the window: ") + SDL_GetError();
    CloseWindow();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("honeycomb: no OpenGL 3.3 core context: ") + SDL_GetError();
    CloseWindow();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  GlContext::MarkCreated();
  SDL_GL_SetSwapInterval(1);  // vsync where the driver offers it; the cap below covers the rest

  app.headless = false;
  float ddpi = 0.0f;
  if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) app.dpi = ddpi;

  RenderSystem* render = engine.GetSystem<RenderSystem>();
  if (!render) render = &engine.AddSystem<RenderSystem>(false);
  render->SetDesignSize(options.width, options.height);
  UpdateViewport(engine);

  screenshotPath_ = options.screenshot;
  InputScript::RegisterCommand("screenshot", [this](const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) return false;
    scriptScreenshot_ = args[0];
    return true;
  });
  lastCounter_ = frameStart_ = SDL_GetPerformanceCounter();
  return true;
}

void SdlBackend::UpdateViewport(Engine& engine) {
  if (!window_) return;
  int dw = 0, dh = 0;
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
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
      SDL_GetWindowSize(window_, &ww, &wh);
      SDL_GL_GetDrawableSize(window_, &dw, &dh);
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
      static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return std::clamp(seconds, 0.0, kMaxFrameSeconds);
}

void SdlBackend::Present(Engine& engine) {
  if (!window_) return;
  RenderSystem* render = engine.GetSystem<RenderSystem>();
  // Read before the swap, so the capture holds the UI drawn over the 3D pass.
  if (render && (!screenshotPath_.empty() || !scriptScreenshot_.empty())) {
    const PixelRect v = render->GameViewport();
    std::vector<std::uint8_t> frame = render->ReadGameViewport();
    if (!frame.empty()) {
      if (!scriptScreenshot_.empty()) {
        if (Texture::SavePng(scriptScreenshot_, v.width, v.height, frame))
          Log::Info("Screenshot written to " + scriptScreenshot_);
        scriptScreenshot_.clear();
      }
      if (!screenshotPath_.empty()) {
        lastFrame_ = std::move(frame);
        lastFrameWidth_ = v.width;
        lastFrameHeight_ = v.height;
      }
    }
  }
  SDL_GL_SwapWindow(window_);

  const bool neverSleep = Application::NeverSleep();
  if (neverSleep != screenSaverOff_) {
    if (neverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
    screenSaverOff_ = neverSleep;
  }

  const int fps = Application::TargetFrameRate();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (fps > 0) {
    const double budget = 1.0 / fps;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  frameStart_ = SDL_GetPerformanceCounter();
}

void SdlBackend::Shutdown(Engine& /*engine*/) {
  InputScript::UnregisterCommand("screenshot");
  if (!screenshotPath_.empty()) {
    if (lastFrame_.empty())
      Log::Error("No frame was drawn; no screenshot written to " + screenshotPath_);
    else if (Texture::SavePng(screenshotPath_, lastFrameWidth_, lastFrameHeight_, lastFrame_))
      Log::Info("Screenshot written to " + screenshotPath_);
  }
  if (screenSaverOff_) SDL_EnableScreenSaver();
  screenSaverOff_ = false;
  CloseWindow();
}

void SdlBackend::CloseWindow() {
  if (context_) {
    GlContext::MarkDestroyed();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllersStarted_ = false;
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  sdlStarted_ = false;
}

}  // namespace hc::engine
