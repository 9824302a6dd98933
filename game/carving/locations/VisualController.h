#pragma once
// The location behind the cookie: shows the level's own location or the player's current one
// (its sky, its scenery template, or its picture on a background image), counts main-mode wins
// toward the next location and asks the owner to present an unlock when the count is reached.
// Locations unlock strictly in the configured order.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/carving/locations/VisualInformationConfig.h"
#include "game/carving/locations/VisualsConfig.h"

namespace hc::engine {
class Camera;
class GameObject;
class Image;
class Transform;
}  // namespace hc::engine

namespace hc::carving {

class VisualController : public engine::Component {
 public:
  // (some location still locked, the current location's record, the next one's); records may be
  // nullptr.
  using UnlockInfoAction = std::function<void(bool needUnlockLocation, const LocationUnlockData* current,
                                              const LocationUnlockData* next)>;
  // (the unlock to run once the player has seen it, the location it unlocks).
  using ShowUnlockLocationAction =
      std::function<void(std::function<void()> unlock, const LocationUnlockData& next)>;

  UnlockInfoAction OnUnlockInfoLocationAction;
  ShowUnlockLocationAction OnShowUnlockLocationAction;

  void Init(const VisualsConfig& visualsConfig, profile::TypeVisualEnum typeVisual);
  void InitActions(UnlockInfoAction onUnlockInfoLocationAction,
                   ShowUnlockLocationAction onShowMiniGameAction);
  void UpdateInformationLocation();
  void UpdateCounterUnlockLocation();
  bool CheckCanUnlockLocation();
  bool IsAllLocationOpen() const;
  bool CheckLockLocation(profile::TypeVisualEnum typeVisual) const;
  void SetVisual(profile::TypeVisualEnum typeVisual);
  std::string GetVisualBackgroundShop(profile::TypeVisualEnum typeVisual) const;
  const std::vector<LocationUnlockData>& LocationUnlockDataset() const {
    return _visualsConfig._locationUnlockDataset;
  }

  profile::TypeVisualEnum CurrentTypeVisual() const { return _currentTypeVisual; }
  bool IsSpecificVisual() const { return _isSpecificVisual; }
  bool NeedUnlockLocation() const { return _needUnlockLocation; }
  const std::optional<LocationUnlockData>& NextUnlockData() const { return _nextUnlockData; }
  engine::GameObject* CurrentWallpaperObject() const;

  // Configured fields.
  engine::Handle<engine::Image> _mainImageBackGround;  // optional
  engine::Transform* _wallpaperContent = nullptr;
  engine::Handle<engine::Camera> _camera;  // whose sky the location sets; the main camera if empty

 private:
  void LoadDataCurrentLocation();
  std::optional<LocationUnlockData> LoadDataNextLocation() const;
  void SetWorldSetting();

  VisualsConfig _visualsConfig;
  std::optional<VisualConfigData> _currentVisualConfigData;
  std::optional<VisualInformationConfig> _visualInformationConfig;
  bool _needUnlockLocation = false;
  engine::Handle<engine::GameObject> _currentWallpaperObject;
  std::optional<LocationUnlockData> _curUnlockData;
  std::optional<LocationUnlockData> _nextUnlockData;
  profile::TypeVisualEnum _currentTypeVisual = profile::TypeVisualEnum::Visual1;
  bool _isSpecificVisual = false;
};

}  // namespace hc::carving
