#pragma once
// A creator shape: the carving cookie whose figure and plate can each wear a colouring, and whose
// own percentages decide the win and the loss.
#include <memory>

#include "game/carving/CookieModel.h"

namespace hc::engine {
class Material;
}

namespace hc::modes::creator {

class BaseCookieModel : public carving::CookieModel {
 public:
  float _winPercent = 98.0f;
  float _lossPercent = 5.0f;
  // The shape's own materials, restored when a colouring is taken back. Read from the pieces when
  // empty.
  std::shared_ptr<engine::Material> _mainBackMaterial;
  std::shared_ptr<engine::Material> _centerBackMaterial;

  // The cookie model's start with the shape's own percentages (out-of-range ones fall back to the
  // defaults); then the crumbs take the colours of the figure and the plate.
  void Init(Callbacks callbacks);
  void SetMaterial(const std::shared_ptr<engine::Material>& material, bool isCenter);
  void SetMainBack(const std::shared_ptr<engine::Material>& material) { SetMaterial(material, false); }
  void SetCenterBack(const std::shared_ptr<engine::Material>& material) { SetMaterial(material, true); }
  void ResetMainBack() { SetMaterial(_mainBackMaterial, false); }
  void ResetCenterBack() { SetMaterial(_centerBackMaterial, true); }
  void ShowParts(bool showCenter, bool showBack);
  // Reads the shape's own materials from its first inner and outer pieces.
  void RememberOwnMaterials();

  float WinPercent() const { return _winPercent; }
  int InnerCount() const;
  int OuterCount() const;
  // The material the figure or the plate wears now (its first piece's), or null without pieces.
  std::shared_ptr<engine::Material> CurrentMaterial(bool isCenter) const;
};

}  // namespace hc::modes::creator
