/*
 * Gives the ad adapter a display card it can place through the IDisplayAd interface. The card is
 * made by the caller and passed in live; from then on this object is responsible for destroying
 * it, at the latest in its destructor.
 */
#pragma once
// A loaded in-game display ad of the offline network: a house-ad card the adapter places.
#include "engine/core/Object.h"
#include "game/ads/admob/IDisplayAd.h"

namespace hc::ads::offline {

class DisplayAdCard;

class OfflineDisplayAd : public admob::IDisplayAd {
 public:
  explicit OfflineDisplayAd(DisplayAdCard& card);
  ~OfflineDisplayAd() override;

  bool ShowAd() override;
  float AspectRatio() const override;
  void SetParent(engine::Transform* parent) override;
  void SetPosition(const glm::vec3& position) override;
  void SetLocalPosition(const glm::vec3& position) override;
  void SetRotation(const glm::vec3& eulerDegrees) override;
  void SetLocalRotation(const glm::vec3& eulerDegrees) override;
  void SetAnchorMax(const glm::vec2& anchor) override;
  void SetAnchorMin(const glm::vec2& anchor) override;
  void SetPivot(const glm::vec2& pivot) override;
  void SetAnchoredPosition3D(const glm::vec3& position) override;
  void SetLocalScale(const glm::vec3& scale) override;
  void DontDestroyOnLoad() override;
  void Destroy() override;
  bool IsGone() const override;
  engine::Object* TweenTarget() const override;
  // Borrowed: the card goes when this ad goes, and null comes back after Destroy.
  DisplayAdCard* Card() const { return _card.Get(); }

 private:
  engine::Handle<DisplayAdCard> _card;
};

}  // namespace hc::ads::offline
