#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsService.h"
#include "game/carving/skins/CookieSkinInfo.h"
#include "game/carving/skins/ScreenUnlockCookieSkins.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using ads::ShowResult;

// The screen with its five groups and four buttons, the way the template wires them.
class ScreenUnlockCookieSkinsTest : public testing::EngineTest {
 protected:
  ScreenUnlockCookieSkinsTest() {
    engine().AddSystem<engine::TweenManager>();
    network->ready.insert(testing::AdFormat::RewardedVideo);
    network->ServeEveryFrame();
    ads::AdsService::Instance().ManualInitialization();

    engine::GameObject& root = engine::GameObject::Create("ScreenUnlockCookieSkins");
    root.SetActive(false);  // configured before it wakes, as a template is
    screen = &root.AddComponent<ScreenUnlockCookieSkins>();
    const auto group = [&](const char* name, engine::Handle<engine::CanvasGroup>& slot,
                           engine::Handle<engine::Button>* button) {
      engine::GameObject& object = engine::GameObject::Create(name, &root.GetTransform());
      slot.Reset(&object.AddComponent<engine::CanvasGroup>());
      if (button)
        button->Reset(
            &engine::GameObject::Create("Button", &object.GetTransform()).AddComponent<engine::Button>());
    };
    group("Unlock", screen->_unlockCanvasGroup, nullptr);
    group("Next", screen->_nextCanvasGroup, &screen->_nextButton);
    group("Video", screen->_openUnlockSkinAdsCanvasGroup, &screen->_openUnlockSkinAdsButton);
    group("Free", screen->_openUnlockSkinFreeCanvasGroup, &screen->_openUnlockSkinFreeButton);
    group("Skip", screen->_skipCanvasGroup, &screen->_skipButton);
    root.SetActive(true);
    skin._typeCookieSkin = profile::TypeCookieSkinEnum::SkinCookie2;
    skin._skinBigSprite = "skins/strawberry_icon";
  }

  void Open(float before, float after, bool free = false) {
    screen->Init({.unlockSkinCookie = &skin,
                  .percentUnlockObjectOld = before,
                  .percentUnlockObject = after,
                  .onNextAction = [this] { chosen.push_back("next"); },
                  .onUnlockSkinAction = [this] { chosen.push_back("unlock"); },
                  .onSkipUnlockSkinAction = [this] { chosen.push_back("give up"); },
                  .isFreeUnlockSkin = free});
    screen->Show();
  }
  bool Visible(const engine::Handle<engine::CanvasGroup>& group) {
    return group->GetGameObject().ActiveSelf() && group->Alpha() > 0.0f;
  }

  // Made before the ad service, which takes its network at creation.
  std::unique_ptr<testing::FakeAdNetwork> network = std::make_unique<testing::FakeAdNetwork>();
  ScreenUnlockCookieSkins* screen = nullptr;
  CookieSkinInfo skin;
  std::vector<std::string> chosen;
};

TEST_F(ScreenUnlockCookieSkinsTest, TheBarFillsFromTheOldShareToTheNewAndOffersWhatFits) {
  struct Case {
    float before, after;
    bool free;
    bool next, video, freeButton, skip;  // the groups on screen once the sequence has run
  };
  const Case cases[] = {
      {25.0f, 50.0f, false, true, false, false, false},
      {75.0f, 100.0f, false, false, true, false, true},
      {75.0f, 100.0f, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after + (c.free ? 1000 : 0));
    Open(c.before, c.after, c.free);
    EXPECT_FLOAT_EQ(screen->ShownFraction(), c.before / 100.0f);
    Seconds(0.9);
    EXPECT_GT(screen->ShownFraction(), c.before / 100.0f) << "filling";
    EXPECT_LT(screen->ShownFraction(), c.after / 100.0f);
    Seconds(5.0);
    EXPECT_FLOAT_EQ(screen->ShownFraction(), c.after / 100.0f);
    EXPECT_EQ(Visible(screen->_nextCanvasGroup), c.next);
    EXPECT_EQ(Visible(screen->_openUnlockSkinAdsCanvasGroup), c.video);
    EXPECT_EQ(Visible(screen->_openUnlockSkinFreeCanvasGroup), c.freeButton);
    EXPECT_EQ(Visible(screen->_skipCanvasGroup), c.skip);
    screen->Hide();
    screen->Awake();  // a fresh screen for the next case
  }
}

// Regression: at a full bar the back key gave the skin up at once, before the player had seen a
// single button, and the progress of four wins was gone.
TEST_F(ScreenUnlockCookieSkinsTest, BackAtAFullBarCarriesOnUntilTheGiveUpChoiceIsShown) {
  Open(75.0f, 100.0f);
  Seconds(1.0);
  ASSERT_FALSE(screen->IsSkipShown());
  screen->BackButton();
  EXPECT_EQ(chosen, std::vector<std::string>{"next"});
  EXPECT_FALSE(screen->IsShowed());

  chosen.clear();
  Open(75.0f, 100.0f);
  Seconds(6.0);
  ASSERT_TRUE(screen->IsSkipShown());
  screen->BackButton();
  EXPECT_EQ(chosen, std::vector<std::string>{"give up"}) << "with the choice in sight, back is the choice";
}

TEST_F(ScreenUnlockCookieSkinsTest, TheSkinIsGivenOnlyForAWatchedVideoAndOnlyOnce) {
  Open(75.0f, 100.0f);
  Seconds(6.0);
  for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
    screen->OnOpenUnlockSkin();
    Frames(1);
    ASSERT_EQ(network->Showing(), 1);
    network->Close(result);
    Frames(3);  // answered a frame after the close; the next video loads after that
    EXPECT_TRUE(chosen.empty()) << "no reward for a video not watched";
    EXPECT_TRUE(screen->IsShowed()) << "the buttons stay";
  }
  screen->OnOpenUnlockSkin();
  Frames(1);
  screen->OnOpenUnlockSkin();  // pressed again while it plays
  Frames(1);
  ASSERT_EQ(network->Showing(), 1);
  screen->BackButton();  // ignored while the video plays
  network->Close(ShowResult::Finished);
  Frames(3);  // answered a frame after the close; the next video loads after that
  EXPECT_EQ(chosen, std::vector<std::string>{"unlock"});
  EXPECT_FALSE(screen->IsShowed());
  screen->OnClose();
  screen->OnNext();
  EXPECT_EQ(chosen.size(), 1u) << "one choice per screen";
}

}  // namespace
}  // namespace hc::carving
