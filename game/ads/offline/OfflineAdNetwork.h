#pragma once
// The ad network of this machine: it serves house ads, drawn by the game on its own top-most
// canvas, to both adapters. Loads take the configured time (real seconds, so a paused game still
// gets its ads) and find an ad as often as the configured fill rate says; `--ads unfilled` makes
// every load fail, `--ads off` leaves every request unanswered, as a network that never starts.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "game/ads/admob/IAdmobSdk.h"
#include "game/ads/admob/IUmpSdk.h"
#include "game/ads/offline/FullScreenAdView.h"
#include "game/ads/offline/OfflineAdsConfig.h"
#include "game/ads/offline/OfflineAdsMode.h"
#include "game/ads/yandex/IYandexSdk.h"

namespace hc::ads::offline {

class OfflineAdsCanvas;

class OfflineAdNetwork : public admob::IAdmobSdk,
                         public admob::IUmpSdk,
                         public yandex::IYandexSdk,
                         public std::enable_shared_from_this<OfflineAdNetwork> {
 public:
  static constexpr const char* kConfigAsset = "ads/offline";
  static constexpr const char* kNoFill = "No fill.";
  static constexpr const char* kConsentPref = "OfflineAds.Consent";

  // With the run's mode and the content's settings (their defaults, logged, when the file is bad).
  static std::shared_ptr<OfflineAdNetwork> Create();
  static std::shared_ptr<OfflineAdNetwork> Create(OfflineAdsConfig config, OfflineAdsMode mode);
  static void SetMode(OfflineAdsMode mode) { _runMode = mode; }
  static OfflineAdsMode RunMode() { return _runMode; }
  static std::optional<OfflineAdsConfig> LoadConfig();

  OfflineAdNetwork(OfflineAdsConfig config, OfflineAdsMode mode);
  const OfflineAdsConfig& Config() const { return _config; }
  OfflineAdsMode Mode() const { return _mode; }

  // The AdMob client.
  void Initialize(std::function<void()> onComplete) override;
  void InitializeDisplayAds() override {}
  void InitializeMediation() override {}
  void LoadInterstitial(const std::string& adUnitId, const admob::AdRequest& request,
                        admob::LoadAnswer answer) override;
  void LoadRewarded(const std::string& adUnitId, const admob::AdRequest& request,
                    admob::LoadAnswer answer) override;
  void LoadRewardedInterstitial(const std::string& adUnitId, const admob::AdRequest& request,
                                admob::LoadAnswer answer) override;
  void LoadAppOpen(const std::string& adUnitId, const admob::AdRequest& request,
                   admob::LoadAnswer answer) override;
  admob::AdSize AnchoredAdaptiveBannerSizeFullWidth() override;
  std::unique_ptr<admob::IBannerView> CreateBannerView(const std::string& adUnitId,
                                                       const admob::AdSize& size) override;
  std::unique_ptr<admob::IDisplayAdLoader> CreateDisplayAdLoader(const std::string& adUnitId,
                                                                 ImmersiveAdType type, int ratioWidth,
                                                                 int ratioHeight) override;
  void SetAppStateListener(std::function<void(admob::AppState)> listener) override;
  admob::IUmpSdk& Consent() override { return *this; }

  // The consent platform.
  void Update(const admob::ConsentRequestParameters& parameters,
              std::function<void(admob::ConsentError)> onUpdated) override;
  admob::ConsentStatus GetConsentStatus() const override { return _consentStatus; }
  admob::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override;
  bool IsConsentFormAvailable() const override;
  bool CanRequestAds() const override;
  void LoadConsentForm(
      std::function<void(std::shared_ptr<admob::IConsentForm>, admob::ConsentError)> onLoaded) override;
  void ShowPrivacyOptionsForm(std::function<void(admob::ConsentError)> onClosed) override;

  // The Yandex client.
  yandex::BannerAdSize StickySize(float widthDp) override;
  float ConvertPixelsToDp(float pixels) override;
  float SafeAreaWidthPixels() override;
  std::unique_ptr<yandex::IYandexBanner> CreateBanner(const std::string& adUnitId,
                                                      const yandex::BannerAdSize& size) override;
  std::unique_ptr<yandex::IYandexInterstitialLoader> CreateInterstitialLoader() override;
  std::unique_ptr<yandex::IYandexRewardedLoader> CreateRewardedLoader() override;

  // What the network's ads use.
  // Runs `call` after `seconds` of real time unless the network is off; never at once.
  void After(float seconds, std::function<void()> call);
  // Whether a load of these settings finds an ad (never in the unfilled mode).
  bool Fills(const OfflineFormatSettings& settings);
  bool FailsToPresent(const OfflineFormatSettings& settings);
  // The next house ad in turn.
  int NextCreative() { return _creative++; }
  // Puts a full-screen ad up; it replaces none: a second one waits under the first.
  FullScreenAdView& Present(const FullScreenSpec& spec, FullScreenEvents events);
  // Screen density the window is treated as having: that of a phone 640 units tall, or the
  // platform's own when higher.
  float Density() const;
  engine::Transform& CanvasRoot();

 private:
  void LoadFullScreen(FullScreenKind kind, const OfflineFormatSettings& settings, admob::LoadAnswer answer);
  void ShowConsentForm(std::function<void(admob::ConsentError)> onClosed);

  OfflineAdsConfig _config;
  OfflineAdsMode _mode;
  std::mt19937 _random;
  int _creative = 0;
  bool _initialized = false;
  admob::ConsentStatus _consentStatus = admob::ConsentStatus::Unknown;
  std::function<void(admob::AppState)> _appStateListener;

  static inline OfflineAdsMode _runMode = OfflineAdsMode::Offline;
};

}  // namespace hc::ads::offline
