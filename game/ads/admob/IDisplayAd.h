#pragma once
// A loaded in-game display ad: a picture the game places in its own screens like any other
// interface object.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hc::engine {
class Object;
class Transform;
}  // namespace hc::engine

namespace hc::ads::admob {

class IDisplayAd {
 public:
  virtual ~IDisplayAd() = default;
  // Puts the ad on view; false when it can't be.
  virtual bool ShowAd() = 0;
  // Width over height of the creative.
  virtual float AspectRatio() const = 0;
  virtual void SetParent(engine::Transform* parent) = 0;
  virtual void SetPosition(const glm::vec3& position) = 0;
  virtual void SetLocalPosition(const glm::vec3& position) = 0;
  virtual void SetRotation(const glm::vec3& eulerDegrees) = 0;
  virtual void SetLocalRotation(const glm::vec3& eulerDegrees) = 0;
  virtual void SetAnchorMax(const glm::vec2& anchor) = 0;
  virtual void SetAnchorMin(const glm::vec2& anchor) = 0;
  virtual void SetPivot(const glm::vec2& pivot) = 0;
  virtual void SetAnchoredPosition3D(const glm::vec3& position) = 0;
  virtual void SetLocalScale(const glm::vec3& scale) = 0;
  virtual void DontDestroyOnLoad() = 0;
  virtual void Destroy() = 0;
  // The object tweens and animations act on; null once destroyed.
  virtual engine::Object* TweenTarget() const = 0;
  // True once what shows the ad is gone without a Destroy (it went with the scene it was placed
  // in): the ad can't be shown again and a new one has to be loaded.
  virtual bool IsGone() const { return false; }
};

}  // namespace hc::ads::admob
