/*
 * Plays the AdMob, consent and Yandex services on this machine, in one object. A load waits out
 * its configured delay in After, draws against the fill rate and answers with an ad object or an
 * error; full-screen ads and the consent form are put on the shared OfflineAdsCanvas. Delayed
 * callbacks hold a weak pointer to the network and give up once it is gone, so it has to be owned
 * by a shared_ptr, as Create arranges. The consent status starts as Unknown and is settled by
 * Update or by the player's answer to the form.
 */
#include "game/ads/offline/OfflineAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "game/ads/BannerHeight.h"
#include "game/ads/offline/ConsentFormView.h"
#include "game/ads/offline/OfflineAdsCanvas.h"
#include "game/ads/offline/OfflineBannerView.h"
#include "game/ads/offline/OfflineConsentForm.h"
#include "game/ads/offline/OfflineDisplayAdLoader.h"
#include "game/ads/offline/OfflineFullScreenAd.h"
#include "game/ads/offline/OfflineYandexBanner.h"
#include "game/ads/offline/OfflineYandexInterstitial.h"
#include "game/ads/offline/OfflineYandexLoader.h"
#include "game/ads/offline/OfflineYandexRewardedAd.h"

namespace hc::ads::offline {
namespace {

// The height a phone screen is laid out in: a window is treated as a phone of that many
// density-independent units, so a banner takes the share of it a phone's banner does.
constexpr float kPhoneHeightDp = 640.0f;

// A draw in [0, 1) from the network's own generator: its fill decisions must not shift the
// game's seeded draws.
float Draw(std::mt19937& random) {
  // Dropping the low 8 of 32 bits leaves 24, which a float holds exactly. The largest draw is
  // therefore 16777215 / 16777216, and rounding can never turn it into 1.
  return static_cast<float>(random() >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

std::optional<OfflineAdsConfig> OfflineAdNetwork::LoadConfig() {
  return engine::Resources::Load<OfflineAdsConfig>(kConfigAsset);
}

std::shared_ptr<OfflineAdNetwork> OfflineAdNetwork::Create() {
  std::optional<OfflineAdsConfig> config = LoadConfig();
  if (!config) engine::Log::Error("ADS: the offline ad network runs on its default settings");
  // The run's mode is read here and the network keeps it for life, so SetMode has an effect only
  // before Create.
  return Create(config.value_or(OfflineAdsConfig{}), _runMode);
}

std::shared_ptr<OfflineAdNetwork> OfflineAdNetwork::Create(OfflineAdsConfig config, OfflineAdsMode mode) {
  // The canvas comes up with the network, off or not, so scripts find their "ad" command.
  if (engine::Engine::Exists()) OfflineAdsCanvas::Ensure();
  return std::make_shared<OfflineAdNetwork>(std::move(config), mode);
}

// The seed is fixed, so the same order of requests gets the same fills and failures in every run.
OfflineAdNetwork::OfflineAdNetwork(OfflineAdsConfig config, OfflineAdsMode mode)
    : _config(std::move(config)), _mode(mode), _random(0x0ffad5u) {}

void OfflineAdNetwork::After(float seconds, std::function<void()> call) {
  // The call is dropped, not queued: in the off mode, or without an engine, the requests that wait
  // on this never hear back.
  if (_mode == OfflineAdsMode::Off || !engine::Engine::Exists()) return;
  OfflineAdsCanvas& canvas = OfflineAdsCanvas::Ensure();
  engine::Engine& engine = engine::Engine::Current();
  // A negative delay counts as zero, and even zero goes through the scheduler, so the caller has
  // returned before its answer comes.
  engine.Delayed().Schedule(std::max(seconds, 0.0f), std::move(call), true, &canvas, engine.Clock());
}

bool OfflineAdNetwork::Fills(const OfflineFormatSettings& settings) {
  if (_mode == OfflineAdsMode::Unfilled) return false;
  // A sure fill spends no draw and leaves the random sequence where it was. Below that, draws
  // start at 0 and stay under 1, so a rate of 0.25 passes about one load in four and a rate of 0
  // passes none.
  if (settings.fill >= 1.0f) return true;
  return Draw(_random) < settings.fill;
}

bool OfflineAdNetwork::FailsToPresent(const OfflineFormatSettings& settings) {
  // A rate of zero spends no draw either, so switching failures on for one format shifts the later
  // fill decisions of the others too.
  if (settings.failToPresent <= 0.0f) return false;
  return Draw(_random) < settings.failToPresent;
}

engine::Transform& OfflineAdNetwork::CanvasRoot() {
  return OfflineAdsCanvas::Ensure().Root();
}

FullScreenAdView& OfflineAdNetwork::Present(const FullScreenSpec& spec, FullScreenEvents events) {
  OfflineAdsCanvas& canvas = OfflineAdsCanvas::Ensure();
  FullScreenAdView& view = FullScreenAdView::Create(canvas.Root(), spec, std::move(events));
  canvas.SetFullScreen(&view);
  return view;
}

float OfflineAdNetwork::Density() const {
  const float platform = BannerHeight::SaneDpi(engine::Application::Dpi());
  // Scales with the window's height: 1280 pixels over 640 units gives twice kBaseDpi, or two
  // pixels to a unit. Taking the larger of this and the platform's value means a banner is never
  // laid out smaller than the platform's density asks.
  const float window =
      BannerHeight::kBaseDpi * static_cast<float>(engine::Application::ScreenHeight()) / kPhoneHeightDp;
  return std::max(platform, window);
}

// --- AdMob ---------------------------------------------------------------------------------

void OfflineAdNetwork::Initialize(std::function<void()> onComplete) {
  std::weak_ptr<OfflineAdNetwork> self = weak_from_this();
  After(_config.initLatency, [self, onComplete = std::move(onComplete)] {
    auto live = self.lock();
    if (!live) return;
    live->_initialized = true;
    engine::Log::Info("ADS: the offline ad network is up");
    if (onComplete) onComplete();
  });
}

void OfflineAdNetwork::LoadFullScreen(FullScreenKind kind, const OfflineFormatSettings& settings,
                                      admob::LoadAnswer answer) {
  std::weak_ptr<OfflineAdNetwork> self = weak_from_this();
  // The settings are copied into the delayed call, so it does not lean on the caller's reference
  // once this method has returned.
  After(settings.latency, [self, kind, settings, answer = std::move(answer)] {
    auto live = self.lock();
    if (!live || !answer) return;
    if (!live->Fills(settings)) {
      answer(nullptr, std::string(kNoFill));
      return;
    }
    // Only a filled load takes a creative, so a miss does not use up a turn. The number just keeps
    // counting up, and HouseAds::At wraps it into the list.
    answer(std::make_shared<OfflineFullScreenAd>(self, kind, live->NextCreative(), settings), std::nullopt);
  });
}

void OfflineAdNetwork::LoadInterstitial(const std::string& /*adUnitId*/, const admob::AdRequest& /*request*/,
                                        admob::LoadAnswer answer) {
  LoadFullScreen(FullScreenKind::Interstitial, _config.interstitial, std::move(answer));
}

void OfflineAdNetwork::LoadRewarded(const std::string& /*adUnitId*/, const admob::AdRequest& /*request*/,
                                    admob::LoadAnswer answer) {
  LoadFullScreen(FullScreenKind::Rewarded, _config.rewarded, std::move(answer));
}

void OfflineAdNetwork::LoadRewardedInterstitial(const std::string& /*adUnitId*/,
                                                const admob::AdRequest& /*request*/,
                                                admob::LoadAnswer answer) {
  // Shares the rewarded kind, and with it the countdown and the payout. Only its settings are its
  // own.
  LoadFullScreen(FullScreenKind::Rewarded, _config.rewardedInterstitial, std::move(answer));
}

void OfflineAdNetwork::LoadAppOpen(const std::string& /*adUnitId*/, const admob::AdRequest& /*request*/,
                                   admob::LoadAnswer answer) {
  LoadFullScreen(FullScreenKind::AppOpen, _config.appOpen, std::move(answer));
}

admob::AdSize OfflineAdNetwork::AnchoredAdaptiveBannerSizeFullWidth() {
  // Turns the window's width into density-independent units. At 720 by 1280 pixels the window's
  // density is twice kBaseDpi, which gives a width of 360 unless the platform's density is higher.
  return {static_cast<float>(engine::Application::ScreenWidth()) * BannerHeight::kBaseDpi / Density(),
          _config.bannerHeightDp};
}

std::unique_ptr<admob::IBannerView> OfflineAdNetwork::CreateBannerView(const std::string& /*adUnitId*/,
                                                                       const admob::AdSize& size) {
  // Only the height of the requested size is handed on; the width is not used.
  return std::make_unique<OfflineBannerView>(weak_from_this(), size.height);
}

std::unique_ptr<admob::IDisplayAdLoader> OfflineAdNetwork::CreateDisplayAdLoader(
    const std::string& /*adUnitId*/, ImmersiveAdType /*type*/, int ratioWidth, int ratioHeight) {
  return std::make_unique<OfflineDisplayAdLoader>(weak_from_this(), ratioWidth, ratioHeight);
}

void OfflineAdNetwork::SetAppStateListener(std::function<void(admob::AppState)> listener) {
  _appStateListener = std::move(listener);
  if (!engine::Engine::Exists()) return;
  std::weak_ptr<OfflineAdNetwork> self = weak_from_this();
  // The canvas gets a forwarder that reads _appStateListener when the focus changes, not a copy of
  // the listener. Setting an empty listener later therefore silences it.
  OfflineAdsCanvas::Ensure().SetFocusListener([self](bool focused) {
    auto live = self.lock();
    if (live && live->_appStateListener)
      live->_appStateListener(focused ? admob::AppState::Foreground : admob::AppState::Background);
  });
}

// --- Consent -------------------------------------------------------------------------------

void OfflineAdNetwork::Update(const admob::ConsentRequestParameters& /*parameters*/,
                              std::function<void(admob::ConsentError)> onUpdated) {
  std::weak_ptr<OfflineAdNetwork> self = weak_from_this();
  After(_config.initLatency, [self, onUpdated = std::move(onUpdated)] {
    auto live = self.lock();
    if (!live) return;
    // It is the key's presence that counts, not its value: a stored 0, a refusal, still means
    // Obtained. Until this delayed call runs the status stays as it was, Unknown at the start.
    if (!live->_config.consentRequired)
      live->_consentStatus = admob::ConsentStatus::NotRequired;
    else
      live->_consentStatus = engine::Prefs::HasKey(kConsentPref) ? admob::ConsentStatus::Obtained
                                                                 : admob::ConsentStatus::Required;
    if (onUpdated) onUpdated(std::nullopt);
  });
}

admob::PrivacyOptionsRequirementStatus OfflineAdNetwork::GetPrivacyOptionsRequirementStatus() const {
  // Once the status is known the answer follows the settings alone. It stays Required after the
  // player has consented, so the choice can be opened again.
  if (_consentStatus == admob::ConsentStatus::Unknown) return admob::PrivacyOptionsRequirementStatus::Unknown;
  return _config.consentRequired ? admob::PrivacyOptionsRequirementStatus::Required
                                 : admob::PrivacyOptionsRequirementStatus::NotRequired;
}

bool OfflineAdNetwork::IsConsentFormAvailable() const {
  return _config.consentRequired;
}

bool OfflineAdNetwork::CanRequestAds() const {
  // Unknown counts as no, just like Required, so a caller has to wait for Update's answer before
  // asking.
  return _consentStatus == admob::ConsentStatus::NotRequired ||
         _consentStatus == admob::ConsentStatus::Obtained;
}

void OfflineAdNetwork::ShowConsentForm(std::function<void(admob::ConsentError)> onClosed) {
  // Without an engine there is no canvas to draw on, and onClosed is not called.
  if (!engine::Engine::Exists()) return;
  OfflineAdsCanvas& canvas = OfflineAdsCanvas::Ensure();
  if (ConsentFormView* open = canvas.ConsentForm()) {
    // One form at a time; the earlier caller hears nothing, as on the platform.
    engine::GameObject::Destroy(&open->GetGameObject());
  }
  std::weak_ptr<OfflineAdNetwork> self = weak_from_this();
  ConsentFormView& form =
      ConsentFormView::Create(canvas.Root(), [self, onClosed = std::move(onClosed)](bool consent) {
        auto live = self.lock();
        if (!live) return;
        // Either answer is an answer: ads may be requested, personalised or not.
        engine::Prefs::SetInt(kConsentPref, consent ? 1 : 0);
        // The answer is stored and the status set before onClosed runs, so a caller that asks
        // CanRequestAds from there gets true. The stored key is what a later Update looks for.
        live->_consentStatus = admob::ConsentStatus::Obtained;
        engine::Log::Info(std::string("ADS: consent ") + (consent ? "given" : "refused"));
        if (onClosed) onClosed(std::nullopt);
      });
  // Registered so that the next call can find this form through ConsentForm() and take it down
  // first.
  canvas.SetConsentForm(&form);
}

void OfflineAdNetwork::LoadConsentForm(
    std::function<void(std::shared_ptr<admob::IConsentForm>, admob::ConsentError)> onLoaded) {
  std::weak_ptr<OfflineAdNetwork> self = weak_from_this();
  // The delay of zero keeps the answer from arriving inside this call, as with the other loads.
  After(0.0f, [self, onLoaded = std::move(onLoaded)] {
    auto live = self.lock();
    if (!live || !onLoaded) return;
    if (!live->_config.consentRequired) {
      onLoaded(nullptr, std::string("No consent form is needed here."));
      return;
    }
    // The form holds the network weakly, so a caller that keeps the form does not keep the network
    // alive. Shown after the network is gone, it does nothing and its onClosed is not called.
    auto form =
        std::make_shared<OfflineConsentForm>([self](std::function<void(admob::ConsentError)> onClosed) {
          if (auto network = self.lock()) network->ShowConsentForm(std::move(onClosed));
        });
    onLoaded(form, std::nullopt);
  });
}

void OfflineAdNetwork::ShowPrivacyOptionsForm(std::function<void(admob::ConsentError)> onClosed) {
  // This refusal is given at once, inside the call, without After, so it comes even in the off
  // mode.
  if (!_config.consentRequired) {
    if (onClosed) onClosed(std::string("The privacy options form is not required."));
    return;
  }
  ShowConsentForm(std::move(onClosed));
}

// --- Yandex --------------------------------------------------------------------------------

yandex::BannerAdSize OfflineAdNetwork::StickySize(float widthDp) {
  return {widthDp, _config.bannerHeightDp};
}

float OfflineAdNetwork::ConvertPixelsToDp(float pixels) {
  // Uses the same Density as the banner sizes, so both agree on the scale: at twice kBaseDpi, 100
  // pixels are 50 units.
  return pixels * BannerHeight::kBaseDpi / Density();
}

float OfflineAdNetwork::SafeAreaWidthPixels() {
  // The whole window counts as safe: no inset is taken off.
  return static_cast<float>(engine::Application::ScreenWidth());
}

std::unique_ptr<yandex::IYandexBanner> OfflineAdNetwork::CreateBanner(const std::string& /*adUnitId*/,
                                                                      const yandex::BannerAdSize& size) {
  return std::make_unique<OfflineYandexBanner>(weak_from_this(), size);
}

std::unique_ptr<yandex::IYandexInterstitialLoader> OfflineAdNetwork::CreateInterstitialLoader() {
  // One loader template serves both formats. The pointer to member tells it which block of the
  // network's settings to go by.
  return std::make_unique<OfflineYandexLoader<yandex::IYandexInterstitialLoader, OfflineYandexInterstitial>>(
      weak_from_this(), &OfflineAdsConfig::interstitial);
}

std::unique_ptr<yandex::IYandexRewardedLoader> OfflineAdNetwork::CreateRewardedLoader() {
  return std::make_unique<OfflineYandexLoader<yandex::IYandexRewardedLoader, OfflineYandexRewardedAd>>(
      weak_from_this(), &OfflineAdsConfig::rewarded);
}

}  // namespace hc::ads::offline
