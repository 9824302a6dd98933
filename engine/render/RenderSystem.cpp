/*
 * Holds the registry of cameras, renderers, particles and lights as non-owning pointers, and hands
 * it to the GL renderer to draw each frame. Components must remove themselves before they die.
 * Window and design sizes both feed one letterbox calculation, whose viewport also becomes the
 * application's screen size. Without a GL renderer the registry and sizes still work, and drawing
 * returns early.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderTexture.h"

namespace hc::engine {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  // Null and repeated registrations are ignored, so enabling twice cannot draw an item twice.
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}

}  // namespace

RenderSystem::RenderSystem(bool headless) {
  if (!headless) _gl = std::make_unique<GlRenderer>();
}

// Defined here because destroying the unique_ptr needs the complete GlRenderer, which the header
// only declares.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
  return Engine::TryGetSystem<RenderSystem>();
}

void RenderSystem::AddCamera(Camera* c) {
  AddOnce(_cameras, c);
}
void RenderSystem::RemoveCamera(Camera* c) {
  RemoveItem(_cameras, c);
}
void RenderSystem::AddRenderer(MeshRenderer* r) {
  // The slot is the list's size before the push, and a failed emplace means the renderer is
  // already listed.
  if (!r || !_rendererSlots.emplace(r, _renderers.size()).second) return;
  _renderers.push_back(r);
}

void RenderSystem::RemoveRenderer(MeshRenderer* r) {
  auto it = _rendererSlots.find(r);
  if (it == _rendererSlots.end()) return;
  const size_t slot = it->second;
  _rendererSlots.erase(it);
  // The last renderer fills the gap: removing B from [A, B, C, D] gives [A, D, C] and D's slot
  // changes from 3 to 1. Removal therefore does not keep the list's order. When the removed one is
  // itself last, this step must be skipped, or its erased slot entry would be written back.
  if (slot + 1 != _renderers.size()) {
    _renderers[slot] = _renderers.back();
    _rendererSlots[_renderers[slot]] = slot;
  }
  _renderers.pop_back();
}
void RenderSystem::AddParticles(ParticleSystem* p) {
  AddOnce(_particles, p);
}
void RenderSystem::RemoveParticles(ParticleSystem* p) {
  RemoveItem(_particles, p);
}
void RenderSystem::AddLight(Light* l) {
  AddOnce(_lights, l);
}
void RenderSystem::RemoveLight(Light* l) {
  RemoveItem(_lights, l);
}

std::vector<Camera*> RenderSystem::Cameras() const {
  std::vector<Camera*> sorted = _cameras;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return sorted;
}

PixelRect RenderSystem::Letterbox(int ww, int wh, int dw, int dh) {
  ww = std::max(ww, 1);
  wh = std::max(wh, 1);
  if (dw <= 0 || dh <= 0) return {0, 0, ww, wh};
  // Compare ww/wh with dw/dh without dividing.
  const long long lhs = static_cast<long long>(ww) * dh, rhs = static_cast<long long>(wh) * dw;
  PixelRect r;
  // A 1920x1080 window with a 9:16 design compares 30720 with 9720, so the height stays 1080, the
  // width becomes 608 and x is 656.
  if (lhs > rhs) {  // wider than the design: bars left and right
    r.height = wh;
    r.width = std::max(1, static_cast<int>(std::lround(static_cast<double>(wh) * dw / dh)));
  } else {  // taller: bars top and bottom
    r.width = ww;
    r.height = std::max(1, static_cast<int>(std::lround(static_cast<double>(ww) * dh / dw)));
  }
  r.width = std::min(r.width, ww);
  r.height = std::min(r.height, wh);
  r.x = (ww - r.width) / 2;
  r.y = (wh - r.height) / 2;
  return r;
}

void RenderSystem::SetDesignSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  _designWidth = width;
  _designHeight = height;
  // Reapplies the stored window size so that the viewport follows the new aspect at once.
  SetWindowSize(_windowWidth, _windowHeight);
}

void RenderSystem::SetWindowSize(int width, int height) {
  _windowWidth = std::max(width, 1);
  _windowHeight = std::max(height, 1);
  _viewport = Letterbox(_windowWidth, _windowHeight, _designWidth, _designHeight);
  // Sizes may be set with no engine present; then only the viewport is updated.
  if (Engine::Exists()) {
    Application::Info().screenWidth = _viewport.width;
    Application::Info().screenHeight = _viewport.height;
  }
}

void RenderSystem::OnDraw() {
  // Cleared before the headless check, so a headless frame reports zeros.
  _stats = {};
  if (!_gl) return;
  _gl->BeginFrame(*this);
  for (Camera* camera : Cameras()) {
    _gl->DrawCamera(*this, *camera, _stats);
    ++_stats.cameras;
  }
  _gl->EndFrame(*this);
}

void RenderSystem::RenderCamera(Camera& camera) {
  if (!_gl) return;
  // Neither begins a frame nor clears the stats, unlike OnDraw.
  _gl->DrawCamera(*this, camera, _stats);
  _gl->EndFrame(*this);
}

std::vector<unsigned char> RenderSystem::ReadGameViewport() const {
  if (!_gl) return {};
  return _gl->ReadDefaultFramebuffer(_viewport);
}

}  // namespace hc::engine
