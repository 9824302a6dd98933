/*
 * Wraps one house-ad card and passes placement calls on to its transform or rectangle. The object
 * owns the card: Destroy, which the destructor also runs, destroys the card's game object and
 * clears the handle. Methods ask the handle again on each call and do nothing, or return a
 * fallback, when the card is gone, so placement calls after Destroy have no effect.
 */
#include "game/ads/offline/OfflineDisplayAd.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/offline/DisplayAdCard.h"

namespace hc::ads::offline {
namespace {

// Gives null for a missing card, so callers need one check for both no card and no rectangle.
engine::RectTransform* RectOf(DisplayAdCard* card) {
  return card ? card->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

OfflineDisplayAd::OfflineDisplayAd(DisplayAdCard& card) : _card(&card) {}

OfflineDisplayAd::~OfflineDisplayAd() {
  Destroy();
}

// The result tells whether the card is active together with its parents: under an inactive parent
// it is switched on, but the call returns false.
bool OfflineDisplayAd::ShowAd() {
  DisplayAdCard* card = _card.Get();
  if (!card) return false;
  card->GetGameObject().SetActive(true);
  return card->GetGameObject().ActiveInHierarchy();
}

float OfflineDisplayAd::AspectRatio() const {
  const DisplayAdCard* card = _card.Get();
  // A gone card counts as square, which keeps the ratio usable as a divisor.
  return card ? card->AspectRatio() : 1.0f;
}

void OfflineDisplayAd::SetParent(engine::Transform* parent) {
  if (DisplayAdCard* card = _card.Get()) card->GetTransform().SetParent(parent, false);
}

void OfflineDisplayAd::SetPosition(const glm::vec3& position) {
  if (DisplayAdCard* card = _card.Get()) card->GetTransform().SetPosition(position);
}

void OfflineDisplayAd::SetLocalPosition(const glm::vec3& position) {
  if (DisplayAdCard* card = _card.Get()) card->GetTransform().SetLocalPosition(position);
}

void OfflineDisplayAd::SetRotation(const glm::vec3& eulerDegrees) {
  if (DisplayAdCard* card = _card.Get())
    card->GetTransform().SetRotation(glm::quat(glm::radians(eulerDegrees)));
}

void OfflineDisplayAd::SetLocalRotation(const glm::vec3& eulerDegrees) {
  if (DisplayAdCard* card = _card.Get()) card->GetTransform().SetLocalEulerAngles(eulerDegrees);
}

void OfflineDisplayAd::SetAnchorMax(const glm::vec2& anchor) {
  if (engine::RectTransform* rect = RectOf(_card.Get())) rect->SetAnchorMax(anchor);
}

void OfflineDisplayAd::SetAnchorMin(const glm::vec2& anchor) {
  if (engine::RectTransform* rect = RectOf(_card.Get())) rect->SetAnchorMin(anchor);
}

void OfflineDisplayAd::SetPivot(const glm::vec2& pivot) {
  if (engine::RectTransform* rect = RectOf(_card.Get())) rect->SetPivot(pivot);
}

// Only x and y are used: {10, 20, 5} places the card at {10, 20}.
void OfflineDisplayAd::SetAnchoredPosition3D(const glm::vec3& position) {
  if (engine::RectTransform* rect = RectOf(_card.Get())) rect->SetAnchoredPosition({position.x, position.y});
}

void OfflineDisplayAd::SetLocalScale(const glm::vec3& scale) {
  if (engine::RectTransform* rect = RectOf(_card.Get())) rect->SetLocalScale(scale);
}

void OfflineDisplayAd::DontDestroyOnLoad() {
  // Only a card at a root moves to the scenes that last; one placed in a screen lives with it.
  DisplayAdCard* card = _card.Get();
  if (card && !card->GetTransform().Parent()) engine::GameObject::DontDestroyOnLoad(card->GetGameObject());
}

void OfflineDisplayAd::Destroy() {
  if (DisplayAdCard* card = _card.Get()) engine::GameObject::Destroy(&card->GetGameObject());
  // Cleared at once, so IsGone is true on return and a second call, such as the destructor's,
  // finds nothing to destroy.
  _card.Reset(nullptr);
}

bool OfflineDisplayAd::IsGone() const {
  return !_card.Get();
}

// Null once the card is gone, so callers have to check before starting a tween.
engine::Object* OfflineDisplayAd::TweenTarget() const {
  // The card's rectangle: what its slides and pops are tweens of.
  return RectOf(_card.Get());
}

}  // namespace hc::ads::offline
