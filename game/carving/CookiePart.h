#pragma once
// One breakable piece of a cookie. Inner pieces form the figure to keep; outer pieces the plate to
// break away. A broken piece is deactivated, so it disappears and can't be touched again.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/carving/ICookiePart.h"

namespace hc::engine {
class Material;
}

namespace hc::carving {

class CookieModel;

class CookiePart : public engine::Component, public ICookiePart {
 public:
  std::function<void(const glm::vec3&)> OnBrokenAction;

  void GetDamage(engine::Transform& transformPart, const glm::vec3& contactPoint) override;
  // Breaks the piece (once); an outer piece reports its world position to OnBrokenAction.
  bool Damage();
  void InitialBattle(bool isBlocked) { _isBlockedBattle = isBlocked; }
  // The first shared material of the piece's renderer, or nullptr without one.
  engine::Material* OnGetMaterial() const;

  CookieModel* GetCookieModel() const { return _cookieModel; }
  bool IsEnterPart() const { return _isEnterPart; }
  bool IsBroken() const { return _isBroken; }

  bool _isEnterPart = false;
  bool _isBlockedBattle = false;

 private:
  friend class CookieModel;
  bool _isBroken = false;
  CookieModel* _cookieModel = nullptr;
};

}  // namespace hc::carving
