#pragma once
// A sprite (or a whole texture, or plain colour) filling the rectangle: stretched, 9-sliced, or
// filled part-way (horizontal, vertical or radial), as progress bars and cooldowns want.
#include <memory>

#include "engine/ui/Graphic.h"

namespace hc::engine {

class Sprite;
class Texture;

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
  enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // A texture without a sprite is drawn whole.
  void SetTexture(std::shared_ptr<Texture> texture);
  Texture* GetTexture() const;

  Type GetType() const { return _type; }
  void SetType(Type type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod m) { _fillMethod = m; }
  int GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool v) { _fillClockwise = v; }
  float FillAmount() const { return _fillAmount; }
  // Clamped to [0, 1]; NaN is ignored.
  void SetFillAmount(float amount);
  // Filled images keep their sprite's 9-slice borders (a rounded progress bar keeps round ends).
  bool FillSliced() const { return _fillSliced; }
  void SetFillSliced(bool v) { _fillSliced = v; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool v) { _preserveAspect = v; }
  // Canvas units per border pixel of a 9-slice sprite.
  float BorderScale() const { return _borderScale; }
  void SetBorderScale(float s);
  // Sets the rectangle's size to the sprite's pixel size.
  void SetNativeSize();

 protected:
  void Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) override;

 private:
  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Texture> _texture;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  float _fillAmount = 1.0f;
  bool _fillSliced = true;
  bool _preserveAspect = false;
  float _borderScale = 1.0f;
};

}  // namespace hc::engine
