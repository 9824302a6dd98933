#pragma once
// The built-in carver behind --autoplay: it plays main-mode levels through the same input path as
// a player (pointer presses and drags fed to the input system), looking only at what a player
// sees — where the cookie's pieces are and which are still there — and quits after N wins.
// It is the balancing and soak tool, so it never calls into the cookie.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace hc::carving {
class CookieModel;
class CookiePart;
}  // namespace hc::carving

namespace hc::app {

class AutoCarver : public hc::engine::EngineSystem {
 public:
  explicit AutoCarver(int levels) : _levels(levels) {}
  const char* SystemName() const override { return "AutoCarver"; }
  void OnFrameBegin() override;

  int LevelsWon() const { return _won; }

  // World units per second the needle is dragged at.
  static constexpr float kDragSpeed = 9.0f;
  // Keep the needle's centre this far from any figure piece's centre.
  static constexpr float kSafety = 0.125f;

 private:
  struct Target {
    const carving::CookiePart* part;
    glm::vec3 point;
  };
  void Plan(carving::CookieModel& cookie);
  bool SegmentIsSafe(const glm::vec3& a, const glm::vec3& b) const;
  // Distance in the cookie plane to the nearest figure piece.
  float Clearance(const glm::vec3& at) const;
  void Press(const glm::vec3& world, bool down);
  void Release();

  int _levels;
  int _won = 0;
  int _startLevel = -1;
  hc::engine::Handle<carving::CookieModel> _cookie;
  std::vector<Target> _plan;
  std::vector<glm::vec3> _inner;
  size_t _next = 0;
  bool _pressed = false;
  glm::vec3 _needle{0.0f};
};

}  // namespace hc::app
