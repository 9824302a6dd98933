// One visit of the main scene after another, as a player goes through them: loading, play, the
// win screen or the fail screen, and the reload that brings the next level.
#include <vector>

#include <fmt/format.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/services/AchievementsController.h"
#include "game/ui/game/ScreenFail.h"
#include "game/ui/game/ScreenGame.h"
#include "game/ui/game/ScreenUnlockWallpaper.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/menu/ScreenTop.h"
#include "game/ui/screens/ScreenMessageExit.h"
#include "tests/flow/maingame/MainGameFixture.h"

namespace hc::testing {
namespace {

using ads::ShowResult;
using core::CookieGame;

bool HomeShown() {
  ui::ScreenTop* top = MainGameFlow::Screen<ui::ScreenTop>();
  return top && top->_homeButton->GetGameObject().ActiveInHierarchy();
}

TEST_F(MainGameFlow, TheFirstStartGoesStraightIntoTheTutorialWithoutAHomeButton) {
  engine().Scenes().LoadScene("game_universal");
  engine().LoadPendingSceneNow();
  ASSERT_TRUE(RunUntil([] { return Playing(); }, 15));
  EXPECT_EQ(Data().LastLevel(), 0);
  EXPECT_TRUE(Level()->IsTutor());
  EXPECT_EQ(Game()->LastOpening(), CookieGame::Opening::Play);
  EXPECT_TRUE(Manager().NeedSkipMenu());
  EXPECT_TRUE(Shown<ui::ScreenGame>());
  EXPECT_TRUE(Shown<ui::ScreenTop>());
  EXPECT_FALSE(HomeShown()) << "the tutorial has no way home";
  EXPECT_TRUE(Screen<ui::ScreenGame>()->_tutorTwoTransform->ActiveSelf()) << "the hint says what to do";

  // The next level has one. (The first skin's progress is shown on the way to the win screen.)
  Win();
  ASSERT_TRUE(Click("ScreenWin", "nextButton", 10.0));
  WaitForTheNextVisit();
  EXPECT_EQ(Data().LastLevel(), 1);
  EXPECT_TRUE(HomeShown());
  EXPECT_FALSE(Screen<ui::ScreenGame>()->_tutorTwoTransform->ActiveSelf());
}

TEST_F(MainGameFlow, AWinShowsTheWinScreenWithTheLevelsRewardAndNextLoadsTheNextLevel) {
  Visit(4);
  const auto moneyBefore = Data().Money();
  Win();
  EXPECT_EQ(Data().LastLevel(), 5) << "the level counts as passed at once";
  EXPECT_FALSE(Inputs()->IsEnableInput());
  EXPECT_FALSE(HomeShown()) << "the top bar's buttons go with the level's end";
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenWin>(); }, CookieGame::kWinDelay + 0.1));
  EXPECT_FALSE(Screen<ui::ScreenGame>()->IsShowed());
  ui::ScreenWin& win = *Screen<ui::ScreenWin>();
  EXPECT_EQ(win.Reward(), Level()->LevelReward);
  EXPECT_EQ(Data().Money(), moneyBefore + Level()->LevelReward) << "the pieces paid as they broke";
  EXPECT_EQ(
      win._titleText->GetText(),
      fmt::format(
          fmt::runtime(localization::ZLocalizationManager::Instance().GetLocalText("maingame_win_title")),
          5));
  ASSERT_TRUE(Click("ScreenWin", "nextButton"));
  WaitForTheNextVisit();
  EXPECT_EQ(Level()->CurrentIndexLevel(), 5);
  EXPECT_FALSE(Manager().NeedSkipMenu());
}

TEST_F(MainGameFlow, TheDoubledRewardIsPaidOnceForAWatchedVideoAndThenLeaves) {
  Visit(4);
  Win();
  ASSERT_TRUE(Click("ScreenWin", "doubleRewardButton"));
  TryClick("ScreenWin", "doubleRewardButton");  // the double click
  ASSERT_EQ(ads->Showing(), 1);
  ui::ScreenWin& win = *Screen<ui::ScreenWin>();
  const int multiplier = win.CurrentMultiplier();
  const auto before = Data().Money();
  ads->Close(ShowResult::Finished);
  Frames(2);  // the answer comes a frame after the video closes
  const auto paid = before + multiplier * win.Reward();
  EXPECT_EQ(Data().Money(), paid);
  WaitForTheNextVisit();
  EXPECT_EQ(Data().Money(), paid) << "nothing more was paid on the way out";
  EXPECT_EQ(Data().LastLevel(), 5) << "one level passed";
}

TEST_F(MainGameFlow, ALossShowsTheFailScreenAndItsRestartReplaysTheLevelWithoutTheMenu) {
  Visit(4);
  EXPECT_FALSE(Screen<ui::ScreenGame>()->_skipButton->GetGameObject().ActiveSelf());
  Lose();
  EXPECT_EQ(Data().LastLevel(), 4);
  EXPECT_TRUE(Manager().IsFailedLastLevel());
  EXPECT_FALSE(RunUntil([] { return Shown<ui::ScreenFail>(); }, CookieGame::kFailDelay - 0.1));
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenFail>(); }, 0.2));
  ASSERT_TRUE(Click("ScreenFail", "restartButton"));
  EXPECT_TRUE(Manager().NeedSkipMenu());
  WaitForTheNextVisit();
  EXPECT_EQ(Data().LastLevel(), 4);
  EXPECT_EQ(Level()->CurrentIndexLevel(), 4) << "the same level again";
  EXPECT_EQ(Game()->LastOpening(), CookieGame::Opening::Play) << "straight into play";
  EXPECT_TRUE(Screen<ui::ScreenGame>()->_skipButton->GetGameObject().ActiveSelf())
      << "after a loss the level can be skipped";
}

TEST_F(MainGameFlow, SkippingFromTheFailScreenMovesOnWithoutTheLevelsRewards) {
  Visit([](profile::DataManager& data) {
    data.SetIdLevel(6);
    data.SetCardCounter(2, true);
  });
  const int locationCounter = Data().GetCurrentData().PlayerData.LocationData.CountToUnlock;
  Lose();
  ASSERT_TRUE(Click("ScreenFail", "skipButton", 3.0));
  ads->Close(ShowResult::Finished);
  Frames(2);  // the answer comes a frame after the video closes
  EXPECT_EQ(Data().LastLevel(), 7);
  EXPECT_FALSE(Manager().IsFailedLastLevel());
  EXPECT_EQ(Data().GetCurrentData().PlayerData.CounterToCardBonus, 2) << "a skip earns no card";
  EXPECT_EQ(Data().GetCurrentData().PlayerData.LocationData.CountToUnlock, locationCounter);
  WaitForTheNextVisit();
  EXPECT_EQ(Level()->CurrentIndexLevel(), 7);
  EXPECT_FALSE(Screen<ui::ScreenGame>()->_skipButton->GetGameObject().ActiveSelf());
}

TEST_F(MainGameFlow, TheSkipButtonOfThePlayScreenAppearsAfterALossAndGoesWithAWin) {
  Visit(4);
  Lose();
  ASSERT_TRUE(Click("ScreenFail", "restartButton", 4.0));
  WaitForTheNextVisit();
  ASSERT_TRUE(Screen<ui::ScreenGame>()->_skipButton->GetGameObject().ActiveSelf());
  Win();
  EXPECT_FALSE(Manager().IsFailedLastLevel());
  ASSERT_TRUE(Click("ScreenWin", "nextButton", 4.0));
  WaitForTheNextVisit();
  EXPECT_FALSE(Screen<ui::ScreenGame>()->_skipButton->GetGameObject().ActiveSelf());
}

TEST_F(MainGameFlow, TheCardCounterRunningOutMakesTheNextVisitOpenWithTheCardBonus) {
  Visit([](profile::DataManager& data) {
    data.SetIdLevel(3);
    data.SetCardCounter(1, true);
  });
  EXPECT_EQ(Game()->LastOpening(), CookieGame::Opening::Menu);
  Win();
  EXPECT_TRUE(Data().CanCardBonus());
  ASSERT_TRUE(Click("ScreenWin", "nextButton", 4.0));
  WaitForTheNextVisit();
  EXPECT_EQ(Game()->LastOpening(), CookieGame::Opening::CardBonus);
}

TEST_F(MainGameFlow, WinningCountsTheLevelStatisticsUpToAllFive) {
  using services::StatisticValues;
  const StatisticValues levelStatistics[] = {
      StatisticValues::CompleteCookie1, StatisticValues::CompleteCookie5, StatisticValues::CompleteCookie10,
      StatisticValues::CompleteCookie30, StatisticValues::CompleteCookieAll};
  struct Case {
    int lastLevel;
    int counted;  // how many of the five, in their order
  };
  bool first = true;
  for (const Case& c : {Case{0, 1}, Case{4, 2}, Case{9, 3}, Case{40, 5}}) {
    SCOPED_TRACE(c.lastLevel);
    if (first) {
      Visit(c.lastLevel);
    } else {
      Data().SetIdLevel(c.lastLevel);
      NextVisit();
    }
    first = false;
    auto& achievements = services::AchievementsController::Instance();
    std::vector<int> before;
    for (StatisticValues stat : levelStatistics) before.push_back(achievements.Value(stat));
    const int completed = Manager().CountCompleteLevel();
    Win();
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(achievements.Value(levelStatistics[i]),
                before[static_cast<size_t>(i)] + (i < c.counted ? 1 : 0))
          << "statistic " << i;
    EXPECT_EQ(Manager().CountCompleteLevel(), completed + 1);
  }
}

// Regression: a location presented on the way to the next level (here after a skip, with its
// counter already at its threshold) went on down the win chain: a win screen after a skip, or a
// second win screen and bonus after a win. From there the chain ends: on to the next level.
TEST_F(MainGameFlow, ALocationPresentedOnTheWayToTheNextLevelEndsTheChain) {
  Visit(
      [](profile::DataManager& data) {
        data.SetIdLevel(6);
        data.SetCounterToLocation(3);  // what the second location asks for
      },
      /*ownEverything=*/false);
  ASSERT_TRUE(Data().CheckLockLocation(profile::TypeVisualEnum::Visual2));
  Lose();
  ASSERT_TRUE(Click("ScreenFail", "skipButton", 3.0));
  ads->Close(ShowResult::Finished);
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenUnlockWallpaper>(); }, 2.0)) << "the location is due";
  ASSERT_TRUE(Click("ScreenUnlockWallpaper", "continueButton", 3.0));
  engine::Handle<core::CookieGame> visit(Game());
  ASSERT_TRUE(RunUntil([visit] { return Shown<ui::ScreenWin>() || !visit; }, 3.0));
    EXPECT_FALSE(Shown<ui::ScreenWin>()) << "no win screen on the way out: the scene reloads";
  // Through the next visit's menu.
  ASSERT_TRUE(RunUntil(
      [] {
        PassTheScreensBetweenLevels();
        return Playing();
      },
      15.0));
  EXPECT_EQ(Data().LastLevel(), 7);
  EXPECT_FALSE(Data().CheckLockLocation(profile::TypeVisualEnum::Visual2)) << "the location was won";
}

// Regression: past the end of the list the label showed the list's place ("Level 2" on the 43rd
// level); it counts the levels played.
TEST_F(MainGameFlow, TheLevelLabelAfterTheListWrapsShowsTheLevelsPlayedPlusOne) {
  Visit(42);
  EXPECT_LT(Level()->CurrentIndexLevel(), 42) << "the list of 42 levels has wrapped";
  EXPECT_EQ(
      Screen<ui::ScreenGame>()->_levelText->GetText(),
      fmt::format(fmt::runtime(localization::ZLocalizationManager::Instance().GetLocalText("level_n")), 43));
}

// Regression: leaving during the 0.7 s (win) or 1.5 s (loss) real-time delay reloaded the scene,
// and the delayed call then ran on the destroyed objects.
TEST_F(MainGameFlow, LeavingDuringTheDelayAfterTheLevelTakesTheDelayedScreenWithIt) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    if (win)
      Visit(4);
    else
      NextVisit();
    win ? Win() : Lose();
    Frames(10);
    ASSERT_TRUE(Click("ScreenGame", "restartButton", 0.2));
    WaitForTheNextVisit();
    EXPECT_FALSE(RunUntil([] { return Shown<ui::ScreenWin>() || Shown<ui::ScreenFail>(); }, 2.0))
        << "no result screen of the level left behind";
    EXPECT_EQ(logs.Count("Exception"), 0);
  }
}

// The tutorial has no way back (a menu visit would only start it again): the back key offers to
// quit, as it does where there is no menu.
TEST_F(MainGameFlow, TheBackKeyDuringTheTutorialsWinDelayOffersToQuitAndTheWinScreenStillFollows) {
  Visit(0);
  ASSERT_TRUE(Level()->IsTutor());
  Win();
  Frames(5);
  auto* input = engine::InputSystem::Current();
  input->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
  input->Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenMessageExit>(); }, 0.5)) << "no way back: quit?";
  ASSERT_TRUE(Click("ScreenMessageExit", "noButton", 3.0));
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenWin>(); }, 2.0));
  EXPECT_EQ(Active(), "game_universal");
}

// Regression: closing the settings turned input on whatever the state, so a level that had ended
// could be carved on (and paid) again.
TEST_F(MainGameFlow, ClosingTheSettingsGivesInputBackOnlyToALevelInPlay) {
  Visit(4);
  Game()->OnShowSettings();
  EXPECT_FALSE(Inputs()->IsEnableInput());
  Game()->OnHideSettings();
  EXPECT_TRUE(Inputs()->IsEnableInput());
  Win();
  Game()->OnShowSettings();
  Game()->OnHideSettings();
  EXPECT_FALSE(Inputs()->IsEnableInput()) << "the level is over";
}

// Regression: the needle at rest was half off the right edge of the screen. Every point of its
// model lies on screen before the first touch, in the reference shape and on a tall phone.
TEST_F(MainGameFlow, TheNeedleAtRestIsWhollyInSight) {
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{450, 1000}}) {
    SCOPED_TRACE(width);
    engine::Application::Info().screenWidth = width;
    engine::Application::Info().screenHeight = height;
    if (width == 540)
      Visit(4);
    else
      NextVisit();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    engine::GameObject* tool =
        Inputs()->CurrentNeedleTool() ? &Inputs()->CurrentNeedleTool()->GetGameObject() : nullptr;
    ASSERT_TRUE(tool);
    while (tool->GetTransform().Parent() &&
           tool->GetTransform().Parent() != Inputs()->_toolsDestroyTransform.Get())
      tool = &tool->GetTransform().Parent()->GetGameObject();
    int points = 0;
    for (const engine::MeshRenderer* renderer : tool->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!renderer->GetMesh()) continue;
      const glm::mat4 toWorld = renderer->GetTransform().LocalToWorldMatrix();
      for (const glm::vec3& local : renderer->GetMesh()->positions) {
        const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
        ++points;
        EXPECT_GE(screen.x, 0.0f);
        EXPECT_LE(screen.x, static_cast<float>(width));
        EXPECT_GE(screen.y, 0.0f);
        EXPECT_LE(screen.y, static_cast<float>(height));
        if (::testing::Test::HasFailure()) return;
      }
    }
    EXPECT_GT(points, 0) << "the needle has a model";
  }
}

}  // namespace
}  // namespace hc::testing
