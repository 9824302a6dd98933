#pragma once
// The user-interface engine system. Order within a frame:
//   OnFrameBegin — after the input system has latched the frame's pointer edges (it is added after
//                  input), lays out every canvas and runs the event system, so button callbacks
//                  run before any Update of the frame;
//   OnDraw       — after the 3D renderer: lays out again (Update may have moved things), builds
//                  the frame's quads and draws every canvas into the current GL context over the
//                  game viewport the renderer left set. Without a GL context (headless) it only
//                  lays out: hit-testing and events all work, and BuildMesh gives the quads on
//                  demand, so headless runs never rasterise glyphs they don't look at.
// It also gives input scripts the command "click NAME".
#include <memory>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiMesh.h"

namespace hc::engine {

class UiRenderer;

class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;

  static UiSystem* Current();

  const char* SystemName() const override { return "UI"; }
  void OnFrameBegin() override;
  void OnDraw() override;

  EventSystem& Events() { return _events; }
  // The last built frame's quads and batches.
  const UiMesh& LastMesh() const { return _mesh; }
  int LastDrawCalls() const { return _mesh.DrawCalls(); }

  // Headless helper for tests: click the object by name right now (see EventSystem::ClickObject).
  static bool Click(std::string_view name);
  // Lays out and lists this frame's quads without drawing (what OnDraw would send to the GPU).
  void BuildMesh(int screenWidth, int screenHeight);

 private:
  EventSystem _events;
  UiMesh _mesh;
  std::vector<UiTree::Item> _drawItems;
  std::unique_ptr<UiRenderer> _renderer;
  bool _rendererFailed = false;
};

}  // namespace hc::engine
