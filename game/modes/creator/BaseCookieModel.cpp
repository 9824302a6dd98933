/*
 * Dresses a cookie by group: pieces whose IsEnterPart is true form the figure, the others the
 * plate, and recolouring, hiding and counting split the piece list by that flag. Reading a
 * material asks the first non-null piece of a group, while SetMaterial writes to the whole group.
 * RememberOwnMaterials has to run before the first SetMaterial, because the Reset methods put back
 * what it stored.
 */
#include "game/modes/creator/BaseCookieModel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/carving/CookiePart.h"
#include "game/carving/pool/EffectObject.h"

namespace hc::modes::creator {
namespace {

engine::MeshRenderer* RendererOf(carving::CookiePart* part) {
  return part ? part->GetGameObject().GetComponent<engine::MeshRenderer>() : nullptr;
}

// Null entries are passed over, and an empty group gives null, which RendererOf accepts.
carving::CookiePart* FirstPart(const std::vector<carving::CookiePart*>& parts, bool inner) {
  for (carving::CookiePart* part : parts)
    if (part && part->IsEnterPart() == inner) return part;
  return nullptr;
}

bool ValidPercent(float v) {
  return std::isfinite(v) && v >= 0.0f && v <= 100.0f;
}

}  // namespace

void BaseCookieModel::Init(Callbacks callbacks) {
  // Zero is refused for the win but kept for the loss: a win of 0 or 130 becomes 98, a loss of 0
  // stays 0. The result is written back, so WinPercent reports what the base model was given.
  if (!ValidPercent(_winPercent) || _winPercent <= 0.0f) _winPercent = 98.0f;
  if (!ValidPercent(_lossPercent)) _lossPercent = 5.0f;
  CookieModel::Init(std::move(callbacks), _winPercent, _lossPercent);
  // A shape without figure pieces (or without plate pieces) has no first piece of that kind: its
  // crumbs keep the look they had.
  const auto texture = [this](bool inner, const std::string& effect) {
    engine::MeshRenderer* renderer = RendererOf(FirstPart(_partsObject, inner));
    engine::Material* material = renderer ? renderer->SharedMaterial().get() : nullptr;
    if (material && !effect.empty())
      carving::EffectObject::InitTemplateMaterial(effect, material->GetTexture(engine::Material::kMainTex),
                                                  material->Color());
  };
  texture(true, _effectObjectIn);
  texture(false, _effectObjectOut);
}

void BaseCookieModel::RememberOwnMaterials() {
  // A field already filled is kept, so a call after a recolouring does not store the colouring as
  // the shape's own.
  if (!_centerBackMaterial) _centerBackMaterial = CurrentMaterial(true);
  if (!_mainBackMaterial) _mainBackMaterial = CurrentMaterial(false);
}

void BaseCookieModel::SetMaterial(const std::shared_ptr<engine::Material>& material, bool isCenter) {
  // Null leaves the pieces as they are, so a Reset without a stored material changes nothing.
  if (!material) return;
  for (carving::CookiePart* part : _partsObject)
    if (part && part->IsEnterPart() == isCenter)
      if (engine::MeshRenderer* renderer = RendererOf(part)) renderer->SetSharedMaterial(material);
}

void BaseCookieModel::ShowParts(bool showCenter, bool showBack) {
  for (carving::CookiePart* part : _partsObject)
    if (part) part->GetGameObject().SetActive(part->IsEnterPart() ? showCenter : showBack);
}

int BaseCookieModel::InnerCount() const {
  int n = 0;
  for (carving::CookiePart* part : _partsObject) n += part && part->IsEnterPart() ? 1 : 0;
  return n;
}

int BaseCookieModel::OuterCount() const {
  int n = 0;
  for (carving::CookiePart* part : _partsObject) n += part && !part->IsEnterPart() ? 1 : 0;
  return n;
}

std::shared_ptr<engine::Material> BaseCookieModel::CurrentMaterial(bool isCenter) const {
  engine::MeshRenderer* renderer = RendererOf(FirstPart(_partsObject, isCenter));
  return renderer ? renderer->SharedMaterial() : nullptr;
}

}  // namespace hc::modes::creator
