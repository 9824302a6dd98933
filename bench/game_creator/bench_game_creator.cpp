// A saved design's icon: BM_CreatorIcon draws a design with the screenshot camera into the icon
// texture, reads it back and encodes it as PNG and Base64, as saving a design does; the codec
// alone after the read-back and the decode the creator's grid does per saved design. Compare
// with BM_ProfileSaveLoad in the same run: saving a design must not feel slower for its icon.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/templates/CreatorTemplates.h"
#include "bench/game_profile/ProfileSaveLoad.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/modes/creator/BaseCookieModel.h"
#include "game/modes/creator/CookieIconCodec.h"
#include "game/modes/creator/CreateController.h"

namespace {

using hc::modes::creator::CookieIconCodec;

// A cookie-like icon: a round honey disc with a darker figure on a transparent ground.
std::vector<std::uint8_t> IconPixels(int side) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(side) * side * 4, 0);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const int dx = x - side / 2, dy = y - side / 2;
      if (dx * dx + dy * dy > side * side / 5) continue;
      std::uint8_t* p = &px[static_cast<std::size_t>(y * side + x) * 4];
      const bool figure = dx * dx + dy * dy < side * side / 20;
      p[0] = figure ? 170 : 236, p[1] = figure ? 110 : 182, p[2] = figure ? 50 : 96, p[3] = 255;
    }
  return px;
}

void BM_CreatorIconEncode(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const auto pixels = IconPixels(side);
  for (auto _ : state) benchmark::DoNotOptimize(CookieIconCodec::Encode(side, side, pixels));
}
BENCHMARK(BM_CreatorIconEncode)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_CreatorIconDecode(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const auto text = CookieIconCodec::Encode(side, side, IconPixels(side)).value_or("");
  for (auto _ : state) benchmark::DoNotOptimize(CookieIconCodec::DecodePixels(text));
}
BENCHMARK(BM_CreatorIconDecode)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

struct HiddenContext {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  HiddenContext() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    if (context) hc::engine::GlContext::MarkCreated();
  }
  ~HiddenContext() {
    if (context) {
      hc::engine::GlContext::MarkDestroyed();
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// The scene's screenshot camera over a heart of strawberry on a rose plate, the icon the size the
// game saves.
void BM_CreatorIcon(benchmark::State& state) {
  using namespace hc::engine;
  using namespace hc::modes::creator;
  Log::SetEcho(false);
  HiddenContext gl;
  if (!gl.context) {
    state.SkipWithError("no display for a GL context: run under xvfb-run");
    return;
  }
  {
    Engine engine;
    RenderSystem& render = engine.AddSystem<RenderSystem>(false);
    render.SetWindowSize(540, 960);
    auto config = Resources::Load<CreateCookiePartConfig>(CreateCookiePartConfig::kResource);
    if (!config || hc::app::RegisterCreatorTemplates() == 0) {
      state.SkipWithError("no creator content: run from the repository or set HONEYCOMB_CONTENT_DIR");
      return;
    }
    GameObject::Create("Sun").AddComponent<Light>();
    GameObject& content = GameObject::Create("CreateContent");
    GameObject& shot = GameObject::Create("ScreenshotCamera");
    shot.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    shot.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Camera& camera = shot.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 2.62f;
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 20.0f;
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    shot.SetActive(false);
    auto& create = GameObject::Create("Controllers").AddComponent<CreateController>();
    create._content = &content.GetTransform();
    create._cameraScreenshot.Reset(&camera);
    create._cameraScreenshotTransform.Reset(&shot);
    create.Init(*config);
    create.CreateBase(hc::profile::TypeBaseCookieEnum::Base5);
    create.CreateCenterBack(hc::profile::TypeCenterBackCookieEnum::CenterBack3);
    create.CreateMainBack(hc::profile::TypeMainBackCookieEnum::MainBack4);
    create.CurrentModel()->ShowParts(true, true);
    engine.RunFrames(1);  // uploads meshes, textures and shaders outside the timing
    const int side = create._iconSize;
    std::size_t bytes = 0;
    for (auto _ : state) {
      const auto text = CookieIconCodec::EncodeTopDown(side, side, create.RenderIconPixels());
      bytes = text ? text->size() : 0;
      benchmark::DoNotOptimize(bytes);
    }
    if (bytes == 0) state.SkipWithError("the icon did not encode");
    state.counters["icon_text_bytes"] = static_cast<double>(bytes);
    state.counters["icon_side"] = side;
  }
}
BENCHMARK(BM_CreatorIcon)->Unit(benchmark::kMicrosecond);

using hc::bench::BM_ProfileSaveLoad;
BENCHMARK(BM_ProfileSaveLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
