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
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}

}  // namespace

RenderSystem::RenderSystem(bool headless) {
  if (!headless) gl_ = std::make_unique<GlRenderer>();
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
  return Engine::Exists() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::AddCamera(Camera* c) {
  AddOnce(cameras_, c);
}
void RenderSystem::RemoveCamera(Camera* c) {
  RemoveItem(cameras_, c);
}
void RenderSystem::AddRenderer(MeshRenderer* r) {
  if (!r || !rendererSlots_.emplace(r, renderers_.size()).second) return;
  renderers_.push_back(r);
}

void RenderSystem::RemoveRenderer(MeshRenderer* r) {
  auto it = rendererSlots_.find(r);
  if (it == rendererSlots_.end()) return;
  const size_t slot = it->second;
  rendererSlots_.erase(it);
  if (slot + 1 != renderers_.size()) {
    renderers_[slot] = renderers_.back();
    rendererSlots_[renderers_[slot]] = slot;
  }
  renderers_.pop_back();
}
void RenderSystem::AddParticles(ParticleSystem* p) {
  AddOnce(particles_, p);
}
void RenderSystem::RemoveParticles(ParticleSystem* p) {
  RemoveItem(particles_, p);
}
void RenderSystem::AddLight(Light* l) {
  AddOnce(lights_, l);
}
void RenderSystem::RemoveLight(Light* l) {
  RemoveItem(lights_, l);
}

std::vector<Camera*> RenderSystem::Cameras() const {
  std::vector<Camera*> sorted = cameras_;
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
  designWidth_ = width;
  designHeight_ = height;
  SetWindowSize(windowWidth_, windowHeight_);
}

void RenderSystem::SetWindowSize(int width, int height) {
  windowWidth_ = std::max(width, 1);
  windowHeight_ = std::max(height, 1);
  viewport_ = Letterbox(windowWidth_, windowHeight_, designWidth_, designHeight_);
  if (Engine::Exists()) {
    Application::Info().screenWidth = viewport_.width;
    Application::Info().screenHeight = viewport_.height;
  }
}

void RenderSystem::OnDraw() {
  stats_ = {};
  if (!gl_) return;
  gl_->BeginFrame(*this);
  for (Camera* camera : Cameras()) {
    gl_->DrawCamera(*this, *camera, stats_);
    ++stats_.cameras;
  }
  gl_->EndFrame(*this);
}

void RenderSystem::RenderCamera(Camera& camera) {
  if (!gl_) return;
  gl_->DrawCamera(*this, camera, stats_);
  gl_->EndFrame(*this);
}

std::vector<unsigned char> RenderSystem::ReadGameViewport() const {
  if (!gl_) return {};
  return gl_->ReadDefaultFramebuffer(viewport_);
}

}  // namespace hc::engine
