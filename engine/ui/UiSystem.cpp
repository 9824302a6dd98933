/*
 * Joins pointer input, the event system, the canvas tree and the renderer once per frame.
 * OnFrameBegin packs the input state into one sample for the event system; OnDraw lists the
 * graphics, has each add its quads to _mesh and passes the mesh to the renderer. _drawItems and
 * _mesh are refilled by each BuildMesh, so LastMesh shows the latest build until the next one.
 */
#include "engine/ui/UiSystem.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GlContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdlTextInput.h"
#include "engine/ui/UiRenderer.h"

namespace hc::engine {
namespace {

bool ScriptClick(const std::vector<std::string>& args) {
  if (args.size() != 1) return false;
  InputSystem* input = InputSystem::Current();
  if (!input) return false;
  // The target's screen rectangle is only as fresh as the last layout, so lay out before reading
  // its centre; otherwise the click could land where the object used to be.
  UiTree::Layout(Application::ScreenWidth(), Application::ScreenHeight());
  GameObject* target = GameObject::Find(args[0]);
  auto* rect = target ? target->GetComponent<RectTransform>() : nullptr;
  if (!rect) {
    Log::Error("click: no active user-interface object named " + args[0]);
    return false;
  }
  // Down and up together: the input system holds the release for the next frame, so the widget
  // sees a press on one frame and the release on the next, as with a real quick tap.
  const glm::vec2 at = rect->ScreenCenter();
  input->Inject(InputEvent::Move(at));
  input->Inject(InputEvent::Down(at));
  input->Inject(InputEvent::Up(at));
  return true;
}

}  // namespace

UiSystem::UiSystem() {
  InputScript::RegisterCommand("click", ScriptClick);
}

UiSystem::~UiSystem() {
  InputScript::UnregisterCommand("click");
}

UiSystem* UiSystem::Current() {
  return Engine::TryGetSystem<UiSystem>();
}

void UiSystem::OnFrameBegin() {
  PointerSample sample;
  if (InputSystem* input = InputSystem::Current()) {
    sample.down = input->GetPointerDown();
    sample.held = input->GetPointer();
    sample.up = input->GetPointerUp();
    sample.position = input->PointerPosition();
  } else {
    // Keeps the event system's last position, so a missing input system doesn't look like a
    // pointer jump.
    sample.position = _events.Pointer().position;
  }
  _events.Process(sample, Application::ScreenWidth(), Application::ScreenHeight());
  // Runs after Process, because the events just handled may have changed the selection. The
  // rectangle stays unset unless the selected object has a focused input field.
  if (InputSystem* input = InputSystem::Current()) {
    std::optional<UiRect> field;
    if (GameObject* selected = _events.CurrentSelectedGameObject())
      if (auto* f = selected->GetComponent<InputField>(); f && f->IsFocused())
        if (auto* rect = selected->GetComponent<RectTransform>()) field = rect->ScreenRect();
    SdlTextInput::Sync(input->TextInputWanted(), field);
  }
}

void UiSystem::BuildMesh(int screenWidth, int screenHeight) {
  UiTree::Collect(_drawItems, screenWidth, screenHeight);
  _mesh.Clear();
  for (const UiTree::Item& item : _drawItems) {
    _mesh.SetClip(item.clip);
    Engine::Guard(*item.graphic, "Draw", [&] { item.graphic->Draw(_mesh, item.alpha); });
  }
  // Drops the last item's clip, so it can't carry over to quads added afterwards.
  _mesh.SetClip(std::nullopt);
}

void UiSystem::OnDraw() {
  // Layout still runs without drawing, so code that reads rectangles after this frame's Updates
  // gets current ones.
  if (!GlContext::Available() || _rendererFailed) {
    UiTree::Layout(Application::ScreenWidth(), Application::ScreenHeight());
    return;
  }
  BuildMesh(Application::ScreenWidth(), Application::ScreenHeight());
  // Created at the first draw that has a GL context. A failed Init is remembered in
  // _rendererFailed, so later frames take the layout-only path above instead of retrying and
  // logging each time.
  if (!_renderer) {
    _renderer = std::make_unique<UiRenderer>();
    if (!_renderer->Init()) {
      _rendererFailed = true;
      Log::Error("UI: the user-interface renderer could not start; canvases are not drawn");
      return;
    }
  }
  _renderer->Draw(_mesh, Application::ScreenWidth(), Application::ScreenHeight());
}

bool UiSystem::Click(std::string_view name) {
  UiSystem* ui = Current();
  if (!ui) {
    Log::Warning("click: no UI system is running");
    return false;
  }
  return ui->_events.ClickObject(name, Application::ScreenWidth(), Application::ScreenHeight());
}

}  // namespace hc::engine
