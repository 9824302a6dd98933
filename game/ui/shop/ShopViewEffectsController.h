#pragma once
// The celebration of a tool won in the shop: its effect objects (rays and sparks) come up over the
// prize's cell with the fireworks sound, and go when the next purchase starts or the page changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class GameObject;
class RectTransform;
}  // namespace hc::engine

namespace hc::ui {

class ShopViewEffectsController : public engine::Component {
 public:
  // Configured by the shop's builder.
  std::vector<engine::Handle<engine::GameObject>> _winObjects;
  std::string _fireworksAudioClip;
  // Moved onto the prize's cell before the show.
  engine::Handle<engine::RectTransform> _effectRoot;

  void ShowFireworks();
  // The same, centred on `target` (the prize's cell).
  void ShowFireworks(const engine::RectTransform& target);
  void HideFireworks();
  bool IsShowing() const;
};

}  // namespace hc::ui
