/*
 * Plays the AdMob client and its consent platform in one object. Load requests are queued by kind
 * together with their answer callbacks; Fill or Fail takes the oldest one and answers it, and the
 * ad that Fill returns is then driven through Open, Earn and Close. Banner views and display ad
 * loaders belong to whoever asked for them, while the SDK keeps raw pointers in lists that these
 * objects enter and leave by themselves.
 */
#pragma once
// The AdMob client as a test drives it: every load waits until the test answers it, every ad
// raises its events when the test says so.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/admob/IAdmobSdk.h"
#include "game/ads/admob/IUmpSdk.h"

namespace hc::testing {

// Serves all four full-screen kinds. It has to be owned by a shared_ptr, as Fill does, because
// shared_from_this throws otherwise. No order of events is enforced: the test decides which ones
// come and when.
class FakeFullScreenAd : public ads::admob::IFullScreenAd,
                         public std::enable_shared_from_this<FakeFullScreenAd> {
 public:
  // Destroy wins over `canShow`, so a destroyed ad is refused even when the test left the flag
  // true.
  bool CanShowAd() const override { return canShow && !destroyed; }
  // Only records the call and keeps the reward callback; no event is raised. It does not consult
  // CanShowAd, so `shows` also counts calls made on an ad that was not ready.
  void Show(std::function<void()> onUserEarnedReward) override {
    ++shows;
    earn = std::move(onUserEarnedReward);
  }
  void Destroy() override { destroyed = true; }

  // The network's events, each raised while the ad keeps itself alive, as a real client does.
  void Open() {
    // A listener may drop the last outside reference to this ad; without `self` the signal would
    // be destroyed while it is still emitting.
    auto self = shared_from_this();
    OnAdFullScreenContentOpened.Emit();
  }
  void Earn() {
    // Does nothing before Show has supplied a callback. The callback is not cleared, so calling
    // Earn twice rewards twice.
    if (earn) earn();
  }
  void Close() {
    auto self = shared_from_this();
    OnAdFullScreenContentClosed.Emit();
  }
  void FailToPresent(const std::string& why = "Internal error") {
    auto self = shared_from_this();
    OnAdFullScreenContentFailed.Emit(why);
  }

  bool canShow = true;
  bool destroyed = false;
  int shows = 0;
  std::function<void()> earn;
};

// Loading only counts; the test answers with Loaded after setting `heightPixels`, since the height
// is read at the time of the call. Destroy merely sets a flag, so a view stays in the SDK's list
// until its owner deletes it.
class FakeBannerView : public ads::admob::IBannerView {
 public:
  // `live` is the SDK's own vector, held by reference, so the SDK must outlive the views it
  // creates.
  explicit FakeBannerView(std::vector<FakeBannerView*>& live) : _live(live) { _live.push_back(this); }
  ~FakeBannerView() override { std::erase(_live, this); }
  void LoadAd(const ads::admob::AdRequest&) override { ++loads; }
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  void Destroy() override { destroyed = true; }
  float GetHeightInPixels() const override { return heightPixels; }
  void Loaded() { OnBannerAdLoaded.Emit(); }

  int loads = 0;
  // A banner counts as visible from creation until Hide is called, unlike the Yandex fake, which
  // starts hidden.
  bool visible = true;
  bool destroyed = false;
  float heightPixels = 120.0f;

 private:
  std::vector<FakeBannerView*>& _live;
};

// Of the placement calls only the parent, local position and local scale are kept; the others are
// accepted and dropped.
class FakeDisplayAd : public ads::admob::IDisplayAd {
 public:
  bool ShowAd() override {
    // Counted before the result is known, so failed attempts with `showWorks` false are included.
    ++shows;
    return showWorks;
  }
  float AspectRatio() const override { return 1.2f; }
  void SetParent(engine::Transform* p) override { parent = p; }
  void SetPosition(const glm::vec3&) override {}
  void SetLocalPosition(const glm::vec3& p) override { localPosition = p; }
  void SetRotation(const glm::vec3&) override {}
  void SetLocalRotation(const glm::vec3&) override {}
  void SetAnchorMax(const glm::vec2&) override {}
  void SetAnchorMin(const glm::vec2&) override {}
  void SetPivot(const glm::vec2&) override {}
  void SetAnchoredPosition3D(const glm::vec3&) override {}
  void SetLocalScale(const glm::vec3& s) override { scale = s; }
  void DontDestroyOnLoad() override {}
  void Destroy() override { destroyed = true; }
  engine::Object* TweenTarget() const override { return nullptr; }
  // Independent of Destroy: a test sets `gone` itself to play an ad whose object has vanished.
  bool IsGone() const override { return gone; }

  bool showWorks = true;
  bool gone = false;
  int shows = 0;
  bool destroyed = false;
  engine::Transform* parent = nullptr;
  // Starts at -1 on each axis, so a position of zero set by the game can be told from no call at
  // all.
  glm::vec3 localPosition{-1.0f};
  glm::vec3 scale{-1.0f};
};

class FakeDisplayAdLoader : public ads::admob::IDisplayAdLoader {
 public:
  explicit FakeDisplayAdLoader(std::vector<FakeDisplayAdLoader*>& live) : _live(live) {
    _live.push_back(this);
  }
  ~FakeDisplayAdLoader() override { std::erase(_live, this); }
  void LoadAd(const ads::admob::AdRequest&) override { ++loads; }
  // Delivers a new ad through the signal and returns the same one to the test. It does not check
  // `loads`, so it works even when nothing was requested.
  std::shared_ptr<FakeDisplayAd> Fill() {
    auto ad = std::make_shared<FakeDisplayAd>();
    OnAdLoaded.Emit(ad);
    return ad;
  }

  int loads = 0;

 private:
  std::vector<FakeDisplayAdLoader*>& _live;
};

class FakeAdmobSdk : public ads::admob::IAdmobSdk, public ads::admob::IUmpSdk {
 public:
  struct Load {
    std::string id;
    ads::admob::LoadAnswer answer;
  };
  enum Kind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

  void Initialize(std::function<void()> onComplete) override {
    ++initializeCalls;
    // With `completesInitialization` false the callback is dropped rather than stored, so this
    // start can never be finished later. A subclass that needs a delayed start has to override the
    // method and keep the callback.
    if (completesInitialization && onComplete) onComplete();
  }
  void InitializeDisplayAds() override {}
  void InitializeMediation() override {}
  void LoadInterstitial(const std::string& id, const ads::admob::AdRequest&,
                        ads::admob::LoadAnswer a) override {
    loads[Interstitial].push_back({id, std::move(a)});
  }
  void LoadRewarded(const std::string& id, const ads::admob::AdRequest&, ads::admob::LoadAnswer a) override {
    loads[Rewarded].push_back({id, std::move(a)});
  }
  void LoadRewardedInterstitial(const std::string& id, const ads::admob::AdRequest&,
                                ads::admob::LoadAnswer a) override {
    loads[RewardedInterstitial].push_back({id, std::move(a)});
  }
  void LoadAppOpen(const std::string& id, const ads::admob::AdRequest&, ads::admob::LoadAnswer a) override {
    loads[AppOpen].push_back({id, std::move(a)});
  }
  // A fixed size, whatever the screen of the test.
  ads::admob::AdSize AnchoredAdaptiveBannerSizeFullWidth() override { return {360.0f, 60.0f}; }
  std::unique_ptr<ads::admob::IBannerView> CreateBannerView(const std::string&,
                                                            const ads::admob::AdSize&) override {
    return std::make_unique<FakeBannerView>(banners);
  }
  std::unique_ptr<ads::admob::IDisplayAdLoader> CreateDisplayAdLoader(const std::string&,
                                                                      ads::ImmersiveAdType, int,
                                                                      int) override {
    return std::make_unique<FakeDisplayAdLoader>(displayLoaders);
  }
  void SetAppStateListener(std::function<void(ads::admob::AppState)> listener) override {
    // Only stored, replacing any earlier listener; a test calls `appState` itself to play a move
    // to the background or back.
    appState = std::move(listener);
  }
  ads::admob::IUmpSdk& Consent() override { return *this; }

  // The consent platform: nothing to ask unless a test says so.
  void Update(const ads::admob::ConsentRequestParameters&,
              std::function<void(ads::admob::ConsentError)> cb) override {
    // Answered inside the call with no error, so callers must cope with the callback running
    // before Update returns.
    if (cb) cb(std::nullopt);
  }
  ads::admob::ConsentStatus GetConsentStatus() const override { return consentStatus; }
  ads::admob::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override {
    return privacyOptions;
  }
  bool IsConsentFormAvailable() const override { return false; }
  bool CanRequestAds() const override { return true; }
  // Never calls back, which fits IsConsentFormAvailable answering false.
  void LoadConsentForm(
      std::function<void(std::shared_ptr<ads::admob::IConsentForm>, ads::admob::ConsentError)>) override {}
  void ShowPrivacyOptionsForm(std::function<void(ads::admob::ConsentError)> cb) override {
    ++privacyFormsShown;
    if (cb) cb(std::nullopt);
  }

  int Pending(Kind kind) const {
    // Uses find because indexing would insert an empty queue, which a const method cannot do.
    auto it = loads.find(kind);
    return it == loads.end() ? 0 : static_cast<int>(it->second.size());
  }
  // Answers the oldest load of that kind with an ad.
  std::shared_ptr<FakeFullScreenAd> Fill(Kind kind) {
    // The request leaves the queue before its answer runs. If the answer asks for the next ad at
    // once, a queue of one goes to zero and back to one, and that new request stays pending.
    auto load = Take(kind);
    auto ad = std::make_shared<FakeFullScreenAd>();
    if (load.answer) load.answer(ad, std::nullopt);
    return ad;
  }
  void Fail(Kind kind, const std::string& why = "No fill.") {
    auto load = Take(kind);
    // A failure is a null ad with a text, where Fill gives an ad and no error.
    if (load.answer) load.answer(nullptr, why);
  }
  Load Take(Kind kind) {
    auto& queue = loads[kind];
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value. The test is marked failed and an empty Load goes back, which is why Fill and Fail
    // check `answer` before calling it.
    EXPECT_FALSE(queue.empty()) << "no load of that kind to answer";
    if (queue.empty()) return {};
    Load load = std::move(queue.front());
    queue.pop_front();
    return load;
  }

  bool completesInitialization = true;
  int initializeCalls = 0;
  int privacyFormsShown = 0;
  ads::admob::ConsentStatus consentStatus = ads::admob::ConsentStatus::NotRequired;
  ads::admob::PrivacyOptionsRequirementStatus privacyOptions =
      ads::admob::PrivacyOptionsRequirementStatus::NotRequired;
  std::map<Kind, std::deque<Load>> loads;
  // Not owned; pointers appear in creation order and vanish when the view is deleted, so a test
  // should not hold one across that.
  std::vector<FakeBannerView*> banners;
  std::vector<FakeDisplayAdLoader*> displayLoaders;
  std::function<void(ads::admob::AppState)> appState;
};

}  // namespace hc::testing
