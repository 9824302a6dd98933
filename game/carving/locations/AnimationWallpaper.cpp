#include "game/carving/locations/AnimationWallpaper.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace hc::carving {
namespace {

float Along(const glm::vec3& p, engine::Axis axis) {
  return axis == engine::Axis::X ? p.x : p.z;
}

// Decorations draw their speeds from their own generator: scenery must not shift the draws of a
// seeded run (prizes, coins) by how many passes it happened to make.
float DrawSeconds(glm::vec2 range) {
  static std::minstd_rand generator(20240601u);
  const float lo = std::min(range.x, range.y), hi = std::max(range.x, range.y);
  return std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1.0f))(generator);
}

void SetAlong(engine::Transform& t, engine::Axis axis, float value) {
  glm::vec3 p = t.Position();
  (axis == engine::Axis::X ? p.x : p.z) = value;
  t.SetPosition(p);
}

}  // namespace

void AnimationWallpaper::Init() {
  engine::Transform* start = _startTransform.Get();
  engine::Transform* end = _endTransform.Get();
  if (!start || !end) return;
  for (engine::Axis axis : {engine::Axis::Z, engine::Axis::X}) {
    if ((axis == engine::Axis::Z ? _forward.y : _forward.x) == 0.0f) continue;
    // A path that starts where it ends has no length to share the time over.
    if (std::abs(Along(start->Position(), axis) - Along(end->Position(), axis)) < 1e-4f) {
      engine::Log::Warning("Wallpaper animation: its path has no length; the decorations stay put");
      continue;
    }
    for (const auto& handle : _fallTransforms)
      if (engine::Transform* decoration = handle.Get()) Start(*decoration, axis, false);
  }
}

void AnimationWallpaper::Start(engine::Transform& decoration, engine::Axis axis, bool fromStart) const {
  engine::Transform* start = _startTransform.Get();
  engine::Transform* end = _endTransform.Get();
  if (!start || !end) return;
  const float from = Along(start->Position(), axis), to = Along(end->Position(), axis);
  const float pass = DrawSeconds(_speed);
  // The first pass starts where the decoration stands, so it takes only its share of the time.
  const float share =
      fromStart ? 1.0f : std::clamp((Along(decoration.Position(), axis) - to) / (from - to), 0.0f, 1.0f);
  engine::Tweens::MoveAxis(decoration, axis, to, std::max(pass * share, 0.0f))
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, &decoration, axis] { Recycle(decoration, axis); });
}

void AnimationWallpaper::Recycle(engine::Transform& decoration, engine::Axis axis) const {
  engine::Transform* start = _startTransform.Get();
  if (!start) return;
  engine::Tweens::KillTarget(&decoration);
  decoration.GetGameObject().SetActive(false);
  SetAlong(decoration, axis, Along(start->Position(), axis));
  engine::Tweens::DelayedCall(0.01f, [this, &decoration, axis] {
    decoration.GetGameObject().SetActive(true);
    Start(decoration, axis, true);
  }).SetTarget(&decoration);
}

}  // namespace hc::carving
