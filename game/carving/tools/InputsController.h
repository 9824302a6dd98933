#pragma once
// Turns the pointer into the tool holder's position on the cookie, lowers the needle while the
// finger is down and lifts it on release.
//
// Wiring in a carving scene:
//   auto& holder = GameObject::Create("Tools");                 // moved over the cookie plane
//   auto& inputs = controllers.AddComponent<InputsController>();
//   inputs._toolsDestroyTransform = &holder.GetTransform();
//   inputs._camera = camera;                                    // the game camera
//   inputs._layerMask = Physics::LayerBit(kCarvingSurfaceLayer);
//   inputs._offsetVector3 = {0, 120, 0};                        // pixels at 1280 high
//   tools.Init(*config, [&inputs](const std::string& t) { inputs.SetNewTool(t); }, switches);
//   ... inputs.Init(false) when play starts; DisableInput / EnableInput around screens.
// The holder's position is taken when the scene starts, so place it before the first frame.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/carving/NeedleTool.h"

namespace hc::engine {
class Camera;
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::carving {

class IDynamicCamera;

class InputsController : public engine::Component {
 public:
  // Real seconds between lifting the needle and sending the holder home, and the trip's length.
  static constexpr float kResetMoveDelay = 0.55f;
  static constexpr float kResetMoveTime = 0.5f;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Init(bool isTutor);
  void EnableInput() { _isEnableInput = true; }
  void DisableInput() { _isEnableInput = false; }
  void ResetTool(bool isResetMove);
  void SetNewTool(const std::string& needleTool);
  void HideTool();
  void ShowTool();
  void SetImageSize(float size);
  // False while the selected user-interface object is a button (the press belongs to it).
  bool CheckInput() const;

  bool IsEnableInput() const { return _isEnableInput; }
  bool IsInit() const { return _isInit; }
  bool ActiveInput() const { return _activeInput; }
  float MinHeight() const { return minHeight; }
  float Multi() const { return _multi; }
  NeedleTool* CurrentNeedleTool() const { return _needleTool.Get(); }
  const glm::vec2& CurrentPos() const { return _currentPos; }
  const glm::vec3& DefaultPosition() const { return _defaultPosition; }

  // Configured by the scene.
  engine::Handle<engine::Transform> _toolsDestroyTransform;
  engine::Handle<engine::Camera> _camera;
  std::uint32_t _layerMask = 0;
  float _backHeightMultiplier = 1.15f;
  glm::vec2 _defaultResolution{720.0f, 1280.0f};
  glm::vec3 _offsetVector3{0.0f};
  // Optional and not owned; the scene clears it before the camera goes away.
  IDynamicCamera* _dynamicCamera = nullptr;

 private:
  void MoveHolderUnderPointer(const glm::vec2& pointer);

  engine::Handle<NeedleTool> _needleTool;
  engine::Handle<engine::GameObject> _toolInstance;  // the template's root, the tip's ancestor
  float minHeight = 0.0f;
  float _oldMinHeight = 0.0f;
  float _targetAspect = 1280.0f;
  float _aspect = 1280.0f;
  float _multi = 1.0f;
  bool _isEnableInput = false;
  bool _isInit = false;
  glm::vec2 _currentPos{0.0f};
  bool _activeInput = false;
  // Whether the holder has been under the pointer since the press; the first placement after a
  // press, or after the pointer left the carving surface, is a jump, not a stroke.
  bool _holderFollowsPointer = false;
  // A finger still down from before this controller took input (held through a scene reload or
  // a cookie rebuild) does not steer the tool: it carved the new cookie from the rest spot. Only a
  // press seen here does.
  bool _pressSeen = false;
  glm::vec3 _defaultPosition{0.0f};
  int _bannerSubscription = 0;
  int _resetToken = 0;  // a pending return trip runs only if nothing happened since
};

}  // namespace hc::carving
