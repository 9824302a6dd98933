#pragma once
// One in-game display-ad slot: empty, loading, loaded, visible, and back to empty when hidden. The
// game reads whether its ad is loaded and visible, sets what happens when it shows or is clicked,
// and plays the place's animations through it.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ads/ImmersiveAdType.h"
#include "game/ads/ImmersiveShowRequest.h"
#include "game/ads/admob/FormatHooks.h"
#include "game/ads/admob/ImmersiveData.h"

namespace hc::ads {
class IAdsServiceHost;
class PlaceAdsData;
}  // namespace hc::ads

namespace hc::ads::admob {

class IAdmobSdk;
class IDisplayAd;
class IDisplayAdLoader;

class AdmobImmersive {
 public:
  AdmobImmersive(int index, ImmersiveData data, IAdmobSdk& sdk, IAdsServiceHost& host, FormatHooks hooks);
  ~AdmobImmersive();
  AdmobImmersive(const AdmobImmersive&) = delete;
  AdmobImmersive& operator=(const AdmobImmersive&) = delete;

  void Request(ImmersiveAdType type, std::function<void()> onLoaded);
  bool Show(const ImmersiveShowRequest& request);
  void Hide(bool isForce);
  // Plays the place's animation `index`, waits for its signal and `delay` seconds, then runs
  // `action`; nothing while the slot's animations are switched off.
  void StartAnimation(int index, float delay, std::function<void()> action);
  const ImmersiveData& Data() const { return _data; }
  bool IsLoading() const { return isImmersiveStartLoaded; }

  int Index;
  std::shared_ptr<IDisplayAd> inGameAd;
  ImmersiveAdType immersiveInGameAdType = ImmersiveAdType::DisplayCanvas;
  bool isImmersiveStartLoaded = false;
  bool isImmersiveVisible = false;
  glm::vec3 baseAngel{0.0f};
  std::function<void()> onEndLoadedAction;
  engine::Handle<PlaceAdsData> place;
  std::function<void()> OnShowAction;
  std::function<void()> OnClickAction;

 private:
  void Load();
  // Forgets an ad whose card went with its scene, so the next request loads a new one.
  void DropGoneAd();
  void OnLoaded(std::shared_ptr<IDisplayAd> ad);
  void OnLoadFailed(const std::string& message);
  void AttachPlace(PlaceAdsData* data);
  void MakeVisible(const glm::vec3& angle);
  bool Enabled() const { return !_hooks.isEnabled || _hooks.isEnabled(); }
  bool AnimationsOn() const { return _data._isEnableAnimations && _data._isEnableShowAnimations; }
  void StopAnimation();
  engine::Routine ShowAnimation(std::weak_ptr<bool> alive);
  engine::Routine OneAnimation(int index, float delay, std::function<void()> action,
                               std::weak_ptr<bool> alive);

  ImmersiveData _data;
  IAdmobSdk& _sdk;
  IAdsServiceHost& _host;
  FormatHooks _hooks;
  std::unique_ptr<IDisplayAdLoader> _loader;
  std::unique_ptr<IDisplayAdLoader> _retiredLoader;
  engine::RoutineHandle _animation;
  int _loadGeneration = 0;
  bool _signalled = false;  // the place's animation has signalled since it was started
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hc::ads::admob
