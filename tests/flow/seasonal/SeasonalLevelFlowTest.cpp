// One holiday level through its ends, headless, with the needle's hits made piece by piece: a win
// banks the level and its money and leads on to the next level of the list; a loss shows the fail
// screen, whose restart replays the level with a skip offered; settings give input back only to a
// level in play. And the way in: the main menu's door and announcement follow the calendar.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/carving/tools/InputsController.h"
#include "game/modes/seasonal/ChristmasModeGame.h"
#include "game/modes/seasonal/HalloweenModeGame.h"
#include "game/modes/seasonal/SeasonalDoor.h"
#include "game/modes/seasonal/SeasonalEntry.h"
#include "game/ui/game/ScreenFail.h"
#include "game/ui/game/ScreenGame.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/menu/ScreenSetting.h"
#include "tests/flow/seasonal/SeasonalFixture.h"

namespace {
using namespace hc;
using modes::seasonal::SeasonalTwin;

// Plays holiday levels to a win, a loss or a skip and checks what the profile, the money and the
// screens make of it, then checks the ways into a holiday from the menu and from its own scene.
// The base fixture boots the main scene, enters a mode through its twin, breaks cookie pieces and
// sets the calendar. Moving to another level or restarting loads the scene again, so game, level
// and button pointers have to be looked up anew afterwards, while the data manager's counts carry
// over. Waits run on simulated frames of a sixtieth of a second, not on real time.
class SeasonalLevelFlow : public hc::testing::SeasonalFixture {
 protected:
  // The main scene comes first because it brings up the managers. Null means that the main mode
  // was not ready within 10 seconds or the holiday menu within 15, so callers assert on the
  // result.
  modes::seasonal::SeasonalModeGame* EnterHalloween() {
    if (!BootMainMode()) return nullptr;
    return Enter(SeasonalTwin::Halloween(), "ScreenMenuHalloweenMode");
  }
  // The screen need not be showing: the tests read the play screen's buttons while the menu is up.
  // Null stands for an unknown screen as well as an unknown button.
  static engine::Button* ButtonOf(const std::string& screen, std::string_view name) {
    if (ui::GUIScreen* s = ScreenNamed(screen))
      for (const ui::ScreenButton& b : s->Buttons())
        if (b.name == name) return b.button;
    return nullptr;
  }
};

TEST_F(SeasonalLevelFlow, AWinBanksTheLevelAndItsMoneyAndNextPlaysTheFollowingLevel) {
  auto* game = EnterHalloween();
  ASSERT_NE(game, nullptr);
  auto& data = profile::DataManager::Instance();
  const auto moneyBefore = data.Money();
  engine::Button* play = ButtonOf("ScreenMenuHalloweenMode", "playButton");
  ASSERT_NE(play, nullptr);
  // Runs the button's handler directly. No frame passes before the two checks below, so the state
  // and the input have to change within the click.
  play->onClick.Invoke();
  EXPECT_EQ(core::GameManager::Instance().CurrentStateGame(), base::StateGameEnum::Game);
  EXPECT_TRUE(game->InputController()->IsEnableInput());
  // Breaking the pieces for which IsEnterPart is false wins the level; the loss test breaks the
  // others. Break stops by itself as soon as the level ends.
  Break(false);
  ASSERT_TRUE(RunUntil([&] { return game->IsEndGame(); }, 5));
  EXPECT_FALSE(game->InputController()->IsEnableInput());
  EXPECT_EQ(data.HalloweenModeLastLevel(), 1) << "the level counts as done before any screen";
  const int reward = Level()->LevelReward;
  EXPECT_GT(reward, 0);
  EXPECT_EQ(data.Money(), moneyBefore + reward) << "every piece's money is banked at once";

  // A loss reported after the win changes nothing.
  game->EndGame(false);
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenWin"); }, 3));
  // A fail screen comes 1.5 seconds after a loss, so 2 more seconds are enough for one to show if
  // the late loss had been accepted.
  RunFor(2.0);
  EXPECT_FALSE(Shown("ScreenFailHalloweenMode"));
  EXPECT_EQ(data.HalloweenModeLastLevel(), 1);
  EXPECT_FALSE(core::GameManager::Instance().IsFailedLastLevel());
  auto* win = engine::FindObjectOfType<ui::ScreenWin>();
  ASSERT_NE(win->_titleText.Get(), nullptr);
  EXPECT_EQ(win->_titleText->GetText(), "Level 1 complete!") << "the title names the level just won";

  // Only the button's presence is checked; the step to the next level is then called on the game
  // directly.
  ASSERT_NE(ButtonOf("ScreenWin", "nextButton"), nullptr);
  game->OnLoadNextLevel();
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenMenuHalloweenMode"); }, 15));
  ASSERT_NE(Level(), nullptr);
  // The index counts from 0, so one finished level leads to index 1, the second of the list.
  EXPECT_EQ(Level()->CurrentIndexLevel(), 1);
  EXPECT_FALSE(ScreenNamed("ScreenGameHalloweenMode")->Buttons().empty());
}

TEST_F(SeasonalLevelFlow, ALossShowsTheFailScreenAndItsRestartReplaysTheLevelWithASkip) {
  auto* game = EnterHalloween();
  ASSERT_NE(game, nullptr);
  auto& data = profile::DataManager::Instance();
  game->Play();
  Break(true);
  ASSERT_TRUE(RunUntil([&] { return game->IsEndGame(); }, 5));
  EXPECT_TRUE(core::GameManager::Instance().IsFailedLastLevel());
  EXPECT_EQ(data.HalloweenModeLastLevel(), 0);
  // One second is still short of the 1.5 the fail screen waits, and the 2 seconds allowed next
  // reach well past it.
  RunFor(1.0);
  EXPECT_FALSE(Shown("ScreenFailHalloweenMode")) << "the fail screen waits 1.5 s";
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenFailHalloweenMode"); }, 2));
  auto* fail = dynamic_cast<ui::ScreenFail*>(ScreenNamed("ScreenFailHalloweenMode"));
  ASSERT_NE(fail->_titleText.Get(), nullptr);
  EXPECT_EQ(fail->_titleText->GetText(), "Level 1 failed");

  fail->Restart();
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenMenuHalloweenMode"); }, 15));
  // The loss left the count of finished levels at 0, so the reload picks index 0 again.
  EXPECT_EQ(Level()->CurrentIndexLevel(), 0) << "the same level again";
  engine::Button* skip = ButtonOf("ScreenGameHalloweenMode", "skipButton");
  ASSERT_NE(skip, nullptr);
  EXPECT_TRUE(skip->GetGameObject().ActiveSelf()) << "a replay after a loss offers the skip";

  // The skip (after its video) passes the level, pays nothing more and plays the next one.
  const auto money = data.Money();
  // Called twice with no frame between, as a double report would do: the count may go only from 0
  // to 1. The game is looked up again because the restart replaced the scene.
  Game()->SkipLevel();
  Game()->SkipLevel();
  EXPECT_EQ(data.HalloweenModeLastLevel(), 1) << "a second skip of the same visit passes nothing";
  EXPECT_EQ(data.Money(), money);
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenMenuHalloweenMode"); }, 15));
  EXPECT_EQ(Level()->CurrentIndexLevel(), 1);
  EXPECT_FALSE(core::GameManager::Instance().IsFailedLastLevel());
  // The pointer from before belongs to the scene that was left. With the failed mark cleared, the
  // new play screen keeps its skip hidden.
  skip = ButtonOf("ScreenGameHalloweenMode", "skipButton");
  ASSERT_NE(skip, nullptr);
  EXPECT_FALSE(skip->GetGameObject().ActiveSelf());
}

TEST_F(SeasonalLevelFlow, SettingsGiveInputBackOnlyToALevelInPlay) {
  auto* game = EnterHalloween();
  ASSERT_NE(game, nullptr);
  auto* settings = engine::FindObjectOfType<ui::ScreenSetting>(true);
  ASSERT_NE(settings, nullptr);
  carving::InputsController* inputs = game->InputController();
  // Checks that input is off while the settings are open and leaves the state after closing to the
  // caller, which expects something different before play, during play and after the end.
  const auto openAndClose = [&] {
    ui::GUIController::Current()->ShowScreen(*settings);
    RunFor(0.3);
    EXPECT_FALSE(inputs->IsEnableInput()) << "no carving behind the settings";
    settings->Close();
    RunFor(0.5);
  };
  // Regression: closing the settings over the menu switched the needle on before play.
  openAndClose();
  EXPECT_FALSE(inputs->IsEnableInput());
  game->Play();
  openAndClose();
  EXPECT_TRUE(inputs->IsEnableInput());
  EXPECT_EQ(core::GameManager::Instance().CurrentStateGame(), base::StateGameEnum::Game);
  // Opening and closing takes 0.8 seconds, so the settings are closed again before the fail screen
  // is due at 1.5.
  game->EndGame(false);
  openAndClose();
  EXPECT_FALSE(inputs->IsEnableInput()) << "a level that has ended takes no more input";
}

TEST_F(SeasonalLevelFlow, TheMenuOffersTheHolidayInSeasonAndAnnouncesItOncePerRun) {
  // The fixture starts on 1 July, so the date has to be changed before the main scene and its menu
  // are loaded.
  SetDate(12, 24);
  ASSERT_TRUE(BootMainMode(3));
  core::GameManager::Instance().SetNeedSkipMenu(false);
  core::GameManager::Instance().LoadMenu();
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenMenu"); }, 15));
  auto* door = engine::FindObjectOfType<modes::seasonal::SeasonalDoor>(true);
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(door->IsShown());
  EXPECT_EQ(door->Mode(), base::TypeGameEnum::ChristmasMode);
  EXPECT_TRUE(Shown("ScreenMessageChristmasMode"));
  EXPECT_FALSE(Shown("ScreenMessageHalloweenMode"));

  // The next visit of the menu in the same run: the door, no second announcement.
  core::GameManager::Instance().LoadMenu();
  // The old menu may still be up on the first polls, with its announcement showing. Asking for the
  // menu without the announcement keeps that state from passing, and the half second after it
  // catches one that comes late.
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenMenu") && !Shown("ScreenMessageChristmasMode"); }, 15));
  RunFor(0.5);
  EXPECT_FALSE(Shown("ScreenMessageChristmasMode"));
  door = engine::FindObjectOfType<modes::seasonal::SeasonalDoor>(true);
  ASSERT_TRUE(door->IsShown());
  door->Open();
  ASSERT_TRUE(RunUntil([] { return Shown("ScreenMenuChristmasMode"); }, 15));
  // The cast tells the modes apart, and a missing game gives null and fails here too.
  EXPECT_NE(dynamic_cast<modes::seasonal::ChristmasModeGame*>(Game()), nullptr);
}

TEST_F(SeasonalLevelFlow, OutOfSeasonTheDoorIsHiddenAndNothingIsAnnounced) {
  // The pairs are month first, so {11, 6} is 6 November, while the failure text prints the day
  // first, as 6/11.
  for (auto [month, day] : {std::pair{11, 6}, {1, 11}, {7, 1}}) {
    // An announcement is made once per run, so each date gets a run of its own; otherwise one made
    // on an earlier date could keep a later date quiet.
    Relaunch();
    SetDate(month, day);
    ASSERT_TRUE(BootMainMode(3));
    core::GameManager::Instance().SetNeedSkipMenu(false);
    core::GameManager::Instance().LoadMenu();
    ASSERT_TRUE(RunUntil([] { return Shown("ScreenMenu"); }, 15));
    RunFor(0.3);
    auto* door = engine::FindObjectOfType<modes::seasonal::SeasonalDoor>(true);
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->IsShown()) << day << "/" << month;
    EXPECT_FALSE(Shown("ScreenMessageChristmasMode") || Shown("ScreenMessageHalloweenMode"))
        << day << "/" << month;
  }
}

TEST_F(SeasonalLevelFlow, TheHolidaysOwnScenesStartEitherModeOnAnyDate) {
  const std::pair<const char*, const char*> scenes[] = {{"game_halloween_mode", "ScreenMenuHalloweenMode"},
                                                        {"game_christmas_mode", "ScreenMenuChristmasMode"}};
  for (const auto& [scene, menu] : scenes) {
    // Each as the first scene of its run, as `--scene` opens it.
    Relaunch();
    // The main scene is not booted here, so the holiday scene has to bring up what it needs
    // itself. The calendar stays on the fixture's 1 July, when the menu offers no holiday.
    engine().Scenes().LoadScene(scene);
    engine().LoadPendingSceneNow();
    // Shown takes a std::string, so the name is built once here and not on every poll.
    const std::string name = menu;
    ASSERT_TRUE(RunUntil([&] { return Shown(name); }, 15)) << scene;
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level()->CurrentCookieModel(), nullptr);
  }
}

}  // namespace
