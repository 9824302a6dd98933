// Drawing the demo's honeycomb field into an offscreen 540 x 960 target. The counter
// "draw_calls" is the renderer's own count for one frame; the goal is a handful for 2,000 pieces.
#include <SDL.h>
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <glm/common.hpp>

#include "app/scenes/RenderDemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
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

// The renderer's per-piece bookkeeping on the CPU, with no GL: the world matrix and world bounds
// every piece is asked for each frame, against the same figures rebuilt from scratch (the chain
// of local matrices and a scan of the mesh's vertices) as they were before being kept. The rebuilt
// side leaves out carrying the box into world space, so it flatters the old way.
template <bool kKept>
void RendererBookkeeping(benchmark::State& state) {
  Log::SetEcho(false);
  Engine engine;
  RenderSystem& render = engine.AddSystem<RenderSystem>(false);
  hc::app::BuildHexField(static_cast<int>(state.range(0)));
  const std::vector<MeshRenderer*> renderers(render.Renderers().begin(), render.Renderers().end());
  for (auto _ : state) {
    for (MeshRenderer* r : renderers) {
      if constexpr (kKept) {
        glm::mat4 m = r->GetTransform().LocalToWorldMatrix();
        Bounds b = r->WorldBounds();
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(b);
      } else {
        glm::mat4 m = r->GetTransform().LocalMatrix();
        for (const Transform* p = r->GetTransform().Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
        const std::vector<glm::vec3>& positions = r->GetMesh()->positions;
        Bounds b{positions.front(), positions.front()};
        for (const glm::vec3& v : positions) {
          b.min = glm::min(b.min, v);
          b.max = glm::max(b.max, v);
        }
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(b);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(renderers.size()));
}
void BM_RendererBookkeeping(benchmark::State& state) {
  RendererBookkeeping<true>(state);
}
void BM_RendererBookkeepingRebuilt(benchmark::State& state) {
  RendererBookkeeping<false>(state);
}
BENCHMARK(BM_RendererBookkeeping)->Arg(2000);
BENCHMARK(BM_RendererBookkeepingRebuilt)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
