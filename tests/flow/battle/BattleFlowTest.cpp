// Whole battles, headless, the way a player plays them: in through the menu's battle door for a
// ticket, the opponent search, the countdown, a race won and a race lost against the opponent
// carving its own cookie, the rating and its report, the result screens, another battle and the
// way back to the menu; leaving, the leave dialog's input, the settings' pause and the purchase
// of a ticket at the door.
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/NeedleTool.h"
#include "game/carving/locations/SplitController.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/modes/battle/NeedleToolBot.h"
#include "game/modes/battle/screens/ScreenAutoFailBattleMode.h"
#include "game/modes/battle/screens/ScreenExitBattleMode.h"
#include "game/modes/battle/screens/ScreenFailBattleMode.h"
#include "game/modes/battle/screens/ScreenNewBattleMode.h"
#include "game/modes/battle/screens/ScreenNotEnoughTickets.h"
#include "game/modes/battle/screens/ScreenWinBattleMode.h"
#include "game/ui/menu/ScreenSetting.h"
#include "game/ui/menu/ScreenTop.h"
#include "tests/flow/battle/BattleFlowFixture.h"

namespace hc::testing {
namespace {

using namespace hc::modes::battle;

TEST_F(BattleFlow, FromTheMenusDoorThroughTheCountdownToAWonRaceAndBackToTheMenu) {
  OpenTheMenu();
  const auto money = Data().Money();
  ASSERT_EQ(Saved().Tickets, 3);
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  EXPECT_EQ(Saved().Tickets, 2) << "one ticket at the door";
  auto* search = Screen<ScreenFoundBot>();
  ASSERT_TRUE(search);
  const std::string announced = search->_botText->GetText();
  const int opponent = Saved().IdBot;
  IntoTheBattle();

  // The countdown: both cookies and the opponent's needle are there, nothing moves yet.
  modes::battle::LevelController* race = Race();
  ASSERT_TRUE(race && race->CurrentCookieModel() && race->BotCookieModel());
  EXPECT_EQ(Manager().CurrentStateGame(), base::StateGameEnum::Menu);
  EXPECT_FALSE(Inputs()->IsEnableInput());
  EXPECT_FALSE(race->IsBotRunning());
  auto* screen = Screen<ScreenGameBattleMode>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->_botNameText->GetText(), announced) << "the opponent announced is the one met";
  EXPECT_EQ(Saved().IdBot, opponent);
  EXPECT_EQ(screen->_playerNameText->GetText(), Data().GetNickName());

  UntilTheRace();
  EXPECT_TRUE(race->IsBotRunning());
  // The opponent carves its own cookie with its own needle while the player does theirs.
  ASSERT_TRUE(RunUntil([&] { return race->VisitedEntries() > 20; }, 10));
  int botBroken = 0;
  for (const carving::CookiePart* part : race->BotCookieModel()->PartsObject()) botBroken += part->IsBroken();
  EXPECT_GT(botBroken, 10);
  for (const carving::CookiePart* part : race->CurrentCookieModel()->PartsObject())
    ASSERT_FALSE(part->IsBroken()) << "the player's cookie is the player's";
  auto* needle = engine::FindObjectOfType<NeedleToolBot>();
  ASSERT_TRUE(needle);
  EXPECT_TRUE(needle->IsDown());
  EXPECT_TRUE(needle->GetGameObject().ActiveInHierarchy());

  const int reward = race->LevelReward;
  ASSERT_GT(reward, 0);
  HitPlayer(false);
  ASSERT_TRUE(Battle()->IsEndGame());
  EXPECT_EQ(Saved().RatingPlayer, reward);
  EXPECT_EQ(Saved().CountCompleteBattle, 1);
  EXPECT_EQ(Data().Money(), money) << "no money while racing";
  EXPECT_FALSE(race->IsBotRunning());
  EXPECT_FALSE(Inputs()->IsEnableInput());

  ASSERT_TRUE(RunUntil([] { return Shown<ScreenWinBattleMode>(); }, 2)) << "the win screen";
  EXPECT_EQ(Screen<ScreenWinBattleMode>()->Reward(), reward);
  ASSERT_TRUE(RunUntil([&] { return ServiceScore() == reward; }, 2)) << "the games service has the rating";
  ASSERT_TRUE(Click("ScreenWinBattleMode", "nextLevelButton", 5));
  EXPECT_EQ(Saved().RatingPlayer, reward) << "the rating is paid once";
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenNewBattleMode>(); }, 2));
  ASSERT_TRUE(Click("ScreenNewBattleMode", "menuButton", 3));
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 3));
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_universal" && Game() && Game()->IsInitial(); }, 15));
  EXPECT_EQ(Saved().RatingPlayer, reward);
  EXPECT_EQ(Saved().Tickets, 2);
}

TEST_F(BattleFlow, ARaceLostToTheOpponentCostsNothingMoreAndAnotherBattleCanFollowForAVideo) {
  OpenTheMenu([](profile::DataManager& data) { data.SetTickets(1); });
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  EXPECT_EQ(Saved().Tickets, 0);
  IntoTheBattle();
  UntilTheRace();
  modes::battle::LevelController* race = Race();
  // The player does not touch the cookie; the opponent finishes its own, planned failures and all.
  ASSERT_TRUE(RunUntil([] { return Battle()->IsEndGame(); }, 400)) << "the opponent never won";
  EXPECT_TRUE(race->IsEndLevel());
  EXPECT_EQ(Saved().RatingPlayer, 0);
  EXPECT_EQ(Saved().CountCompleteBattle, 0);
  EXPECT_FALSE(Inputs()->IsEnableInput());

  ASSERT_TRUE(RunUntil([] { return Shown<ScreenFailBattleMode>(); }, 2.5)) << "the loss screen";
  auto* fail = Screen<ScreenFailBattleMode>();
  EXPECT_TRUE(fail->IsAdsRestart()) << "no ticket left: only the video";
  EXPECT_FALSE(PressNow("ScreenFailBattleMode", "restartButton"));
  const int before = Saved().IdBot;
  ASSERT_TRUE(Click("ScreenFailBattleMode", "restartAdsButton", 3));
  ads->Close(ads::ShowResult::Finished);
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenFoundBot>(); }, 2)) << "a new opponent is searched for";
  EXPECT_EQ(Saved().Tickets, 0);
  (void)before;  // a new draw may meet the same number again; the search shows the saved one
  EXPECT_EQ(
      Screen<ScreenFoundBot>()->_botText->GetText(),
      localization::ZLocalizationManager::Instance().GetLocalText(BattleController::BotKey(Saved().IdBot)));
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 10));
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenMenuBattleMode>(); }, 15)) << "the next battle";
}

TEST_F(BattleFlow, LeavingTheRaceGivesItUpAndNeverChangesTheRatingOrTheWins) {
  OpenTheMenu([](profile::DataManager& data) {
    data.SetRating(40);
    for (int i = 0; i < 4; ++i) data.WinBattleGame();
  });
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  IntoTheBattle();
  UntilTheRace();
  // Escape, as the phone's back key: the leave dialog, the race going on behind it.
  auto* input = engine::InputSystem::Current();
  input->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
  input->Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenExitBattleMode>(); }, 2));
  EXPECT_FALSE(Inputs()->IsEnableInput());
  const int visited = Race()->VisitedEntries();
  Seconds(1.0);
  EXPECT_GT(Race()->VisitedEntries(), visited) << "the opponent carves on";
  ASSERT_TRUE(Click("ScreenExitBattleMode", "exitBattleButton", 3));
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenAutoFailBattleMode>(); }, 2));
  EXPECT_FALSE(Race()->IsPlayTimer());
  const int stopped = Race()->VisitedEntries();
  Seconds(1.0);
  EXPECT_EQ(Race()->VisitedEntries(), stopped) << "a race given up stops";
  // Nothing the player could still do ends the race now.
  HitPlayer(false);
  EXPECT_EQ(Saved().RatingPlayer, 40);
  EXPECT_EQ(Saved().CountCompleteBattle, 4);
  ASSERT_TRUE(Click("ScreenAutoFailBattleMode", "closeButton", 3));
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 3));
  EXPECT_EQ(Saved().RatingPlayer, 40);
  EXPECT_EQ(Saved().CountCompleteBattle, 4);
  EXPECT_EQ(Saved().Tickets, 2) << "the ticket is not returned";
}

// Regression: closing the leave dialog turned the player's input on whatever the race's state,
// so a player could carve during the countdown, or after the race was decided.
TEST_F(BattleFlow, TheLeaveDialogGivesInputBackOnlyDuringTheRace) {
  OpenTheMenu();
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  IntoTheBattle();
  BattleModeGame* battle = Battle();
  // During the countdown.
  battle->ShowExit();
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenExitBattleMode>(); }, 1));
  ASSERT_TRUE(Click("ScreenExitBattleMode", "closeButton", 2));
  EXPECT_FALSE(Inputs()->IsEnableInput()) << "before the race";
  // The countdown ends while the dialog is open again: the race starts, the input waits for it.
  battle->ShowExit();
  ASSERT_TRUE(RunUntil([battle] { return battle->IsPlaying(); }, 5));
  EXPECT_FALSE(Inputs()->IsEnableInput()) << "the dialog is still up";
  EXPECT_TRUE(Race()->IsBotRunning());
  ASSERT_TRUE(Click("ScreenExitBattleMode", "closeButton", 2));
  EXPECT_TRUE(Inputs()->IsEnableInput()) << "during the race";
  // A broken figure's new cookie takes the input back only when it is there, and not while the
  // dialog is up.
  HitPlayer(true);
  ASSERT_TRUE(Race()->IsRegenerate());
  EXPECT_FALSE(Inputs()->IsEnableInput());
  battle->ShowExit();
  ASSERT_TRUE(RunUntil([] { return !Race()->IsRegenerate(); }, 3));
  EXPECT_FALSE(Inputs()->IsEnableInput()) << "the new cookie came while the dialog was up";
  battle->CloseExit();
  EXPECT_TRUE(Inputs()->IsEnableInput());
  // After the end the dialog does not open, and closing gives nothing back.
  HitPlayer(false);
  ASSERT_TRUE(battle->IsEndGame());
  battle->ShowExit();
  EXPECT_FALSE(battle->IsExitShown());
  battle->CloseExit();
  EXPECT_FALSE(Inputs()->IsEnableInput()) << "after the end";
}

// Regression: the settings paused the game, but the opponent went on carving and the new cookie
// of a broken figure came on its own clock.
TEST_F(BattleFlow, TheSettingsStopTheOpponentAndTheRacesWaits) {
  OpenTheMenu();
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  IntoTheBattle();
  UntilTheRace();
  BattleModeGame* battle = Battle();
  Seconds(1.0);
  HitPlayer(true);
  ASSERT_TRUE(Race()->IsRegenerate());
  battle->OnShowSettings();
  EXPECT_EQ(Manager().CurrentStateGame(), base::StateGameEnum::Pause);
  EXPECT_FALSE(Inputs()->IsEnableInput());
  const int visited = Race()->VisitedEntries();
  auto* needle = engine::FindObjectOfType<NeedleToolBot>();
  const glm::vec3 at = needle->GetTransform().Position();
  Seconds(3.0);
  EXPECT_EQ(Race()->VisitedEntries(), visited);
  EXPECT_EQ(needle->GetTransform().Position(), at);
  EXPECT_TRUE(Race()->IsRegenerate()) << "the new cookie waits for the game too";
  battle->OnHideSettings();
  EXPECT_EQ(Manager().CurrentStateGame(), base::StateGameEnum::Game);
  ASSERT_TRUE(RunUntil([] { return !Race()->IsRegenerate(); }, 2));
  EXPECT_TRUE(Inputs()->IsEnableInput());
  Seconds(1.0);
  EXPECT_GT(Race()->VisitedEntries(), visited);
}

// Regression: the battle scene had no settings screen and its top bar offered none, so the race
// could not be paused at all. The bar's button opens them; they hold the race, and a countdown that
// ends behind them starts a race that waits for them to close.
TEST_F(BattleFlow, TheTopBarsSettingsHoldTheRaceEvenWhenTheCountdownEndsBehindThem) {
  OpenTheMenu();
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  IntoTheBattle();
  ASSERT_TRUE(Click("ScreenTop", "settingButton", 2)) << "no settings in the battle";
  ASSERT_TRUE(RunUntil([] { return Shown<ui::ScreenSetting>(); }, 1));
  EXPECT_TRUE(Screen<ui::ScreenTop>()->_homeButton->GetGameObject().ActiveInHierarchy()) << "home stays";
  BattleModeGame* battle = Battle();
  ASSERT_TRUE(RunUntil([battle] { return battle->IsPlaying(); }, 5)) << "the countdown runs on";
  EXPECT_EQ(Manager().CurrentStateGame(), base::StateGameEnum::Pause);
  EXPECT_FALSE(Inputs()->IsEnableInput());
  auto* needle = engine::FindObjectOfType<NeedleToolBot>();
  const glm::vec3 at = needle->GetTransform().Position();
  Seconds(2.0);
  EXPECT_EQ(Race()->VisitedEntries(), 0) << "the opponent waits for the settings";
  EXPECT_EQ(needle->GetTransform().Position(), at);
  // Escape closes them, as the phone's back key does.
  auto* input = engine::InputSystem::Current();
  input->Inject(engine::InputEvent::KeyPress(engine::Key::Escape));
  input->Inject(engine::InputEvent::KeyRelease(engine::Key::Escape));
  ASSERT_TRUE(RunUntil([] { return !Shown<ui::ScreenSetting>(); }, 2));
  EXPECT_FALSE(Shown<ScreenExitBattleMode>()) << "one press, one screen";
  EXPECT_EQ(Manager().CurrentStateGame(), base::StateGameEnum::Game);
  EXPECT_TRUE(Racing());
  ASSERT_TRUE(RunUntil([] { return Race()->VisitedEntries() > 0; }, 3)) << "the opponent sets off";
  // Opened mid-race from the bar they hold it again.
  ASSERT_TRUE(Click("ScreenTop", "settingButton", 2));
  EXPECT_EQ(Manager().CurrentStateGame(), base::StateGameEnum::Pause);
  const int visited = Race()->VisitedEntries();
  Seconds(2.0);
  EXPECT_EQ(Race()->VisitedEntries(), visited);
  ASSERT_TRUE(Click("ScreenSetting", "closeButton", 2));
  EXPECT_TRUE(Racing());
}

// Regression: side by side on a wide screen, the opponent's camera kept the portrait band's
// framing and its cookie ran off the right edge of its half. Every piece of both cookies lies
// inside its own half (or band) in either shape.
class BattleSplitShapes : public BattleFlow, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BattleSplitShapes, EachHalfOfTheSplitScreenFramesItsWholeCookie) {
  const auto [width, height] = GetParam();
  engine::Application::Info().screenWidth = width;
  engine::Application::Info().screenHeight = height;
  OpenTheMenu();
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  IntoTheBattle();
  Frames(2);
  const auto* split = engine::FindObjectOfType<carving::SplitController>();
  ASSERT_TRUE(split);
  EXPECT_EQ(split->CurrentOrientation(),
            width > height ? carving::OrientationType::Landscape : carving::OrientationType::Portrait);
  for (const auto& [camera, cookie] : {std::pair{split->_playerCamera.Get(), Race()->CurrentCookieModel()},
                                       std::pair{split->_botCamera.Get(), Race()->BotCookieModel()}}) {
    ASSERT_TRUE(camera && cookie);
    ASSERT_FALSE(cookie->PartsObject().empty());
    for (const carving::CookiePart* part : cookie->PartsObject()) {
      const glm::vec3 v = camera->WorldToViewportPoint(part->GetTransform().Position());
      ASSERT_GT(v.z, 0.0f);
      ASSERT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f)
          << camera->GetGameObject().Name() << " sees a piece at " << v.x << ", " << v.y;
    }
  }
}

// Both needles at rest lie whole in their own half, the player's where the hand picks it up and the
// opponent's beside its cookie, so either is seen to move from its first stroke.
TEST_P(BattleSplitShapes, EachHalfShowsItsWholeNeedleAtRest) {
  const auto [width, height] = GetParam();
  engine::Application::Info().screenWidth = width;
  engine::Application::Info().screenHeight = height;
  OpenTheMenu();
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  IntoTheBattle();
  Frames(2);
  const auto* split = engine::FindObjectOfType<carving::SplitController>();
  ASSERT_TRUE(split);
  carving::NeedleTool* tool = Inputs()->CurrentNeedleTool();
  auto* bot = engine::FindObjectOfType<NeedleToolBot>();
  ASSERT_TRUE(tool && bot);
  engine::GameObject* mine = &tool->GetGameObject();
  while (mine->GetTransform().Parent() &&
         mine->GetTransform().Parent() != Inputs()->_toolsDestroyTransform.Get())
    mine = &mine->GetTransform().Parent()->GetGameObject();
  for (const auto& [camera, needle] : {std::pair{split->_playerCamera.Get(), mine},
                                       std::pair{split->_botCamera.Get(), &bot->GetGameObject()}}) {
    ASSERT_TRUE(camera);
    int points = 0;
    for (const engine::MeshRenderer* renderer : needle->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!renderer->GetMesh()) continue;
      const glm::mat4 toWorld = renderer->GetTransform().LocalToWorldMatrix();
      for (const glm::vec3& local : renderer->GetMesh()->positions) {
        const glm::vec3 v = camera->WorldToViewportPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
        ++points;
        ASSERT_TRUE(v.z > 0.0f && v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f)
            << camera->GetGameObject().Name() << " sees its needle at " << v.x << ", " << v.y;
      }
    }
    EXPECT_GT(points, 0) << "a needle without a model";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleSplitShapes,
                         ::testing::Values(std::pair{540, 960}, std::pair{450, 1000}, std::pair{1000, 560},
                                           std::pair{1280, 720}));

TEST_F(BattleFlow, TheDoorWithoutATicketSellsABattleForMoneyAndRefusesTooLittle) {
  OpenTheMenu([](profile::DataManager& data) { data.SetTickets(0); });
  Data().SetMoney(100);  // after the day's reward
  ASSERT_TRUE(Click("ScreenMenu", "openBattleModeButton"));
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenNotEnoughTickets>(); }, 2)) << "the purchase";
  auto* purchase = Screen<ScreenNotEnoughTickets>();
  EXPECT_EQ(purchase->_countTicketsText->GetText(), "0");
  EXPECT_EQ(purchase->CostStartBattle(), 500);
  ASSERT_TRUE(Click("ScreenNotEnoughTickets", "moneyStartButton", 3));
  EXPECT_TRUE(purchase->IsShowed()) << "too little money";
  EXPECT_EQ(Data().Money(), 100);
  EXPECT_FALSE(Shown<ScreenFoundBot>());
  Data().SetMoney(800);
  ASSERT_TRUE(Click("ScreenNotEnoughTickets", "moneyStartButton", 3));
  EXPECT_EQ(Data().Money(), 300);
  EXPECT_EQ(Saved().Tickets, 0) << "the money paid for this battle, not for a ticket";
  IntoTheBattle();
}

TEST_F(BattleFlow, TheMenusTicketCounterSellsOneTicket) {
  OpenTheMenu([](profile::DataManager& data) { data.SetTickets(0); });
  Data().SetMoney(600);  // after the day's reward
  // The pill itself is the button.
  ASSERT_TRUE(Click("ScreenMenu", "ticketsButton", 3)) << "the tickets pill takes no press";
  ASSERT_TRUE(RunUntil([] { return Shown<ScreenNotEnoughTickets>(); }, 2));
  EXPECT_EQ(Screen<ScreenNotEnoughTickets>()->_countTicketsText->GetText(), "0");
  ASSERT_TRUE(Click("ScreenNotEnoughTickets", "moneyStartButton", 3));
  EXPECT_EQ(Saved().Tickets, 1);
  EXPECT_EQ(Data().Money(), 100);
  EXPECT_EQ(Active(), "game_universal") << "buying a ticket is not entering a battle";
}

}  // namespace
}  // namespace hc::testing
