// Drawing the demo's honeycomb field into an offscreen 540 x 960 target. The counter
// "draw_calls" is the renderer's own count for one frame; the goal is a handful for 2,000 pieces.
#include <SDL.h>
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/scenes/RenderDemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace {
using namespace hc::engine;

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
    if (context) GlContext::MarkCreated();
  }
  ~HiddenContext() {
    if (context) {
      GlContext::MarkDestroyed();
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

void BM_DrawCookieField(benchmark::State& state) {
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
    hc::app::BuildHexField(static_cast<int>(state.range(0)));
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({55, -30, 0});
    sun.AddComponent<Light>();
    GameObject& camObject = GameObject::Create("Camera");
    // Far enough back that all the pieces are in view, so none is culled away.
    camObject.GetTransform().SetPosition({0, 15, -16});
    camObject.GetTransform().LookAt({0, 0, 0.6f});
    Camera& camera = camObject.AddComponent<Camera>();
    camera.targetTexture = std::make_shared<RenderTexture>(540, 960);
    // The baseline: every piece with its own material copy, so nothing can share a draw call.
    if (state.range(1) == 0)
      for (MeshRenderer* r : render.Renderers()) r->GetMaterial();
    engine.RunFrames(1);  // uploads meshes, textures and shaders outside the timing
    render.RenderCamera(camera);
    glFinish();
    int drawCalls = 0;
    for (auto _ : state) {
      render.OnDraw();
      glFinish();  // count the GPU's work, not just the submission
      drawCalls = render.LastFrameStats().drawCalls;
    }
    state.counters["draw_calls"] = drawCalls;
    state.counters["instances"] = render.LastFrameStats().instances;
  }
}
// Second argument: 1 batched (the renderer as shipped), 0 one material per piece (baseline).
BENCHMARK(BM_DrawCookieField)
    ->Args({2000, 1})
    ->Args({2000, 0})
    ->ArgNames({"", "batched"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
