/*
 * Passes a touch up to the owning cookie, which looks up the piece and calls back into its Damage.
 */
#include "game/carving/CookiePart.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/carving/CookieModel.h"

namespace hc::carving {

void CookiePart::GetDamage(engine::Transform& transformPart, const glm::vec3& contactPoint) {
  // A piece has no model until CookieModel::Init links it, so earlier touches are dropped.
  if (_isBlockedBattle || !_cookieModel) return;
  _cookieModel->GetDamage(transformPart, contactPoint);
}

bool CookiePart::Damage() {
  if (_isBroken) return true;
  // Set before the callback runs, so a repeated call returns at the check above and reports no
  // second break.
  _isBroken = true;
  GetGameObject().SetActive(false);
  if (!_isEnterPart && OnBrokenAction) OnBrokenAction(GetTransform().Position());
  return true;
}

engine::Material* CookiePart::OnGetMaterial() const {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  return renderer ? renderer->SharedMaterial().get() : nullptr;
}

}  // namespace hc::carving
