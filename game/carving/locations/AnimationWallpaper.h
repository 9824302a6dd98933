#pragma once
// Decorations that drift along one path of a location's scenery, forever: each travels from where
// it stands to the path's end at its own speed, then starts again from the path's start.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"

namespace hc::engine {
class Transform;
enum class Axis;
}  // namespace hc::engine

namespace hc::carving {

class AnimationWallpaper {
 public:
  virtual ~AnimationWallpaper() = default;

  engine::Handle<engine::Transform> _startTransform;
  engine::Handle<engine::Transform> _endTransform;
  glm::vec2 _speed{8.0f, 12.0f};   // seconds for a whole pass: the least and the most
  glm::vec2 _forward{0.0f, 1.0f};  // a non-zero x travels along world X, a non-zero y along world Z
  std::vector<engine::Handle<engine::Transform>> _fallTransforms;

  virtual void Init();

 private:
  void Start(engine::Transform& decoration, engine::Axis axis, bool fromStart) const;
  void Recycle(engine::Transform& decoration, engine::Axis axis) const;
};

}  // namespace hc::carving
