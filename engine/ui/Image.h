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

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // A texture without a sprite is drawn whole.
  void SetTexture(std::shared_ptr<Texture> texture);
  Texture* GetTexture() const;

  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  float FillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; NaN is ignored.
  void SetFillAmount(float amount);
  // Filled images keep their sprite's 9-slice borders (a rounded progress bar keeps round ends).
  bool FillSliced() const { return fillSliced_; }
  void SetFillSliced(bool v) { fillSliced_ = v; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  // Canvas units per border pixel of a 9-slice sprite.
  float BorderScale() const { return borderScale_; }
  void SetBorderScale(float s);
  // Sets the rectangle's size to the sprite's pixel size.
  void SetNativeSize();

 protected:
  void Populate(UiMesh& mesh, const glm::mat4& toScreen, const glm::vec4& color) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Texture> texture_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool fillSliced_ = true;
  bool preserveAspect_ = false;
  float borderScale_ = 1.0f;
};

}  // namespace hc::engine
