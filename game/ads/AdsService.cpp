/*
 * Chooses one ad adapter at creation and relays calls to it. Awake claims the single live slot,
 * joins the ads-disabled listeners and builds the adapter; InitializeProvider starts it later,
 * either from Start or on an outside call. Forwarders go through Provider(), so once the adapter
 * is gone queries answer false, zero or null and commands do nothing, except that a rewarded video
 * request still reports failure. The four immersive variants fold into one request for
 * ShowImmersive. The adapter answers through the signals and the host methods.
 */
#include "game/ads/AdsService.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsStaticData.h"
#include "game/ads/AdsToast.h"
#include "game/ads/admob/AdmobController.h"
#include "game/ads/yandex/YandexAdsController.h"

namespace hc::ads {
namespace {

// Looks at the first two letters in either case, so "ru", "RU" and "Russian" match while "en" does
// not; the length test comes first because a one-letter string has no second letter to read.
bool IsRussian(const std::string& language) {
  return language.size() >= 2 && (language[0] == 'r' || language[0] == 'R') &&
         (language[1] == 'u' || language[1] == 'U');
}

}  // namespace

void AdsService::Awake() {
  // A duplicate destroys itself and leaves before it listens or builds an adapter, so the first
  // service keeps `_live`, and the duplicate's OnDestroy finds `_listening` false and no adapter
  // to remove.
  if (AdsService* other = _live.Get(); other && other != this) {
    engine::GameObject::Destroy(&GetGameObject());
    return;
  }
  _live.Reset(this);
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  // Listening from the start: the profile may switch ads off while the managers wake, before the
  // first frame.
  AdsStaticData::AddDisableAdsListener(this);
  _listening = true;
  CreateProvider();
}

void AdsService::Start() {
  if (_adsGlobalConfig.InitializeOnStart) InitializeProvider();
}

// The adapter sits on a game object of its own, created without a parent, so it is destroyed here
// explicitly. Clearing `_listening` keeps a repeated call from unregistering twice.
void AdsService::OnDestroy() {
  if (_listening) AdsStaticData::RemoveDisableAdsListener(this);
  _listening = false;
  if (engine::Component* provider = _providerComponent.Get())
    engine::GameObject::Destroy(&provider->GetGameObject());
  _adsProvider = nullptr;
}

// Asks for both clients but passes on one; the reference to the other is released when `ports`
// goes out of scope. The handle and the interface pointer are set to the same adapter, since the
// handle tells whether it is alive and the pointer gives access to its ad calls.
void AdsService::CreateProvider() {
  const AdNetworkPorts ports = AdNetworks::Create();
  if (IsRussian(engine::Application::SystemLanguage())) {
    auto& adapter =
        engine::GameObject::Create("YandexAdsController").AddComponent<yandex::YandexAdsController>();
    adapter.SetSdk(ports.yandex);
    _providerComponent.Reset(&adapter);
    _adsProvider = &adapter;
  } else {
    auto& adapter = engine::GameObject::Create("AdmobController").AddComponent<admob::AdmobController>();
    adapter.SetSdk(ports.admob);
    _providerComponent.Reset(&adapter);
    _adsProvider = &adapter;
  }
}

// The raw pointer cannot tell that the adapter was destroyed, so it is handed out only while the
// component handle still holds. Ask again for each use rather than store the result.
IAdsProvider* AdsService::Provider() const {
  return _providerComponent ? _adsProvider : nullptr;
}

// Null when the Yandex adapter was chosen as well as when there is no adapter, as a dynamic_cast
// of null gives null.
admob::AdmobController* AdsService::AdmobAdapter() const {
  return dynamic_cast<admob::AdmobController*>(Provider());
}

yandex::YandexAdsController* AdsService::YandexAdapter() const {
  return dynamic_cast<yandex::YandexAdsController*>(Provider());
}

void AdsService::InitializeProvider() {
  if (IAdsProvider* provider = Provider()) provider->Initialization(*this, *this);
}

bool AdsService::IsInitialized() const {
  const IAdsProvider* provider = Provider();
  return provider && provider->Initialized();
}

bool AdsService::IsShowing() const {
  const IAdsProvider* provider = Provider();
  return provider && provider->IsShowing();
}

bool AdsService::IsBannerInitialized() const {
  const IAdsProvider* provider = Provider();
  return provider && provider->IsBannerInitialized();
}

float AdsService::AdBannerHeight() const {
  const IAdsProvider* provider = Provider();
  return provider ? provider->AdBannerHeight() : 0.0f;
}

bool AdsService::InitialProcess() const {
  const IAdsProvider* provider = Provider();
  return provider && provider->InitialProcess();
}

bool AdsService::CanChangePrivacyOptions() const {
  const IAdsProvider* provider = Provider();
  return provider && provider->CanChangePrivacyOptions();
}

bool AdsService::SupportImmersiveController() const {
  const IAdsProvider* provider = Provider();
  return provider && provider->SupportImmersiveController();
}

void AdsService::ShowInterstitial(InterstitialType type) {
  if (IAdsProvider* provider = Provider()) provider->ShowInterstitial(type);
}

void AdsService::ShowRewardedVideo(RewardedVideoCallbacks callbacks) {
  if (IAdsProvider* provider = Provider()) {
    provider->ShowRewardedVideo(std::move(callbacks));
    return;
  }
  // No network at all: the caller still hears its answer.
  AdsToast::ShowKey(RewardedMessages{}.msgError);
  // Keeps the promised order, onAnyResult before the outcome, so a caller can clear its waiting
  // state in the first and react in the second. Either callback may be empty, and calling an empty
  // std::function would throw.
  if (callbacks.onAnyResult) callbacks.onAnyResult();
  if (callbacks.onFailed) callbacks.onFailed();
}

void AdsService::PrivacyPolicy(const std::string& policyUrl) {
  if (IAdsProvider* provider = Provider()) provider->PrivacyPolicy(policyUrl);
}

bool AdsService::ShowImmersive(const ImmersiveShowRequest& request) {
  IAdsProvider* provider = Provider();
  return provider && provider->ShowImmersive(request);
}

bool AdsService::ShowImmersive3D(PlaceAdsData* place, int index, ImmersiveAdType type, glm::vec3 position,
                                 glm::vec3 rotation, glm::vec3 scale, engine::Transform* parent) {
  // Designated initializers must keep the declaration order of ImmersiveShowRequest. Fields left
  // out here, such as `local` and `canvasLayout`, take the struct's defaults.
  return ShowImmersive({.place = place,
                        .index = index,
                        .type = type,
                        .position = position,
                        .rotation = rotation,
                        .scale = scale,
                        .parent = parent});
}

bool AdsService::ShowImmersive3DLocal(PlaceAdsData* place, int index, ImmersiveAdType type,
                                      glm::vec3 position, glm::vec3 rotation, glm::vec3 scale,
                                      engine::Transform* parent) {
  return ShowImmersive({.place = place,
                        .index = index,
                        .type = type,
                        .position = position,
                        .rotation = rotation,
                        .scale = scale,
                        .parent = parent,
                        .local = true});
}

bool AdsService::ShowImmersive2D(PlaceAdsData* place, int index, ImmersiveAdType type, glm::vec3 position,
                                 glm::vec3 rotation, glm::vec3 scale, engine::Transform* parent,
                                 glm::vec2 anchorMax, glm::vec2 anchorMin, glm::vec2 pivot,
                                 glm::vec3 anchoredPosition3D) {
  // `canvasLayout` marks a request that carries anchors, pivot and anchored position, which the 3D
  // variants leave out.
  return ShowImmersive({.place = place,
                        .index = index,
                        .type = type,
                        .position = position,
                        .rotation = rotation,
                        .scale = scale,
                        .parent = parent,
                        .canvasLayout = true,
                        .anchorMax = anchorMax,
                        .anchorMin = anchorMin,
                        .pivot = pivot,
                        .anchoredPosition3D = anchoredPosition3D});
}

bool AdsService::ShowImmersive2DLocal(PlaceAdsData* place, int index, ImmersiveAdType type,
                                      glm::vec3 position, glm::vec3 rotation, glm::vec3 scale,
                                      engine::Transform* parent, glm::vec2 anchorMax, glm::vec2 anchorMin,
                                      glm::vec2 pivot, glm::vec3 anchoredPosition3D) {
  return ShowImmersive({.place = place,
                        .index = index,
                        .type = type,
                        .position = position,
                        .rotation = rotation,
                        .scale = scale,
                        .parent = parent,
                        .local = true,
                        .canvasLayout = true,
                        .anchorMax = anchorMax,
                        .anchorMin = anchorMin,
                        .pivot = pivot,
                        .anchoredPosition3D = anchoredPosition3D});
}

// Without an adapter `onLoaded` is dropped uncalled, so its caller must not depend on hearing
// back.
void AdsService::RequestImmersive(int index, ImmersiveAdType type, std::function<void()> onLoaded) {
  if (IAdsProvider* provider = Provider()) provider->RequestImmersive(index, type, std::move(onLoaded));
}

void AdsService::HideImmersive(int index, bool isForce) {
  if (IAdsProvider* provider = Provider()) provider->HideImmersive(index, isForce);
}

void AdsService::HideAllImmersive(bool isForce) {
  if (IAdsProvider* provider = Provider()) provider->HideAllImmersive(isForce);
}

admob::AdmobImmersive* AdsService::GetAdmobImmersive(int index) {
  IAdsProvider* provider = Provider();
  return provider ? provider->GetAdmobImmersive(index) : nullptr;
}

bool AdsService::CheckImmersiveController() const {
  const IAdsProvider* provider = Provider();
  return provider && provider->CheckImmersiveController();
}

void AdsService::ShowAppOpenAds() {
  if (IAdsProvider* provider = Provider()) provider->ShowAppOpenAds();
}

// Unlike in ShowRewardedVideo, a missing adapter means that none of the callbacks runs.
void AdsService::ShowRewardedInterstitialAd(RewardedInterstitialCallbacks callbacks) {
  if (IAdsProvider* provider = Provider()) provider->ShowRewardedInterstitialAd(std::move(callbacks));
}

void AdsService::OnAdsDisabled() {
  if (IAdsProvider* provider = Provider()) provider->OnAdsDisabled();
}

void AdsService::TestBanner() {
  SetAdBannerHeightTest(BannerSize);
}

void AdsService::SetAdBannerHeightTest(float size) {
  if (IAdsProvider* provider = Provider()) provider->SetAdBannerHeight(size);
}

// An empty or unregistered name is logged and gives null, so the adapter must check the result
// before using it.
engine::GameObject* AdsService::InstantiateTemplate(const std::string& name, engine::Transform* parent) {
  if (name.empty() || !engine::Templates::Has(name)) {
    engine::Log::Error("ADS: no template '" + name + "'");
    return nullptr;
  }
  return engine::Templates::Instantiate(name, parent);
}

// The engine is tested before Current() is called, so a question asked while no engine exists gets
// false.
bool AdsService::IsHostRoutineRunning(engine::RoutineHandle handle) const {
  return handle.Valid() && engine::Engine::Exists() &&
         engine::Engine::Current().Routines().IsRunning(handle.id);
}

}  // namespace hc::ads
