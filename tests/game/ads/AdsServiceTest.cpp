// The advertising service as the game sees it: one adapter started once, the switch that turns ads
// off for the run, the privacy-policy button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/IUrlOpener.h"
#include "game/ads/InternetConnectionMonitor.h"
#include "game/ads/admob/AdmobController.h"
#include "tests/game/ads/AdsFixture.h"
#include "tests/game/ads/FakeReachabilityBackend.h"

namespace hc::testing {
namespace {

using ads::ConnectionState;

// Reports success without opening anything, and keeps the requested pages in order for the test to
// compare.
class UrlRecorder : public ads::IUrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class AdsServiceTest : public AdsFixture {
 protected:
  // A monitor whose pings the test answers; it sends nothing anywhere.
  FakeReachabilityBackend& Monitor() {
    auto& monitor = engine::GameObject::Create("InternetConnectionMonitor")
                        .AddComponent<ads::InternetConnectionMonitor>();
    ads::InternetConnectionMonitorConfig config;
    config.useInternetConnectionMonitoring = true;
    config.pingAddress = "127.0.0.1:9";
    config.maxTryCount = 1;
    monitor.SetConfig(config);
    auto backend = std::make_unique<FakeReachabilityBackend>();
    // Taken before the move: the monitor owns the backend from then on, and the reference holds
    // only while the monitor keeps it.
    FakeReachabilityBackend& fake = *backend;
    monitor.SetBackend(std::move(backend));
    return fake;
  }
};

// The fake copies `nextPing` into each new ping, so changing it between calls decides how the next
// connection check ends.
TEST_F(AdsServiceTest, TheAdapterStartsOnceAndOnlyAFailedStartIsTriedAgain) {
  FakeReachabilityBackend& network = Monitor();
  network.nextPing = ads::PingStatus::Failed;
  auto& service = Service();
  service.ManualInitialization();
  Frames(3);
  EXPECT_FALSE(service.IsInitialized());
  EXPECT_FALSE(service.InitialProcess()) << "no connection: the start is given up";
  // Zero here shows that the connection is checked before the network client is touched at all.
  EXPECT_EQ(admob->initializeCalls, 0);

  network.nextPing = ads::PingStatus::Answered;
  service.ManualInitialization();  // the next start of the game asks again
  EXPECT_TRUE(service.InitialProcess());
  service.ManualInitialization();  // while it runs
  Frames(4);
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_FALSE(service.InitialProcess());
  service.ManualInitialization();
  Frames(4);
  // Four requests, one real start: the first stopped at the failed ping, the second went through,
  // the third came during the start and the fourth after it.
  EXPECT_EQ(admob->initializeCalls, 1);
  EXPECT_TRUE(logs.Contains("Ads Admob Initialized"));
}

// ManualInitialization is called only once, while the ping fails. The later start has to come from
// the service itself reacting to the monitor.
TEST_F(AdsServiceTest, AConnectionFoundLaterStartsTheAdapter) {
  FakeReachabilityBackend& network = Monitor();
  network.nextPing = ads::PingStatus::Failed;
  auto& service = Service();
  service.ManualInitialization();
  Frames(3);
  ASSERT_FALSE(service.IsInitialized());
  // The monitor's own check finds the internet back and tells its observers.
  network.nextPing = ads::PingStatus::Answered;
  // No callback is passed, since the result is read from the service, which then needs a few
  // frames to finish its start.
  ads::InternetConnectionMonitor::Current()->ForceConnectionCheck(nullptr);
  Frames(4);
  EXPECT_TRUE(service.IsInitialized());
}

TEST_F(AdsServiceTest, ASecondServiceGoesAndTheFirstStays) {
  auto& first = Service();
  // The duplicate is removed together with its game object, so `second` must not be used as a
  // component once the frame below has run.
  auto& second = engine::GameObject::Create("AnotherAdsService").AddComponent<ads::AdsService>();
  Frames(1);
  EXPECT_EQ(&ads::AdsService::Instance(), &first);
  EXPECT_EQ(engine::GameObject::Find("AnotherAdsService"), nullptr);
  (void)second;
}

TEST_F(AdsServiceTest, TheStartInterstitialsTurnIsKeptForTheRun) {
  auto& service = Service();
  EXPECT_FALSE(service.IsStartShow());
  service.SetIsStartShow(true);
  EXPECT_TRUE(service.IsStartShow());
}

TEST_F(AdsServiceTest, TheSceneStartsTheAdapterWhenConfigured) {
  engine().App().systemLanguage = "en";
  engine::GameObject& object = engine::GameObject::Create("AdsService");
  {
    // The flag is set while the build scope is still open, right after the component is added.
    // Nothing here calls ManualInitialization, so the start can come only from this setting.
    engine::Engine::BuildScope scope;
    object.AddComponent<ads::AdsService>()._adsGlobalConfig.InitializeOnStart = true;
  }
  Frames(5);
  EXPECT_TRUE(ads::AdsService::Instance().IsInitialized());
}

// The first half runs with privacy options not required, so each press adds a page to the
// recorder. The second half restarts with them required, and a press must then show the form and
// add no page.
TEST_F(AdsServiceTest, ThePrivacyButtonOpensTheFormWhenThereIsOneElseThePolicyPage) {
  auto opener = std::make_shared<UrlRecorder>();
  ads::PrivacyPolicy::SetOpener(opener);
  auto& service = Started();
  service.PrivacyPolicy("");
  EXPECT_EQ(opener->opened, std::vector<std::string>{ads::PrivacyPolicy::DefaultUrl()});
  service.PrivacyPolicy("https://example.org/policy");
  EXPECT_EQ(opener->opened.back(), "https://example.org/policy");

  // The consent platform says the player may change their answer: its form instead of the page.
  admob->privacyOptions = ads::admob::PrivacyOptionsRequirementStatus::Required;
  Restart();
  // Installed again after the restart with the same fakes, so the new service sees the
  // `privacyOptions` value changed above.
  ads::AdNetworks::SetFactory([this] { return ads::AdNetworkPorts{admob, yandex}; });
  bool heard = false;
  auto& again = Service();
  // Connected before the start, because the change is announced while the service initializes and
  // a later listener would miss it.
  again.OnChangePrivacyOptions().Connect([&](bool can) { heard = can; });
  again.ManualInitialization();
  Frames(4);
  EXPECT_TRUE(heard);
  EXPECT_TRUE(again.CanChangePrivacyOptions());
  // Two pages have been recorded by now; the count must still be two after the form is shown.
  const std::size_t pages = opener->opened.size();
  again.PrivacyPolicy("");
  EXPECT_EQ(admob->privacyFormsShown, 1);
  EXPECT_EQ(opener->opened.size(), pages);
}

}  // namespace
}  // namespace hc::testing
