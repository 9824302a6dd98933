// Draws every needle model into an offscreen target and writes its shop icon and locked icon.
//   iconbaker <output folder>
// Needs a display for the OpenGL context; run under xvfb-run on a machine without one.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/templates/ToolTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenManager.h"

namespace {

using hc::engine::GameObject;

constexpr int kIcon = 128;
constexpr int kSupersample = 4;  // drawn at 512 and averaged down for smooth edges

using Pixels = std::vector<std::uint8_t>;

// Box filter over RGBA bytes with straight, not premultiplied, alpha in and out. big must hold
// size * factor pixels a side, as the loops index it without a check. With factor 4, a block of 8
// opaque pixels of red 200 and 8 clear ones sums to r = 1600 and a = 8, so it gives red 200 at
// alpha 127.
Pixels Downsample(const Pixels& big, int size, int factor) {
  Pixels out(static_cast<size_t>(size * size * 4));
  const int bigSize = size * factor;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Colour is averaged weighted by alpha so the transparent background does not darken edges.
      float r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          // Row first, then column, then 4 bytes a pixel: x = 1, y = 0, dx = 2, dy = 1 at factor 4
          // reads byte (1 * 512 + 6) * 4 = 2072.
          const size_t i = (static_cast<size_t>(y * factor + dy) * bigSize + (x * factor + dx)) * 4;
          const float alpha = big[i + 3] / 255.0f;
          r += big[i] * alpha;
          g += big[i + 1] * alpha;
          b += big[i + 2] * alpha;
          a += alpha;
        }
      const size_t o = (static_cast<size_t>(y) * size + x) * 4;
      const float n = static_cast<float>(factor * factor);
      // A fully clear block has a = 0 and gets black instead of a division by zero.
      out[o] = static_cast<std::uint8_t>(a > 0 ? std::clamp(r / a, 0.0f, 255.0f) : 0);
      out[o + 1] = static_cast<std::uint8_t>(a > 0 ? std::clamp(g / a, 0.0f, 255.0f) : 0);
      out[o + 2] = static_cast<std::uint8_t>(a > 0 ? std::clamp(b / a, 0.0f, 255.0f) : 0);
      // Alpha is divided by the full sample count, while colour was divided by the alpha sum.
      out[o + 3] = static_cast<std::uint8_t>(std::clamp(a / n * 255.0f, 0.0f, 255.0f));
    }
  return out;
}

// Source-over blending on straight alpha. Pixels outside the icon and coverage of zero or less
// leave p as it was, so callers may draw past the edges; p itself must be kIcon square.
void Blend(Pixels& p, int x, int y, glm::vec3 colour, float coverage) {
  if (x < 0 || y < 0 || x >= kIcon || y >= kIcon || coverage <= 0.0f) return;
  const size_t i = (static_cast<size_t>(y) * kIcon + x) * 4;
  const float a0 = p[i + 3] / 255.0f;
  // Half coverage over a clear pixel gives alpha 0.5, and over an opaque one it stays 1.
  const float a = coverage + a0 * (1.0f - coverage);
  for (int c = 0; c < 3; ++c) {
    const float under = p[i + c] / 255.0f * a0 * (1.0f - coverage);
    // Dividing by the new alpha undoes the weighting, so a half-covered clear pixel keeps the full
    // colour. The 1e-4 floor keeps the divisor away from zero.
    p[i + c] = static_cast<std::uint8_t>(
        std::clamp((colour[c] * coverage + under) / std::max(a, 1e-4f), 0.0f, 1.0f) * 255.0f);
  }
  p[i + 3] = static_cast<std::uint8_t>(a * 255.0f);
}

// Signed distance to a rounded box centred at c with half size h and corner radius r.
float RoundedBox(glm::vec2 q, glm::vec2 c, glm::vec2 h, float r) {
  // d is measured from a box shrunk by r, whose corners are the centres of the rounded corners.
  const glm::vec2 d = glm::abs(q - c) - h + r;
  // The first term counts outside the shrunk box and the second inside it. For h = {20, 16} and r
  // = 5 the centre gives d = (-15, -11), so the result is -11 - 5 = -16, the distance to the
  // nearest side.
  return glm::length(glm::max(d, 0.0f)) + std::min(std::max(d.x, d.y), 0.0f) - r;
}

// The locked icon: the model's silhouette in slate with a padlock over its lower right.
Pixels Locked(const Pixels& icon) {
  Pixels out = icon;
  // Only the colour bytes change; the copied alpha keeps the silhouette and its soft edge.
  for (size_t i = 0; i < out.size(); i += 4) {
    out[i] = 58;
    out[i + 1] = 62;
    out[i + 2] = 82;
  }
  const glm::vec2 body{92.0f, 96.0f};  // rows run top to bottom
  for (int y = 0; y < kIcon; ++y)
    for (int x = 0; x < kIcon; ++x) {
      const glm::vec2 q{x + 0.5f, y + 0.5f};
      // A ring around (92, 82) with a middle radius of 11 and 3.5 to either side, so it covers
      // radii 7.5 to 14.5.
      const float shackle = std::abs(glm::length(q - glm::vec2(body.x, body.y - 14.0f)) - 11.0f) - 3.5f;
      // The ring is cut at y = 88 while the body starts at y = 80, so the body drawn next hides
      // the cut ends.
      const bool upper = q.y < body.y - 8.0f;
      // Distance becomes coverage over one pixel: full from 0.5 inside the edge, half on it, none
      // from 0.5 outside.
      if (upper) Blend(out, x, y, {0.75f, 0.77f, 0.82f}, std::clamp(0.5f - shackle, 0.0f, 1.0f));
      const float outline = RoundedBox(q, body, {20.0f, 16.0f}, 5.0f);
      Blend(out, x, y, {0.25f, 0.18f, 0.05f}, std::clamp(0.5f - outline, 0.0f, 1.0f));
      // Smaller than the outline by 2.5 on each side, which leaves a dark border that wide. The
      // order matters, since each layer covers the one before.
      const float inner = RoundedBox(q, body, {17.5f, 13.5f}, 4.0f);
      Blend(out, x, y, {0.98f, 0.76f, 0.2f}, std::clamp(0.5f - inner, 0.0f, 1.0f));
      // The smaller of two distances joins the shapes: a circle of radius 4 and a slot below it
      // make one keyhole.
      const float hole = std::min(glm::length(q - glm::vec2(body.x, body.y - 3.0f)) - 4.0f,
                                  RoundedBox(q, body + glm::vec2(0.0f, 3.0f), {1.8f, 6.0f}, 1.0f));
      Blend(out, x, y, {0.25f, 0.18f, 0.05f}, std::clamp(0.5f - hole, 0.0f, 1.0f));
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: iconbaker <output folder>\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[1];
  std::filesystem::create_directories(outDir);

  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "iconbaker: no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  // The window stays hidden and small because it is only there to own the context; the camera
  // draws into its own texture.
  SDL_Window* window = SDL_CreateWindow("iconbaker", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  // A failed window leaves context null too, so this one test covers both failures.
  if (!context) {
    std::fprintf(stderr, "iconbaker: no OpenGL 3.3 context: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  hc::engine::GlContext::MarkCreated();

  int failures = 0;
  {
    // The inner block ends the engine and its objects while the context still exists, since OpenGL
    // resources can only be released with a live context.
    hc::engine::Engine engine;
    engine.AddSystem<hc::engine::TweenManager>();  // the needle lifts itself when it starts
    auto& render = engine.AddSystem<hc::engine::RenderSystem>(false);
    hc::app::RegisterToolTemplates();

    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({35.0f, 30.0f, 0.0f});
    sun.AddComponent<hc::engine::Light>().intensity = 1.1f;

    GameObject& cameraObject = GameObject::Create("IconCamera");
    auto& camera = cameraObject.AddComponent<hc::engine::Camera>();
    camera.orthographic = true;
    camera.clearFlags = hc::engine::CameraClear::SolidColor;
    // Zero alpha here gives the icons their transparent background, which Downsample and Locked
    // both rely on.
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 20.0f;
    // The side must stay kIcon * kSupersample, because Downsample is given those same two numbers
    // to index the pixels.
    camera.targetTexture =
        std::make_shared<hc::engine::RenderTexture>(kIcon * kSupersample, kIcon * kSupersample);

    for (int n = 1; n <= hc::app::kToolModelCount; ++n) {
      GameObject* tool = hc::engine::Templates::Instantiate(hc::app::ToolTemplateName(n));
      // A missing template is counted and skipped, so the other models are still drawn and the
      // exit code reports it.
      if (!tool) {
        ++failures;
        continue;
      }
      tool->GetTransform().SetEulerAngles({0.0f, 20.0f, 0.0f});
      // The bounds start inside out, so the first vertex sets both ends.
      glm::vec3 lo(1e9f), hi(-1e9f);
      for (auto* r : tool->GetComponentsInChildren<hc::engine::MeshRenderer>()) {
        // Vertices are measured in world space, so the 20 degree turn and any child offsets count
        // towards the frame.
        const glm::mat4 m = r->GetTransform().LocalToWorldMatrix();
        for (const glm::vec3& p : r->GetMesh()->positions) {
          const glm::vec3 w(m * glm::vec4(p, 1.0f));
          lo = glm::min(lo, w);
          hi = glm::max(hi, w);
        }
      }
      const glm::vec3 centre = (lo + hi) * 0.5f;
      // Half the larger side plus 8 percent as a margin: a model 2 high and 1 wide gives 1.08.
      camera.orthographicSize = std::max(hi.y - lo.y, hi.x - lo.x) * 0.5f * 1.08f;
      cameraObject.GetTransform().SetPosition({centre.x, centre.y, centre.z - 8.0f});
      render.RenderCamera(camera);
      const Pixels icon = Downsample(camera.targetTexture->ReadPixels(), kIcon, kSupersample);
      if (icon.empty()) ++failures;
      const auto name = "tool" + std::to_string(n);
      if (!hc::engine::Texture::SavePng(outDir / (name + ".png"), kIcon, kIcon, icon)) ++failures;
      if (!hc::engine::Texture::SavePng(outDir / (name + "_locked.png"), kIcon, kIcon, Locked(icon)))
        ++failures;
      GameObject::Destroy(tool);
      engine.RunFrame(1.0 / 60.0);
    }
  }
  hc::engine::GlContext::MarkDestroyed();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  if (failures) std::fprintf(stderr, "iconbaker: %d icons failed\n", failures);
  // A failure does not remove the icons that were written, so exit code 1 can go with a partly
  // filled folder.
  return failures ? 1 : 0;
}
