// The level screens on their own: the win screen's slider, payment and leaving, the fail screen's
// restart and skip, the in-game screen's label, skip and flash, and the top bar's coins. Videos
// come from a fake network that ends each one when the test says.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/ui/game/ScreenFail.h"
#include "game/ui/game/ScreenGame.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/menu/ScreenTop.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace hc::ui::testing {
namespace {

using ads::ShowResult;

// Every button gets the same centred spot of 100 by 60, so the tests press buttons directly and
// not by screen position.
engine::Handle<engine::Button> MakeButton(engine::Transform& parent, const std::string& name) {
  engine::Button& button = engine::UiFactory::CreateButton(name, parent, nullptr, "");
  engine::UiFactory::Rect(button).Place({0.5f, 0.5f}, {0, 0}, {100, 60});
  return engine::Handle<engine::Button>(&button);
}
engine::Handle<engine::Text> MakeText(engine::Transform& parent, const std::string& name) {
  return engine::Handle<engine::Text>(&engine::UiFactory::CreateText(name, parent, "", 30));
}
// Makes an empty object with only a group on it, enough for a test to read its alpha and whether
// it is active.
engine::Handle<engine::CanvasGroup> MakeGroup(engine::Transform& parent, const std::string& name) {
  engine::GameObject& object = engine::UiFactory::CreateObject(name, parent);
  return engine::Handle<engine::CanvasGroup>(&object.AddComponent<engine::CanvasGroup>());
}

// Builds the win, fail, game and top screens from code, with the widgets these tests need, over
// the real ad service and profile. A test fetches a screen, gives it its callbacks, shows it, and
// then moves time by frames or seconds.
class LevelScreens : public ScreensTest {
 protected:
  LevelScreens() {
    // A rewarded video is made available before the service starts, so the first request in a test
    // finds one.
    ads->ready.insert(hc::testing::AdFormat::RewardedVideo);
    ads->ServeEveryFrame();
    ads::AdsService::Instance().ManualInitialization();
    profile::DataManager::Instance().Clear();

    Prefab<ScreenWin>("Win", {}, [](ScreenWin& s) {
      engine::Transform& root = s.GetTransform();
      s._nextLevelButton = MakeButton(root, "Next");
      s._doubleRewardMoneyButton = MakeButton(root, "Double");
      s._addMoneyText = MakeText(root, "Money");
      s._addMoneyBonusText = MakeText(root, "Bonus");
      s._doubleRewardLabel = MakeText(root, "DoubleLabel");
      s._titleText = MakeText(root, "Title");
      s._panelEarnedCanvasGroup = MakeGroup(root, "Earned");
      s._sliderCanvasGroup = MakeGroup(root, "SliderGroup");
      s._doubleRewardCanvasGroup = MakeGroup(root, "DoubleGroup");
      s._nextCanvasGroup = MakeGroup(root, "NextGroup");
      engine::GameObject& slider = engine::UiFactory::CreateObject("Slider", root);
      s._bonusSlider.Reset(&slider.AddComponent<engine::Slider>());
      // The zones cover the slider from 0 to 1: the middle part pays three times the reward and
      // both outer parts twice.
      s._bonusPanelInfos = {{{}, {0.0f, 0.3f}, 2}, {{}, {0.3f, 0.7f}, 3}, {{}, {0.7f, 1.0f}, 2}};
    });
    Prefab<ScreenFail>("Fail", {}, [](ScreenFail& s) {
      engine::Transform& root = s.GetTransform();
      s._restartButton = MakeButton(root, "Restart");
      s._skipButton = MakeButton(root, "Skip");
      s._titleText = MakeText(root, "Title");
      s._skipCanvasGroup = MakeGroup(root, "SkipGroup");
      s._restartCanvasGroup = MakeGroup(root, "RestartGroup");
      s._keyTitleWin = "maingame_fail_title";
    });
    Prefab<ScreenGame>("Game", {}, [](ScreenGame& s) {
      engine::Transform& root = s.GetTransform();
      s._restartButton = MakeButton(root, "Restart");
      s._skipButton = MakeButton(root, "Skip");
      s._rotateButton = MakeButton(root, "Rotate");
      s._levelText = MakeText(root, "Level");
      s._redCanvasGroup = MakeGroup(root, "Red");
      engine::GameObject& slider = engine::UiFactory::CreateObject("Progress", root);
      // The progress viewer is a member of the screen, not a component, so its slider is bound
      // through the screen.
      s._progressViewer._progressSlider.Reset(&slider.AddComponent<engine::Slider>());
    });
    Prefab<ScreenTop>("Top", {.layer = ScreenLayer::Top}, [](ScreenTop& s) {
      engine::Transform& root = s.GetTransform();
      s._settingButton = MakeButton(root, "Setting");
      s._homeButton = MakeButton(root, "Home");
      s._moneyViewer.moneyText = MakeText(root, "Money");
      engine::GameObject& icon =
          engine::UiFactory::CreateObject("Icon", root, {0.0f, 1.0f}, {60, -60}, {64, 64});
      s._iconMoneyTransform.Reset(&engine::UiFactory::Rect(icon));
      s._coinTemplate = "coin";
    });
    // The prefabs are set up before the start, and the tests then get their screens with Get.
    Start();
    Frames(4);  // the ad network is up and has its first video
  }
  static profile::DataManager& data() { return profile::DataManager::Instance(); }
  // Counts the videos on show now, not all those asked for, so it is back at 0 after a video has
  // closed.
  int VideoRequests() { return ads->Showing(); }

  // Gives the win screen its reward and next action, shows it, and waits until all its parts have
  // faded in. Each run of the next action adds one to nexts.
  ScreenWin& ShownWin(std::int64_t reward) {
    auto& win = Get<ScreenWin>();
    win.Init({.titleText = "Level 4 complete!", .onNextAction = [this] { ++nexts; }, .reward = reward});
    controller->ShowScreen(win);
    Seconds(3.0);  // every group is in
    return win;
  }

  std::unique_ptr<hc::testing::FakeAdNetwork> ads = std::make_unique<hc::testing::FakeAdNetwork>();
  int nexts = 0;
};

TEST_F(LevelScreens, TheSliderZoneAtABoundIsTheLaterOneAndNoZoneMeansTheFallback) {
  const std::vector<ScreenWin::BonusPanelInfo> zones = {
      {{}, {0.0f, 0.3f}, 2}, {{}, {0.3f, 0.7f}, 3}, {{}, {0.7f, 1.0f}, 2}};
  // A value on a shared bound belongs to the zone that starts there: 0.3 gives 3 and 0.7 gives 2.
  // The last zone still includes its end, 1.0.
  const std::pair<float, int> cases[] = {{0.0f, 2}, {0.3f, 3}, {0.5f, 3}, {0.7f, 2}, {1.0f, 2}};
  for (const auto& [value, multiplier] : cases)
    EXPECT_EQ(ScreenWin::MultiplierAt(zones, value), multiplier) << value;
  // 0.9 lies past the only zone, and an empty list has no zone at all; both give the fallback.
  EXPECT_EQ(ScreenWin::MultiplierAt({{{}, {0.2f, 0.4f}, 5}}, 0.9f), ScreenWin::kNoZoneMultiplier);
  EXPECT_EQ(ScreenWin::MultiplierAt({}, 0.5f), ScreenWin::kNoZoneMultiplier);
}

TEST_F(LevelScreens, TheWinScreensPartsComeInOneAfterTheOther) {
  auto& win = Get<ScreenWin>();
  // The next button is hidden from the beginning, so it cannot be pressed before its turn.
  EXPECT_FALSE(win._nextCanvasGroup->GetGameObject().ActiveSelf());
  win.Init({.titleText = "Level 4 complete!", .onNextAction = [this] { ++nexts; }, .reward = 120});
  controller->ShowScreen(win);
  EXPECT_EQ(win._addMoneyText->GetText(), "120");
  EXPECT_EQ(win._titleText->GetText(), "Level 4 complete!");
  Seconds(0.5);
  EXPECT_TRUE(win._panelEarnedCanvasGroup->GetGameObject().ActiveSelf());
  EXPECT_TRUE(win._doubleRewardCanvasGroup->GetGameObject().ActiveSelf());
  EXPECT_FALSE(win._nextCanvasGroup->GetGameObject().ActiveSelf()) << "next waits 1.5 s more";
  // 2.5 seconds after the showing, the next button has come in and is fully opaque.
  Seconds(2.0);
  EXPECT_TRUE(win._nextCanvasGroup->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(win._nextCanvasGroup->Alpha(), 1.0f);
  EXPECT_GT(win._bonusSlider->Value(), 0.0f) << "the slider sweeps";
}

// Regression: the label fell back to x1 where the payment fell back to x2 (a slider value outside
// every zone); the player is paid what the label shows.
TEST_F(LevelScreens, TheBonusLabelShowsWhatTheVideoPays) {
  auto& win = Get<ScreenWin>();
  // A single zone from 0.2 to 0.4 leaves most of the slider uncovered, so the sweep soon reaches a
  // place where the fallback applies.
  win._bonusPanelInfos = {{{}, {0.2f, 0.4f}, 3}};
  ShownWin(100);
  data().SetMoney(0);
  // Wait for the sweeping arrow to be past the only zone.
  for (int i = 0; i < 200 && !(win._bonusSlider->Value() > 0.5f && win._bonusSlider->Value() < 0.9f); ++i)
    Frames(1);
  // The loop also ends after 200 frames, so make sure the arrow really got past the zone.
  ASSERT_GT(win._bonusSlider->Value(), 0.5f);
  EXPECT_EQ(win._addMoneyBonusText->GetText(), "+ 200") << "outside every zone a video doubles";
  // Called with no frame in between, so the payment is worked out from the same slider value as
  // the label: 100 x 2 = 200.
  win.DoubleReward();
  ads->Close(ShowResult::Finished);
  Frames(2);  // the answer comes a frame after the video closes
  EXPECT_EQ(data().Money(), 200);
}

TEST_F(LevelScreens, AWatchedVideoPaysTheMultipliedRewardAndLeavesHalfASecondLater) {
  auto& win = ShownWin(250);
  data().SetMoney(1000);
  // 0.5 lies in the middle zone, which pays three times. The video has to be asked for before the
  // next frame, or the sweep would move the slider on.
  win._bonusSlider->SetValueWithoutNotify(0.5f);
  win.DoubleReward();
  EXPECT_EQ(VideoRequests(), 1);
  ads->Close(ShowResult::Finished);
  Frames(2);  // the answer comes a frame after the video closes
  // 1000 + 3 x 250 = 1750.
  EXPECT_EQ(data().Money(), 1000 + 3 * 250);
  // 0.4 s is still inside the half-second pause, so the screen stays; 0.2 s more takes it past the
  // end.
  Seconds(0.4);
  EXPECT_EQ(nexts, 0);
  EXPECT_TRUE(win.IsShowed());
  Seconds(0.2);
  EXPECT_EQ(nexts, 1);
  EXPECT_FALSE(win.IsShowed());
}

// Regression: a quick double press, or a second success, paid the bonus twice.
TEST_F(LevelScreens, TheRewardButtonActsOnceWhatEverThePresses) {
  auto& win = ShownWin(100);
  data().SetMoney(0);
  engine::Button& button = *win._doubleRewardMoneyButton;
  ASSERT_TRUE(button.Press());
  // The second press is allowed to be refused, so its result is not checked. The direct call after
  // it gets past the button and meets the screen's own guard.
  button.Press();
  win.DoubleReward();
  EXPECT_EQ(VideoRequests(), 1) << "one video for a double press";
  EXPECT_FALSE(button.Interactable());
  ads->Close(ShowResult::Finished);
  Frames(2);  // the answer comes a frame after the video closes
  // The slider stopped wherever the sweep happened to be, so the exact sum is not fixed. What
  // matters is that something was paid and that it does not change afterwards.
  const auto paid = data().Money();
  EXPECT_GT(paid, 0);
  win.DoubleReward();
  EXPECT_EQ(VideoRequests(), 0) << "nothing more after the payment";
  Seconds(1.0);
  EXPECT_EQ(data().Money(), paid);
  EXPECT_EQ(nexts, 1);
  // The screen has already left by itself, and leaving by hand now must not start another level.
  win.NextLevel();
  EXPECT_EQ(nexts, 1) << "the next action runs once";
}

TEST_F(LevelScreens, AFailedOrSkippedVideoLetsTheSliderRunAgainWithoutAToastOfItsOwn) {
  auto& win = ShownWin(100);
  data().SetMoney(0);
  // Both outcomes run on the same screen, which shows that a video without a reward leaves the
  // offer open for another try.
  for (ShowResult result : {ShowResult::Failed, ShowResult::Skipped}) {
    win.DoubleReward();
    const float paused = win._bonusSlider->Value();
    Frames(5);
    EXPECT_EQ(win._bonusSlider->Value(), paused) << "the slider stands while the video runs";
    ads->Close(result);
    Frames(2);  // the answer comes a frame after the video closes
    EXPECT_TRUE(win._doubleRewardMoneyButton->Interactable());
    Frames(5);
    // Five frames are enough for the sweep to leave the value it was held at.
    EXPECT_NE(win._bonusSlider->Value(), paused) << "and moves again after";
  }
  EXPECT_EQ(data().Money(), 0);
  EXPECT_EQ(nexts, 0);
  // Regression: the screen showed its own toast beside the network's.
  EXPECT_EQ(ads->toasts.size(), 2u) << "the ad network tells the player, once each time";
}

TEST_F(LevelScreens, RestartingTwiceFromTheFailScreenRestartsOnce) {
  auto& fail = Get<ScreenFail>();
  int restarts = 0, skips = 0;
  fail.Init(7, {.onRestartAction = [&] { ++restarts; }, .onSkipLevelAction = [&] { ++skips; }});
  controller->ShowScreen(fail);
  // Looks only for the level number, so the check does not depend on the wording of the title.
  EXPECT_NE(fail._titleText->GetText().find('7'), std::string::npos);
  Seconds(3.0);
  fail._restartButton->Press();
  fail._restartButton->Press();
  // The choice is already made, so the back button must add neither a second restart nor a skip.
  fail.BackButton();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(skips, 0);
}

// Regression: two presses (or two successes) of a skip passed two levels.
TEST_F(LevelScreens, EachSkipButtonSkipsOnceForOneWatchedVideo) {
  auto& fail = Get<ScreenFail>();
  auto& game = Get<ScreenGame>();
  int failSkips = 0, gameSkips = 0;
  fail.Init(3, {.onRestartAction = [] {}, .onSkipLevelAction = [&] { ++failSkips; }});
  game.InitAction({.onSkipLevelAction = [&] { ++gameSkips; }});
  // The game screen hides its skip button until told otherwise, so it is turned on here.
  game.ShowSkipButton(true);
  controller->ShowScreen(fail);
  controller->ShowScreen(game);
  Seconds(3.0);
  // The same steps run on both screens: a double press, a video closed early, a new press with a
  // finished video, and one press too many.
  for (auto* skip : {&fail._skipButton, &game._skipButton}) {
    (*skip)->Press();
    (*skip)->Press();
    EXPECT_EQ(VideoRequests(), 1);
    ads->Close(ShowResult::Skipped);
    Frames(2);  // the answer comes a frame after the video closes
    EXPECT_TRUE((*skip)->Interactable()) << "a video closed early lets the player try again";
    (*skip)->Press();
    // Only this second video, watched to its end, counts as a skip.
    ads->Close(ShowResult::Finished);
    Frames(2);  // the answer comes a frame after the video closes
    (*skip)->Press();
    // After the skip has been granted, a further press must not even start a video.
    EXPECT_EQ(VideoRequests(), 0);
  }
  EXPECT_EQ(failSkips, 1);
  EXPECT_EQ(gameSkips, 1);
}

TEST_F(LevelScreens, TheGameScreenShowsTheLevelItIsGivenAndFeedsAndReleasesItsProgress) {
  auto& game = Get<ScreenGame>();
  EXPECT_FALSE(game._skipButton->GetGameObject().ActiveSelf()) << "skip only after a lost level";
  std::vector<std::pair<base::IProgressListener*, bool>> changes;
  // Records each call with its listener and whether it is being added or removed, so the two calls
  // can be matched at the end.
  game.InitAction({.onChangeProgressListenerAction = [&](base::IProgressListener* l, bool add) {
    changes.push_back({l, add});
  }});
  game.Init(43);
  EXPECT_EQ(
      game._levelText->GetText(),
      fmt::format(fmt::runtime(localization::ZLocalizationManager::Instance().GetLocalText("level_n")), 43));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].second);
  // The progress arrives before the screen is shown, and the bar must still get there.
  changes[0].first->OnProgressChange(0.5f);
  controller->ShowScreen(game);
  // With a fifteenth of the distance covered per frame, 120 frames leave about 0.0001 of the 0.5,
  // well inside the tolerance.
  Frames(120);
  EXPECT_NEAR(game._progressViewer._progressSlider->Value(), 0.5f, 1e-3f);
  // The check comes one frame after Destroy, to give the screen time to be torn down.
  engine::GameObject::Destroy(&game.GetGameObject());
  Frames(1);
  ASSERT_EQ(changes.size(), 2u);
  // The same listener must be taken back, or the level would go on reporting to a destroyed
  // screen. The pointer is only compared here, not used.
  EXPECT_EQ(changes[1], std::make_pair(changes[0].first, false));
}

TEST_F(LevelScreens, TheRedFlashBlinksTwiceAndGoesAway) {
  auto& game = Get<ScreenGame>();
  controller->ShowScreen(game);
  Frames(1);
  engine::CanvasGroup& red = *game._redCanvasGroup;
  EXPECT_FALSE(red.GetGameObject().ActiveSelf());
  game.ShowError();
  // The group is switched on within the call itself, before any frame has run.
  EXPECT_TRUE(red.GetGameObject().ActiveSelf());
  Seconds(0.15);
  // Read close to a peak of the blink; the wide tolerance allows for frames not falling exactly on
  // it.
  EXPECT_NEAR(red.Alpha(), 1.0f, 0.1f);
  Seconds(0.5);
  EXPECT_FALSE(red.GetGameObject().ActiveSelf());
  // Alpha is back at zero too, so the next flash starts from a transparent state.
  EXPECT_EQ(red.Alpha(), 0.0f);
}

TEST_F(LevelScreens, TheTopBarsButtonsFollowTheLevel) {
  auto& top = Get<ScreenTop>();
  int homes = 0, settings = 0;
  top.Init({.onShowSettingAction = [&] { ++settings; }});
  controller->ShowScreen(top);
  Frames(1);
  EXPECT_TRUE(top._settingButton->GetGameObject().ActiveSelf());
  EXPECT_FALSE(top._homeButton->GetGameObject().ActiveSelf());
  // Home and settings take turns: turning one on hides the other, and DisableButton hides the home
  // button without bringing settings back.
  top.EnableHome([&] { ++homes; });
  EXPECT_FALSE(top._settingButton->GetGameObject().ActiveSelf());
  ASSERT_TRUE(top._homeButton->Press());
  EXPECT_EQ(homes, 1);
  top.DisableButton();
  EXPECT_FALSE(top._homeButton->GetGameObject().ActiveSelf());
  top.EnableSetting();
  ASSERT_TRUE(top._settingButton->Press());
  EXPECT_EQ(settings, 1);
}

// Regression: coins stayed at the end of their flight until their own timer ran out, piling up
// under the money counter. A coin lands on the icon and is handed back at once.
TEST_F(LevelScreens, ACoinFliesToTheMoneyIconAndVanishesThere) {
  // The coin is an object in the world, while its start is given as a screen position, so this
  // test sets up rendering and a main camera as well.
  engine().AddSystem<engine::RenderSystem>(true);
  engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.GetTransform().SetPosition({0.0f, 8.0f, -5.0f});
  cameraObject.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
  cameraObject.AddComponent<engine::Camera>();
  auto& top = Get<ScreenTop>();
  engine::GameObject& coin = engine::GameObject::Create("Coin");
  std::vector<engine::GameObject*> returned;
  std::vector<std::string> spawned;
  // These callbacks stand in for the pool. Spawning always lends the same coin, and handing it
  // back only records it, so the coin stays alive for the comparisons below.
  top.Init({.onDestroyPoolAction = [&](engine::GameObject& o) { returned.push_back(&o); },
            .onSpawnPoolFunc = [&](const std::string& name, const glm::vec3&, const glm::quat&,
                                   int) -> engine::GameObject* {
              spawned.push_back(name);
              return &coin;
            }});
  controller->ShowScreen(top);
  Frames(1);
  top.PlayAnimation({270.0f, 400.0f});
  EXPECT_EQ(spawned, std::vector<std::string>{"coin"});
  EXPECT_EQ(top.CoinsInFlight(), 1);
  // Just before the end of the flight the coin must still be out; 0.1 s after the end it must have
  // come back, exactly once.
  Seconds(ScreenTop::kFlightSeconds - 0.1);
  EXPECT_TRUE(returned.empty());
  Seconds(0.2);
  EXPECT_EQ(returned, std::vector<engine::GameObject*>{&coin});
  EXPECT_EQ(top.CoinsInFlight(), 0);
}

TEST_F(LevelScreens, WithoutASpawnCallbackTheTopBarSaysSoAndFliesNothing) {
  auto& top = Get<ScreenTop>();
  // Init is left out on purpose, so the screen has no spawn callback; it must report that in the
  // log and not count a coin as flying.
  top.PlayAnimation({10.0f, 10.0f});
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "OnSpawnPoolFunc is null"));
  EXPECT_EQ(top.CoinsInFlight(), 0);
}

}  // namespace
}  // namespace hc::ui::testing
