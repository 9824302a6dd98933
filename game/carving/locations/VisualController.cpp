/*
 * Shows the player's location and handles the unlocking of the next one. Init settles which
 * location to show, loads its records and scenery, then looks for the next locked location. The
 * profile in DataManager holds the win counter, the unlocked locations and the current choice,
 * while this class keeps the records found for them. Every change of location goes through
 * LoadDataCurrentLocation, which ends in SetWorldSetting, where the sky, light, background and
 * scenery object are applied.
 */
#include "game/carving/locations/VisualController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "game/carving/locations/WallpaperObject.h"
#include "game/profile/DataManager.h"
#include "game/ui/Pictures.h"

namespace hc::carving {
namespace {
using profile::DataManager;
using profile::TypeVisualEnum;
}  // namespace

void VisualController::Init(const VisualsConfig& visualsConfig, TypeVisualEnum typeVisual) {
  _visualsConfig = visualsConfig;
  // Default means "follow the profile"; any other value pins the scene to that location, and
  // SetVisual then leaves the scenery alone.
  _isSpecificVisual = typeVisual != TypeVisualEnum::Default;
  _currentTypeVisual =
      _isSpecificVisual ? typeVisual : DataManager::Instance().PlayerData().LocationData.CurrentTypeVisual;
  // Reads _visualsConfig, so it has to come after the assignment above.
  _needUnlockLocation = !IsAllLocationOpen();
  LoadDataCurrentLocation();
  _nextUnlockData = _needUnlockLocation ? LoadDataNextLocation() : std::nullopt;
}

void VisualController::InitActions(UnlockInfoAction onUnlockInfoLocationAction,
                                   ShowUnlockLocationAction onShowMiniGameAction) {
  OnUnlockInfoLocationAction = std::move(onUnlockInfoLocationAction);
  OnShowUnlockLocationAction = std::move(onShowMiniGameAction);
}

// Either pointer may be null when there is no such record. They point into this object's own
// members, so a callback must not keep them past the next load.
void VisualController::UpdateInformationLocation() {
  if (OnUnlockInfoLocationAction)
    OnUnlockInfoLocationAction(_needUnlockLocation, _curUnlockData ? &*_curUnlockData : nullptr,
                               _nextUnlockData ? &*_nextUnlockData : nullptr);
}

void VisualController::UpdateCounterUnlockLocation() {
  DataManager::Instance().ChangeCounterToLocation(1);
}

// Returns true when the unlock screen was asked for, not when the location was unlocked; that
// happens once the screen runs the callback. With _countToUnlock at 3, a counter of 2 returns
// false and a counter of 3 shows the screen.
bool VisualController::CheckCanUnlockLocation() {
  if (!_needUnlockLocation || !_nextUnlockData || !OnShowUnlockLocationAction) return false;
  if (DataManager::Instance().PlayerData().LocationData.CountToUnlock < _nextUnlockData->_countToUnlock)
    return false;
  const TypeVisualEnum next = _nextUnlockData->_typeVisual;
  // Run once however often the screen calls it: a second run would list the location twice.
  auto done = std::make_shared<bool>(false);
  // The callback captures the location and the flag but not this controller, so it can still run
  // after the controller is gone. The flag is shared because copies of the callback must see the
  // same one.
  OnShowUnlockLocationAction(
      [next, done] {
        if (*done) return;
        *done = true;
        auto& data = DataManager::Instance();
        // Wins are counted from the previous unlock, so the count restarts; a surplus, such as 5
        // wins where 3 were needed, is not carried over.
        data.SetCounterToLocation(0);
        data.UnlockLocation(next);
      },
      *_nextUnlockData);
  return true;
}

bool VisualController::IsAllLocationOpen() const {
  for (const LocationUnlockData& data : _visualsConfig._locationUnlockDataset)
    if (CheckLockLocation(data._typeVisual)) return false;
  return true;
}

// True means locked. A location without an unlock record counts as locked, and one that needs no
// wins is open without asking the profile.
bool VisualController::CheckLockLocation(TypeVisualEnum typeVisual) const {
  const LocationUnlockData* data = _visualsConfig.FindUnlock(typeVisual);
  if (!data) return true;
  if (data->_countToUnlock == 0) return false;
  return DataManager::Instance().CheckLockLocation(typeVisual);
}

// The choice is saved to the profile even when the scene is pinned, so it applies the next time a
// scene follows the profile.
void VisualController::SetVisual(TypeVisualEnum typeVisual) {
  DataManager::Instance().SetCurrentLocation(typeVisual);
  if (_isSpecificVisual) return;
  _currentTypeVisual = typeVisual;
  LoadDataCurrentLocation();
}

std::string VisualController::GetVisualBackgroundShop(TypeVisualEnum typeVisual) const {
  const LocationUnlockData* data = _visualsConfig.FindUnlock(typeVisual);
  return data ? data->_wallpaperShopImage : std::string();
}

engine::GameObject* VisualController::CurrentWallpaperObject() const {
  return _currentWallpaperObject.Get();
}

// Each stored record is replaced or cleared, so nothing of the previous location lingers in them.
// Without a config SetWorldSetting returns at once, and the scenery already on show stays.
void VisualController::LoadDataCurrentLocation() {
  const LocationUnlockData* unlock = _visualsConfig.FindUnlock(_currentTypeVisual);
  _curUnlockData = unlock ? std::optional<LocationUnlockData>(*unlock) : std::nullopt;
  const VisualConfigData* visual = _visualsConfig.FindVisual(_currentTypeVisual);
  _currentVisualConfigData = visual ? std::optional<VisualConfigData>(*visual) : std::nullopt;
  _visualInformationConfig.reset();
  if (visual)
    _visualInformationConfig =
        engine::Resources::Load<VisualInformationConfig>(visual->_visualInformationConfigPath);
  else
    engine::Log::Warning("No scenery for location " + std::to_string(static_cast<int>(_currentTypeVisual)));
  SetWorldSetting();
}

// Takes the first locked record, so the dataset's order is the unlock order. With counts 0, 3 and
// 5 and the second already unlocked, the third is returned.
std::optional<LocationUnlockData> VisualController::LoadDataNextLocation() const {
  auto& data = DataManager::Instance();
  for (const LocationUnlockData& record : _visualsConfig._locationUnlockDataset)
    if (record._countToUnlock != 0 && data.CheckLockLocation(record._typeVisual)) return record;
  return std::nullopt;
}

void VisualController::SetWorldSetting() {
  if (!_visualInformationConfig) return;
  const VisualInformationData& info = _visualInformationConfig->_visualInformationData;
  if (info._skyboxMaterial) {
    engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::Main();
    if (camera) {
      // The camera gets its own copy, so changing its sky later does not alter the loaded config.
      camera->sky = std::make_shared<engine::SkyMaterial>(info._skyboxMaterial->_sky);
      camera->clearFlags = engine::CameraClear::Sky;
    }
    if (engine::RenderSystem* render = engine::RenderSystem::Get())
      if (engine::Light* light = render->MainLight()) {
        // A value the location leaves out keeps what the light has now, which may have come from
        // the location shown before.
        if (info._skyboxMaterial->_lightColor) light->color = *info._skyboxMaterial->_lightColor;
        if (info._skyboxMaterial->_lightIntensity) light->intensity = *info._skyboxMaterial->_lightIntensity;
      }
  }
  engine::Image* background = _mainImageBackGround.Get();
  // The picture goes up first and is hidden again below if the location has a scenery template, so
  // it stays only for locations without one.
  if (background && !info._locationBackGroundSprite.empty()) {
    background->SetSprite(ui::Pictures::Sprite(info._locationBackGroundSprite));
    background->GetGameObject().SetActive(true);
  }
  if (engine::GameObject* old = _currentWallpaperObject.Get()) {
    old->SetActive(false);  // gone from this frame on, not at its end, so two sets never overlap
    engine::GameObject::Destroy(old);
  }
  // Clears the handle before the early returns, so CurrentWallpaperObject gives null when no new
  // scenery is made.
  _currentWallpaperObject.Reset();
  if (info._wallpaperObject.empty()) return;
  if (background) background->GetGameObject().SetActive(false);
  engine::GameObject* made = engine::Templates::Instantiate(info._wallpaperObject, _wallpaperContent);
  if (!made) {
    engine::Log::Error("Location template missing: " + info._wallpaperObject);
    return;
  }
  _currentWallpaperObject.Reset(made);
  if (auto* wallpaper = made->GetComponent<WallpaperObject>()) wallpaper->Init();
}

}  // namespace hc::carving
