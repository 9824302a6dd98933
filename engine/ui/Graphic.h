#pragma once
// Base of everything a canvas draws (images, texts, the joystick's look). A graphic fills its
// RectTransform's rectangle; when it is a raycast target it also catches the pointer there.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace hc::engine {

class RectTransform;
class UiMesh;

class Graphic : public Component {
 public:
  // Fades go through the colour's alpha (a canvas group fades whole subtrees).
  glm::vec4 Color() const { return _color; }
  void SetColor(glm::vec4 color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool v) { _raycastTarget = v; }
  // Set by a selectable's colour transition; multiplies the colour without changing it.
  glm::vec4 Tint() const { return _tint; }
  void SetTint(glm::vec4 tint) { _tint = tint; }

  RectTransform* Rect() const;

  // True when the screen point lies on this graphic (its rectangle by default).
  virtual bool HitTest(glm::vec2 screen) const;
  // Appends this graphic's quads in screen pixels; `alpha` is the combined canvas-group opacity.
  void Draw(UiMesh& mesh, float alpha);

 protected:
  // Quads in the rectangle's local units; `toScreen` maps them to screen pixels.
  virtual void Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) = 0;
  // Helper for subclasses: a local rectangle through the screen matrix.
  static void AddLocalQuad(UiMesh& mesh, const glm::mat4& toScreen, glm::vec2 min, glm::vec2 max,
                           glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color, class Texture* texture);

 private:
  glm::vec4 _color{1.0f};
  glm::vec4 _tint{1.0f};
  bool _raycastTarget = true;
  mutable RectTransform* _rect = nullptr;
};

}  // namespace hc::engine
