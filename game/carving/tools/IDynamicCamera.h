#pragma once
// What the input controller asks of a camera that zooms toward the cookie while the player carves.
// The carving scenes may run without one.
namespace hc::carving {

class IDynamicCamera {
 public:
  virtual ~IDynamicCamera() = default;
  // Called every frame input is on: true while carving, false to drift back.
  virtual void UpdateZoom(bool zoomIn) = 0;
  virtual void ResetZoom() = 0;
  virtual void ShakeCamera() = 0;
};

}  // namespace hc::carving
