#pragma once
// Draws the frame: every enabled camera in depth order, each showing the renderers and particle
// systems its culling mask lets through. Components register themselves while enabled.
//
// In a headless run it is the null renderer: the same registry and API, no GL calls, so cameras
// still project and cast rays and game logic never needs a window.
//
// The window is letterboxed to the game's portrait aspect. Screen pixels (what cameras and
// Application::ScreenWidth/Height speak) are the letterboxed game viewport's pixels; GameViewport()
// says where that viewport sits in the window. After OnDraw the default framebuffer is bound with
// that viewport set, ready for the UI to draw on top.
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/render/Camera.h"

namespace hc::engine {

class GlRenderer;
class Light;
class MeshRenderer;
class ParticleSystem;

struct RenderStats {
  int drawCalls = 0;
  int batches = 0;
  int instances = 0;
  int cameras = 0;
};

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(bool headless);
  ~RenderSystem() override;
  // The current engine's render system, or nullptr.
  static RenderSystem* Get();

  const char* SystemName() const override { return "RenderSystem"; }
  void OnDraw() override;

  bool IsHeadless() const { return !_gl; }

  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  void AddRenderer(MeshRenderer* renderer);
  void RemoveRenderer(MeshRenderer* renderer);
  void AddParticles(ParticleSystem* particles);
  void RemoveParticles(ParticleSystem* particles);
  void AddLight(Light* light);
  void RemoveLight(Light* light);
  // Enabled cameras, lowest depth first (equal depths keep their enabling order).
  std::vector<Camera*> Cameras() const;
  const std::vector<MeshRenderer*>& Renderers() const { return _renderers; }
  const std::vector<ParticleSystem*>& ParticleSystems() const { return _particles; }
  Light* MainLight() const { return _lights.empty() ? nullptr : _lights.front(); }

  glm::vec3 ambientColor{0.45f, 0.45f, 0.5f};

  // The window's drawable size changed: recompute the letterboxed viewport and the screen size.
  void SetWindowSize(int width, int height);
  // The portrait shape the game keeps (default 9:16).
  void SetDesignSize(int width, int height);
  PixelRect GameViewport() const { return _viewport; }
  int WindowWidth() const { return _windowWidth; }
  int WindowHeight() const { return _windowHeight; }
  // Largest rectangle of the design aspect centred in the window.
  static PixelRect Letterbox(int windowWidth, int windowHeight, int designWidth, int designHeight);

  // Draws one camera now (into its target texture if it has one); for icons and benchmarks.
  void RenderCamera(Camera& camera);
  // Reads the game viewport of the default framebuffer as opaque RGBA rows top to bottom;
  // empty when headless.
  std::vector<unsigned char> ReadGameViewport() const;

  const RenderStats& LastFrameStats() const { return _stats; }

 private:
  std::unique_ptr<GlRenderer> _gl;
  std::vector<Camera*> _cameras;
  std::vector<MeshRenderer*> _renderers;
  // Where each renderer sits in _renderers: a cookie enables and disables thousands of pieces, so
  // adding and removing must not search the list.
  std::unordered_map<const MeshRenderer*, size_t> _rendererSlots;
  std::vector<ParticleSystem*> _particles;
  std::vector<Light*> _lights;
  PixelRect _viewport{0, 0, 540, 960};
  int _windowWidth = 540, _windowHeight = 960;
  int _designWidth = 9, _designHeight = 16;
  RenderStats _stats;
};

}  // namespace hc::engine
