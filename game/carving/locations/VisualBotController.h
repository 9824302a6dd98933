#pragma once
// The opponent's view in the battle mode: a random location among the first nine, built like the
// player's scenery but leaving the sky and the light to the player's view.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/carving/locations/VisualInformationConfig.h"
#include "game/carving/locations/VisualsConfig.h"

namespace hc::engine {
class GameObject;
class Image;
class Transform;
}  // namespace hc::engine

namespace hc::carving {

class VisualBotController : public engine::Component {
 public:
  void Init(const VisualsConfig& visualsConfig);

  profile::TypeVisualEnum CurrentTypeVisual() const { return _currentTypeVisual; }
  engine::GameObject* CurrentWallpaperObject() const { return _currentWallpaperObject.Get(); }

  // Configured fields.
  engine::Handle<engine::Image> _mainImageBackGround;  // optional
  engine::Transform* _wallpaperContent = nullptr;

 private:
  // False (logged) when the location's scenery could not be built.
  bool Load(const VisualsConfig& visualsConfig, profile::TypeVisualEnum type);

  profile::TypeVisualEnum _currentTypeVisual = profile::TypeVisualEnum::Visual1;
  engine::Handle<engine::GameObject> _currentWallpaperObject;
};

}  // namespace hc::carving
