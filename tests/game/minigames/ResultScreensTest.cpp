// The mini-games' win and fail screens: what showing them counts, what going on pays and where it
// leads, the outfit offer and its video, and the way out of a loss.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsService.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/ScreenMiniGameFail.h"
#include "game/modes/minigames/ScreenMiniGameWin.h"
#include "game/profile/DataManager.h"
#include "game/profile/DefaultProfile.h"
#include "game/ui/screens/GUIController.h"
#include "tests/game/ads/AdsFixture.h"

namespace {
using namespace hc::modes::minigames;
using hc::engine::GameObject;
using hc::profile::TypeMiniGameEnum;
using hc::profile::TypeSkinEnum;

hc::engine::Button& MakeButton(hc::engine::Transform& parent, const char* name) {
  hc::engine::Button& b = hc::engine::UiFactory::CreateButton(name, parent, nullptr, "");
  hc::engine::UiFactory::Rect(b).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
  return b;
}

// Over the ad system's fake networks, so the outfit's video goes the way a real one does.
class ResultScreens : public hc::testing::AdsFixture {
 protected:
  ResultScreens() {
    engine().AddSystem<hc::engine::PhysicsSystem>();
    engine().AddSystem<hc::engine::TweenManager>();
    engine().AddSystem<hc::engine::UiSystem>();
    hc::engine::Application::Info().screenWidth = 720;
    hc::engine::Application::Info().screenHeight = 1280;
    Started();
    // Where the screens lead: the menu's loading scene and the mini-games' own.
    engine().Scenes().Register("here", [](hc::engine::Scene&) {});
    engine().Scenes().Register(hc::core::GameManager::kLoadingScene, [](hc::engine::Scene&) {});
    engine().Scenes().Register(hc::core::GameManager::kMiniGamesScene, [](hc::engine::Scene&) {});
    engine().Scenes().LoadScene("here");
    engine().LoadPendingSceneNow();
    Profile();
    BuildScreens();
  }

  // The two screens as templates the controller makes at start, hidden, as the game's scene does.
  void BuildScreens() {
    hc::engine::Templates::Register("TestWin", [](hc::engine::Transform* parent) -> GameObject& {
      GameObject& object = hc::engine::UiFactory::CreateObject("Win", *parent);
      hc::engine::UiFactory::Rect(object).Stretch();
      auto& screen = object.AddComponent<ScreenMiniGameWin>();
      screen._unlockButton.Reset(&MakeButton(object.GetTransform(), "Unlock"));
      GameObject& buttons = hc::engine::UiFactory::CreateObject("Buttons", object.GetTransform());
      screen._buttonCanvasGroup.Reset(&buttons.AddComponent<hc::engine::CanvasGroup>());
      screen._nextLevelButton.Reset(&MakeButton(buttons.GetTransform(), "Next"));
      screen._skinTransform.Reset(&hc::engine::UiFactory::CreateObject("Offer", object.GetTransform()));
      screen._noSkinTransform.Reset(&hc::engine::UiFactory::CreateObject("NoOffer", object.GetTransform()));
      return object;
    });
    hc::engine::Templates::Register("TestFail", [](hc::engine::Transform* parent) -> GameObject& {
      GameObject& object = hc::engine::UiFactory::CreateObject("Fail", *parent);
      hc::engine::UiFactory::Rect(object).Stretch();
      auto& screen = object.AddComponent<ScreenMiniGameFail>();
      screen._restartButton.Reset(&MakeButton(object.GetTransform(), "Restart"));
      screen._skipButton.Reset(&MakeButton(object.GetTransform(), "Skip"));
      return object;
    });
    GameObject& canvas = hc::engine::UiFactory::CreateCanvas("Canvas");
    GameObject& root = hc::engine::UiFactory::CreateObject("Screens", canvas.GetTransform());
    hc::engine::UiFactory::Rect(root).Stretch();
    screens = &root.AddComponent<hc::ui::GUIController>();
    screens->screensRoot.Reset(&root.GetTransform());
    screens->screenPrefabs = {"TestWin", "TestFail"};
    Frames(1);
    win = screens->FoundScreen<ScreenMiniGameWin>();
    fail = screens->FoundScreen<ScreenMiniGameFail>();
    ASSERT_TRUE(win && fail);
    offer = win->_skinTransform.Get();
    noOffer = win->_noSkinTransform.Get();
  }

  void ShowWin(ScreenMiniGameWin::Settings settings) {
    win->Init(std::move(settings));
    screens->ShowScreen(*win);
    Seconds(3.0);
  }
  std::string LoadedScene() {
    engine().LoadPendingSceneNow();
    return engine().Scenes().ActiveScene().Name();
  }

  hc::profile::DataManager& Profile() {
    auto& data = hc::profile::DataManager::Instance();
    if (!_profileStarted) {
      data.Init("MainProfile", false, std::make_shared<hc::profile::DefaultProfile>(), "EN");
      _profileStarted = true;
      Frames(1);
    }
    return data;
  }
  // The outfit's video, shown and closed: watched to its end or not.
  void WatchVideo(bool toTheEnd) {
    auto video = admob->Fill(hc::testing::FakeAdmobSdk::Rewarded);
    win->_unlockButton->Press();
    video->Open();
    if (toTheEnd) video->Earn();
    video->Close();
    Frames(2);
  }

  hc::ui::GUIController* screens = nullptr;
  bool _profileStarted = false;
  ScreenMiniGameWin* win = nullptr;
  ScreenMiniGameFail* fail = nullptr;
  GameObject* offer = nullptr;
  GameObject* noOffer = nullptr;
};

// Regression: the next button paid the reward on every press, and with no next action given it
// never left the win screen: unlimited money and no way on.
TEST_F(ResultScreens, GoingOnPaysOnceHidesTheScreenAndLoadsTheMenu) {
  auto& data = Profile();
  const auto money = data.Money();
  ShowWin({.reward = 250});
  for (int i = 0; i < 3; ++i) win->_nextLevelButton->Press();
  win->BackButton();
  EXPECT_EQ(data.Money(), money + 250);
  EXPECT_FALSE(win->IsShowed());
  EXPECT_FALSE(hc::core::GameManager::Instance().NeedSkipMenu());
  EXPECT_EQ(LoadedScene(), hc::core::GameManager::kLoadingScene);
}

TEST_F(ResultScreens, TheNextActionRunsBeforeTheWayBack) {
  int ran = 0;
  ShowWin({.reward = 10, .onNextLevelAction = [&] { ++ran; }});
  win->NextLevel();
  win->NextLevel();
  EXPECT_EQ(ran, 1);
}

// After each win the counter to the next mini-game starts again at three, and the mini-game that
// comes next is always one of the three, in order first and drawn at random from the third win on.
TEST_F(ResultScreens, EveryShownWinStartsTheCounterAgainAndPicksTheNextMiniGame) {
  auto& player = Profile().PlayerData();
  player.CountToMiniGame = -4;
  const TypeMiniGameEnum expected[] = {TypeMiniGameEnum::RedLightGreenLight, TypeMiniGameEnum::GlassBridge};
  for (int win = 0; win < 6; ++win) {
    ShowWin({.reward = 5});
    screens->HideScreen(*this->win);
    EXPECT_EQ(player.CountToMiniGame, 3) << "after win " << win + 1;
    EXPECT_TRUE(hc::profile::IsKnown(player.CurrentMiniGameEnum)) << "after win " << win + 1;
    if (win < 2) {
      EXPECT_EQ(player.CurrentMiniGameEnum, expected[win]);
    }
    EXPECT_EQ(player.IdLastMiniGameLevel, win + 1);
  }
  EXPECT_EQ(hc::core::GameManager::Instance().CountCompleteLevel(), 6);
}

// Closing the game on the win screen: the win was counted when the screen came up, the money is
// only paid by going on.
TEST_F(ResultScreens, LeavingOnTheWinScreenKeepsTheCountersAndPaysNothing) {
  const auto money = Profile().Money();
  ShowWin({.reward = 300});
  engine().Quit();
  Restart();
  auto& data = hc::profile::DataManager::Instance();
  data.Init("MainProfile", false, std::make_shared<hc::profile::DefaultProfile>(), "EN");
  Frames(1);
  EXPECT_EQ(data.Money(), money);
  EXPECT_EQ(data.PlayerData().IdLastMiniGameLevel, 1);
  EXPECT_EQ(data.PlayerData().CurrentMiniGameEnum, TypeMiniGameEnum::RedLightGreenLight);
  EXPECT_EQ(data.PlayerData().CountToMiniGame, 3);
}

// Regression: the outfit on offer could not be had: its button only clicked.
TEST_F(ResultScreens, TheOfferedOutfitIsGivenForAVideoWatchedToTheEnd) {
  auto& data = Profile();
  TypeSkinEnum given = TypeSkinEnum::Skin1;
  ShowWin({.reward = 1,
           .unlockTypeSkin = TypeSkinEnum::Skin4,
           .showSkin = true,
           .onUnlockSkinAction = [&](TypeSkinEnum type) {
             given = type;
             data.UnlockSkin(type);
           }});
  EXPECT_TRUE(offer->ActiveSelf());
  EXPECT_FALSE(noOffer->ActiveSelf());
  WatchVideo(false);
  EXPECT_TRUE(data.CheckLockSkin(TypeSkinEnum::Skin4)) << "no outfit for a video closed early";
  EXPECT_FALSE(win->IsSkinUnlocked());
  WatchVideo(true);
  EXPECT_EQ(given, TypeSkinEnum::Skin4);
  EXPECT_FALSE(data.CheckLockSkin(TypeSkinEnum::Skin4));
  EXPECT_TRUE(win->IsSkinUnlocked());
  EXPECT_FALSE(win->_unlockButton->GetGameObject().ActiveSelf()) << "nothing left to unlock";
  const auto next = admob->Fill(hc::testing::FakeAdmobSdk::Rewarded);
  win->Unlock();
  EXPECT_EQ(next->shows, 0) << "no second video for the same outfit";
}

TEST_F(ResultScreens, WithNoOutfitToOfferTheScreenPraisesAndShowsItsButtonsAtOnce) {
  ShowWin({.reward = 1, .showSkin = false});
  EXPECT_FALSE(offer->ActiveSelf());
  EXPECT_TRUE(noOffer->ActiveSelf());
  EXPECT_FALSE(win->_unlockButton->GetGameObject().ActiveSelf());
  EXPECT_TRUE(win->_buttonCanvasGroup->GetGameObject().ActiveSelf());
  const auto video = admob->Fill(hc::testing::FakeAdmobSdk::Rewarded);
  win->Unlock();
  EXPECT_EQ(video->shows, 0);
}

// Regression: try again called an action nobody gave, so a lost mini-game could not be left.
TEST_F(ResultScreens, TryAgainLoadsTheMiniGamesAgainOnce) {
  int restarts = 0;
  fail->Init({.typeMiniGame = TypeMiniGameEnum::GlassBridge, .onRestartAction = [&] { ++restarts; }});
  screens->ShowScreen(*fail);
  Seconds(1.0);
  fail->_restartButton->Press();
  fail->BackButton();
  fail->_skipButton->Press();
  EXPECT_EQ(restarts, 1);
  EXPECT_TRUE(hc::core::GameManager::Instance().NeedSkipMenu());
  EXPECT_EQ(LoadedScene(), hc::core::GameManager::kMiniGamesScene);
}

TEST_F(ResultScreens, SkipGoesBackToTheMenuWithoutPaying) {
  const auto money = Profile().Money();
  fail->Init({});
  screens->ShowScreen(*fail);
  Seconds(1.0);
  fail->_skipButton->Press();
  EXPECT_EQ(Profile().Money(), money);
  EXPECT_EQ(Profile().PlayerData().IdLastMiniGameLevel, 0);
  EXPECT_EQ(LoadedScene(), hc::core::GameManager::kLoadingScene);
}

}  // namespace
