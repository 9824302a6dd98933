#pragma once
// The one door to advertising. It owns no ad logic: when created it picks the ad network's adapter
// by the device language (Yandex for Russian, AdMob for every other) and forwards every call to
// it. It also lends the adapter what a long-lived component has: routines that survive scene
// changes and templates to instantiate.
//
//   AdsService::Instance().ShowRewardedVideo({.onSuccess = grant, .onFailed = restore, .onSkipped =
//   restore}); AdsService::Instance().ShowInterstitial(InterstitialType::Interstitial);
//   AdsService::Instance().OnSetAdBannerHeight().Connect([](float pixels) { ... });
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/ads/AdsGlobalConfig.h"
#include "game/ads/IAdsProvider.h"
#include "game/ads/IAdsServiceHost.h"
#include "game/ads/IDisableAdsListener.h"
#include "game/base/Singleton.h"

namespace hc::engine {
class Transform;
}

namespace hc::ads {

namespace admob {
class AdmobController;
}
namespace yandex {
class YandexAdsController;
}

class AdsService : public base::Singleton<AdsService>, public IAdsServiceHost, public IDisableAdsListener {
 public:
  static constexpr float kDefaultTestBannerSize = 100.0f;

  // The live service, or null; unlike Instance() it never makes one.
  static AdsService* Current() { return _live.Get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Starts the adapter. Called at every start; the adapter ignores it while a start runs or after
  // one succeeded, so only a failed start is tried again.
  void InitializeProvider();
  void ManualInitialization() { InitializeProvider(); }

  bool IsInitialized() const;
  bool IsShowing() const;
  bool IsBannerInitialized() const;
  // Pixels of the banner, or the default height in density-independent units before it exists.
  float AdBannerHeight() const;
  bool InitialProcess() const;
  bool CanChangePrivacyOptions() const;
  bool SupportImmersiveController() const;
  // The run's start interstitial has had its turn (shown or passed over); at most one per run.
  bool IsStartShow() const { return _isStartShow; }
  void SetIsStartShow(bool value) { _isStartShow = value; }

  void ShowInterstitial(InterstitialType type);
  // Exactly one of the outcome callbacks per accepted request, after onAnyResult; a request made
  // while another is pending is ignored (no callback).
  void ShowRewardedVideo(RewardedVideoCallbacks callbacks);
  // The privacy-options form when the consent platform offers one, else the policy page in the
  // browser (the configured page when `policyUrl` is empty).
  void PrivacyPolicy(const std::string& policyUrl);

  bool ShowImmersive3D(PlaceAdsData* place, int index, ImmersiveAdType type, glm::vec3 position,
                       glm::vec3 rotation, glm::vec3 scale, engine::Transform* parent);
  bool ShowImmersive3DLocal(PlaceAdsData* place, int index, ImmersiveAdType type, glm::vec3 position,
                            glm::vec3 rotation, glm::vec3 scale, engine::Transform* parent);
  bool ShowImmersive2D(PlaceAdsData* place, int index, ImmersiveAdType type, glm::vec3 position,
                       glm::vec3 rotation, glm::vec3 scale, engine::Transform* parent, glm::vec2 anchorMax,
                       glm::vec2 anchorMin, glm::vec2 pivot, glm::vec3 anchoredPosition3D);
  bool ShowImmersive2DLocal(PlaceAdsData* place, int index, ImmersiveAdType type, glm::vec3 position,
                            glm::vec3 rotation, glm::vec3 scale, engine::Transform* parent,
                            glm::vec2 anchorMax, glm::vec2 anchorMin, glm::vec2 pivot,
                            glm::vec3 anchoredPosition3D);
  void RequestImmersive(int index, ImmersiveAdType type, std::function<void()> onLoaded);
  void HideImmersive(int index, bool isForce);
  void HideAllImmersive(bool isForce);
  // The slot the game reads and drives, or null (no such slot, or a network without display ads).
  admob::AdmobImmersive* GetAdmobImmersive(int index);
  bool CheckImmersiveController() const;

  void ShowAppOpenAds();
  void ShowRewardedInterstitialAd(RewardedInterstitialCallbacks callbacks);

  // Called by the adapters.
  void SetAdBannerHeight(float height) { _onSetAdBannerHeight.Emit(height); }
  void SetCompleteBannerInitialized() { _onBannerInitialized.Emit(); }
  void SetCanChangePrivacyOptions(bool value) { _onChangePrivacyOptions.Emit(value); }
  engine::Signal<float>& OnSetAdBannerHeight() { return _onSetAdBannerHeight; }
  engine::Signal<>& OnBannerInitialized() { return _onBannerInitialized; }
  engine::Signal<bool>& OnChangePrivacyOptions() { return _onChangePrivacyOptions; }

  void OnAdsDisabled() override;

  // A pretend banner height for trying the layout.
  void TestBanner();
  void SetAdBannerHeightTest(float size);
  float BannerSize = kDefaultTestBannerSize;

  // The adapter chosen at creation; null once it is gone.
  IAdsProvider* Provider() const;
  admob::AdmobController* AdmobAdapter() const;
  yandex::YandexAdsController* YandexAdapter() const;

  AdsGlobalConfig _adsGlobalConfig;

  engine::GameObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) override;
  engine::RoutineHandle StartHostRoutine(engine::Routine routine) override {
    return StartRoutine(std::move(routine));
  }
  void StopHostRoutine(engine::RoutineHandle& handle) override { StopRoutine(handle); }
  bool IsHostRoutineRunning(engine::RoutineHandle handle) const override;

 private:
  void CreateProvider();
  bool ShowImmersive(const ImmersiveShowRequest& request);

  engine::Handle<engine::Component> _providerComponent;
  IAdsProvider* _adsProvider = nullptr;
  bool _isStartShow = false;
  bool _listening = false;
  engine::Signal<float> _onSetAdBannerHeight;
  engine::Signal<> _onBannerInitialized;
  engine::Signal<bool> _onChangePrivacyOptions;

  static inline engine::Handle<AdsService> _live;
};

}  // namespace hc::ads
