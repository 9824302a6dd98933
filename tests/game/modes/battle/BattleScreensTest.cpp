// The battle's screens on their own: the ticket purchase for money or a video, the screens after a
// race with a ticket or a video, the win's rating bonus, the countdown on real time, the search
// and its staged wait, the race display's listeners, and the leave and given-up dialogs. Videos
// come from a fake network that ends each one when the test says.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeScaleOwner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/modes/battle/screens/ScreenAutoFailBattleMode.h"
#include "game/modes/battle/screens/ScreenExitBattleMode.h"
#include "game/modes/battle/screens/ScreenFailBattleMode.h"
#include "game/modes/battle/screens/ScreenFoundBot.h"
#include "game/modes/battle/screens/ScreenGameBattleMode.h"
#include "game/modes/battle/screens/ScreenMenuBattleMode.h"
#include "game/modes/battle/screens/ScreenNewBattleMode.h"
#include "game/modes/battle/screens/ScreenNotEnoughTickets.h"
#include "game/modes/battle/screens/ScreenWinBattleMode.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/AppearObject.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace hc::modes::battle {
namespace {

using ads::ShowResult;
using ui::testing::ScreensTest;

// The button is centred on its parent and sized 100 by 60 with an empty label. What comes back is
// a handle, the type the screens' button fields hold, so a setup lambda can assign it directly.
engine::Handle<engine::Button> MakeButton(engine::Transform& parent, const std::string& name) {
  engine::Button& button = engine::UiFactory::CreateButton(name, parent, nullptr, "");
  engine::UiFactory::Rect(button).Place({0.5f, 0.5f}, {0, 0}, {100, 60});
  return engine::Handle<engine::Button>(&button);
}
engine::Handle<engine::Text> MakeText(engine::Transform& parent, const std::string& name) {
  return engine::Handle<engine::Text>(&engine::UiFactory::CreateText(name, parent, "", 30));
}
engine::Handle<engine::CanvasGroup> MakeGroup(engine::Transform& parent, const std::string& name) {
  engine::GameObject& object = engine::UiFactory::CreateObject(name, parent);
  return engine::Handle<engine::CanvasGroup>(&object.AddComponent<engine::CanvasGroup>());
}
// A panel whose hidden place is 900 units to the side of its shown one, so showing and hiding it
// is a real move and not a change between two equal positions.
engine::Handle<ui::AppearObject> MakePanel(engine::Transform& parent, const std::string& name) {
  engine::GameObject& object = engine::UiFactory::CreateObject(name, parent);
  object.AddComponent<engine::CanvasGroup>();
  auto& appear = object.AddComponent<ui::AppearObject>();
  appear._showLocalPosition = {0, 0};
  appear._hideLocalPosition = {900, 0};
  return engine::Handle<ui::AppearObject>(&appear);
}
// Fills the caller's handle instead of returning one, so a field nested in a viewer, such as the
// race's two progress sliders, can be passed straight in.
void Slider(engine::Transform& parent, engine::Handle<engine::Slider>& into) {
  engine::GameObject& slider = engine::UiFactory::CreateObject("Slider", parent);
  into.Reset(&slider.AddComponent<engine::Slider>());
}

// Every test gets a fresh fixture: the constructor registers a minimal version of each screen with
// just the fields it needs, starts the scene and brings the ads up. The tests then follow one
// order: fetch a screen with Get, hand it its data and callbacks, show it through the controller,
// run some frames, and press or read.
class BattleScreens : public ScreensTest {
 protected:
  BattleScreens() {
    // Prepared before the service initializes, so the fake network already has a rewarded video to
    // give when the service first asks for one.
    ads->ready.insert(hc::testing::AdFormat::RewardedVideo);
    ads->ServeEveryFrame();
    ads::AdsService::Instance().ManualInitialization();
    // The profile is reached through a single shared instance, so money, tickets and rating set by
    // one test would otherwise still be there in the next.
    data().Clear();

    Prefab<ScreenNotEnoughTickets>("Tickets", {}, [](ScreenNotEnoughTickets& s) {
      engine::Transform& root = s.GetTransform();
      s._countTicketsText = MakeText(root, "Count");
      s._costMoneyText = MakeText(root, "Cost");
      s._addStartButton = MakeButton(root, "Video");
      s._moneyStartButton = MakeButton(root, "Money");
      s._closeButton = MakeButton(root, "Close");
    });
    // Wires the fields that the plain restart screen and the loss screen have in common. It takes
    // the base type, which is why the loss screen's setup can call it as well.
    const auto restartCard = [](ScreenNewBattleMode& s) {
      engine::Transform& root = s.GetTransform();
      s._countTicketsText = MakeText(root, "Count");
      s._restartButton = MakeButton(root, "Restart");
      s._restartAdsButton = MakeButton(root, "RestartAds");
      s._menuButton = MakeButton(root, "Menu");
    };
    Prefab<ScreenNewBattleMode>("New", {}, restartCard);
    // The loss screen takes the common card first and then adds three canvas groups of its own,
    // whose alpha the fade test reads.
    Prefab<ScreenFailBattleMode>("Fail", {}, [restartCard](ScreenFailBattleMode& s) {
      restartCard(s);
      engine::Transform& root = s.GetTransform();
      s._restartCanvasGroup = MakeGroup(root, "RestartGroup");
      s._restartAdsCanvasGroup = MakeGroup(root, "RestartAdsGroup");
      s._menuCanvasGroup = MakeGroup(root, "MenuGroup");
    });
    Prefab<ScreenWinBattleMode>("Win", {}, [](ScreenWinBattleMode& s) {
      engine::Transform& root = s.GetTransform();
      s._nextLevelButton = MakeButton(root, "Next");
      s._doubleRewardMoneyButton = MakeButton(root, "Double");
      s._addMoneyText = MakeText(root, "Reward");
      s._addMoneyBonusText = MakeText(root, "Bonus");
      s._ratingViewer._ratingText = MakeText(root, "Rating");
      s._ratingViewer._isFastCounter = true;
      s._panelEarnedCanvasGroup = MakeGroup(root, "Earned");
      s._sliderCanvasGroup = MakeGroup(root, "SliderGroup");
      s._doubleRewardCanvasGroup = MakeGroup(root, "DoubleGroup");
      s._nextCanvasGroup = MakeGroup(root, "NextGroup");
      Slider(root, s._bonusSlider);
      // The three zones cover the slider from 0 to 1 without a gap: up to 0.3 pays twice the
      // reward, 0.3 to 0.7 three times, and from 0.7 on twice again. The bonus test counts on 0.5
      // lying in the middle zone.
      s._bonusPanelInfos = {{{}, {0.0f, 0.3f}, 2}, {{}, {0.3f, 0.7f}, 3}, {{}, {0.7f, 1.0f}, 2}};
    });
    Prefab<ScreenMenuBattleMode>(
        "Countdown", {}, [](ScreenMenuBattleMode& s) { s._timerText = MakeText(s.GetTransform(), "Timer"); });
    Prefab<ScreenFoundBot>("Search", {}, [](ScreenFoundBot& s) {
      engine::Transform& root = s.GetTransform();
      s._titleText = MakeText(root, "Title");
      s._titleCanvasGroup = MakeGroup(root, "TitleGroup");
      s._playerText = MakeText(root, "Player");
      s._botText = MakeText(root, "Bot");
      s._playerFoundAppearObject = MakePanel(root, "PlayerCard");
      s._botFoundAppearObject = MakePanel(root, "SearchingCard");
      s._botNameAppearObject = MakePanel(root, "OpponentCard");
    });
    Prefab<ScreenGameBattleMode>("Race", {}, [](ScreenGameBattleMode& s) {
      engine::Transform& root = s.GetTransform();
      s._playerNameText = MakeText(root, "PlayerName");
      s._botNameText = MakeText(root, "BotName");
      s._ratingViewer._ratingText = MakeText(root, "Rating");
      s._ticketsViewer._ratingText = MakeText(root, "Tickets");
      Slider(root, s._progressPlayerViewer._progressSlider);
      Slider(root, s._progressBotViewer._progressSlider);
    });
    Prefab<ScreenExitBattleMode>("Exit", {}, [](ScreenExitBattleMode& s) {
      s._exitBattleButton = MakeButton(s.GetTransform(), "Leave");
      s._closeButton = MakeButton(s.GetTransform(), "Stay");
    });
    Prefab<ScreenAutoFailBattleMode>("AutoFail", {}, [](ScreenAutoFailBattleMode& s) {
      s._closeButton = MakeButton(s.GetTransform(), "Close");
    });
    // Comes after the last Prefab call, so every screen the tests fetch is registered by the time
    // the scene starts.
    Start();
    Frames(4);  // the ad network is up and has its first video
  }
  static profile::DataManager& data() { return profile::DataManager::Instance(); }
  // Expected texts are looked up by key instead of being spelled out, so a change of wording or
  // language doesn't break a test.
  static std::string Localized(const std::string& key) {
    return localization::ZLocalizationManager::Instance().GetLocalText(key);
  }
  template <class T>
  T& Shown() {
    T& screen = Get<T>();
    controller->ShowScreen(screen);
    Frames(2);
    return screen;
  }
  // Ends the running video with the given result and runs the frames the result needs to arrive,
  // so a caller can check the outcome on its next line.
  void Answer(ShowResult result) {
    ads->Close(result);
    Frames(2);  // the answer comes a frame after the video closes
  }

  // The initializer runs before the constructor's body, which already uses the network. Being a
  // member of the derived class, it is also destroyed before the base fixture is.
  std::unique_ptr<hc::testing::FakeAdNetwork> ads = std::make_unique<hc::testing::FakeAdNetwork>();
  // Raised by the callbacks the tests hand to the screens. They start at zero in each test, so an
  // exact value shows both that a callback ran and that it didn't run twice.
  int loads = 0, menus = 0, closes = 0;
};

// Checks both sides of the price: 499 is one short of 500 and must be refused, while exactly 500
// is enough and leaves 0.
TEST_F(BattleScreens, TooLittleMoneyForATicketSaysSoKeepsTheScreenAndSpendsNothing) {
  data().SetMoney(499);
  data().SetTickets(0);
  auto& tickets = Get<ScreenNotEnoughTickets>();
  tickets.Init({.costStartBattle = 500, .onLoadBattleAction = [this] { ++loads; }});
  controller->ShowScreen(tickets);
  Frames(2);
  EXPECT_EQ(tickets._costMoneyText->GetText(), "500");
  EXPECT_EQ(tickets._countTicketsText->GetText(), "0");
  // Drops what was logged while the screen opened, so the message found below can come from the
  // press alone.
  logs.Clear();
  tickets._moneyStartButton->Press();
  EXPECT_EQ(data().Money(), 499);
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(tickets.IsShowed());
  // The notice goes to the scene's toast; this scene has none, which the toast says.
  EXPECT_TRUE(logs.Contains("ToastMessage: no toast in this scene for \"" +
                            Localized("message_not_enough_money") + "\""));
  // Enough money now: one purchase, once.
  data().SetMoney(500);
  // The first press pays and closes the screen. The second finds the purchase done: charging again
  // would take the money below zero or raise loads to 2.
  tickets._moneyStartButton->Press();
  tickets._moneyStartButton->Press();
  EXPECT_EQ(data().Money(), 0);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(tickets.IsShowed());
}

TEST_F(BattleScreens, TheTicketScreenShowsTheTicketsOwnedNowWhoeverOpensIt) {
  // The menu's counter opens it with tickets left, the battle door with none: the number is
  // always what the player owns, before and after the purchase.
  for (int owned : {0, 2}) {
    SCOPED_TRACE(owned);
    data().SetTickets(owned);
    auto& tickets = Get<ScreenNotEnoughTickets>();
    // The ticket is granted by this callback and not by the screen, so a total of exactly owned +
    // 1 shows the screen adds none itself. The text has to be refreshed after the callback has
    // run: 0 turns into 1, and 2 into 3.
    tickets.Init({.costStartBattle = 100, .onLoadBattleAction = [] { data().AddTickets(1); }});
    controller->ShowScreen(tickets);
    Frames(2);
    EXPECT_EQ(tickets._countTicketsText->GetText(), std::to_string(owned));
    tickets._addStartButton->Press();
    Answer(ShowResult::Finished);
    EXPECT_EQ(data().Tickets(), owned + 1);
    EXPECT_EQ(tickets._countTicketsText->GetText(), std::to_string(owned + 1));
  }
}

TEST_F(BattleScreens, AVideoForATicketPaysOnlyWhenWatchedAndTheScreenStaysOtherwise) {
  auto& tickets = Get<ScreenNotEnoughTickets>();
  tickets.Init({.costStartBattle = 100, .onLoadBattleAction = [this] { ++loads; }});
  controller->ShowScreen(tickets);
  Frames(2);
  // One Init serves both unpaid results and the finished video after them. If a failed or skipped
  // video left the screen waiting, the next press would start nothing and the later checks would
  // fail.
  for (ShowResult result : {ShowResult::Failed, ShowResult::Skipped}) {
    tickets._addStartButton->Press();
    // This press falls while the first video is still pending, so it must not ask for another one.
    tickets._addStartButton->Press();
    EXPECT_EQ(ads->Showing(), 1) << "one video for a double press";
    Answer(result);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(tickets.IsShowed());
    EXPECT_FALSE(tickets.IsVideoPending());
  }
  tickets._addStartButton->Press();
  Answer(ShowResult::Finished);
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(tickets.IsShowed());
  // Closed without buying: nothing runs, and back does the same.
  tickets.Init({.costStartBattle = 100, .onLoadBattleAction = [this] { ++loads; }});
  // The screen was closed by the purchase above, so it needs a new Init and a new show. Loads
  // already stands at 1 and must stay there.
  controller->ShowScreen(tickets);
  Frames(2);
  Back();
  EXPECT_FALSE(tickets.IsShowed());
  EXPECT_EQ(loads, 1);
}

TEST_F(BattleScreens, WithoutATicketTheNextBattleIsOfferedOnlyForAVideo) {
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "after a loss" : "after a win");
    // Both screens are driven through the base reference, so a loss and a win go through exactly
    // the same steps and checks.
    ScreenNewBattleMode& screen =
        fail ? static_cast<ScreenNewBattleMode&>(Get<ScreenFailBattleMode>()) : Get<ScreenNewBattleMode>();
    data().SetTickets(0);
    // The first pass leaves this at 1, and the exact counts below would be wrong in the second
    // pass without the reset.
    loads = 0;
    screen.Init([this] { ++loads; }, [this] { ++menus; });
    controller->ShowScreen(screen);
    // Long enough for the loss screen's staged fade to finish; the fade test finds its last group
    // fully in after 2.8 seconds.
    Seconds(3.0);
    EXPECT_EQ(screen._countTicketsText->GetText(), "0");
    EXPECT_TRUE(screen.IsAdsRestart());
    EXPECT_FALSE(screen._restartButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen._restartAdsButton->GetGameObject().ActiveSelf());
    // Called directly because its button is inactive. The method has to refuse by itself when
    // there is no ticket, and not rely on the button being hidden.
    screen.Restart();
    EXPECT_EQ(loads, 0) << "no ticket to spend";
    screen._restartAdsButton->Press();
    Answer(ShowResult::Skipped);
    EXPECT_EQ(loads, 0);
    screen._restartAdsButton->Press();
    Answer(ShowResult::Finished);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(data().Tickets(), 0) << "the video stands for the ticket";
    EXPECT_FALSE(screen.IsShowed());
  }
}

TEST_F(BattleScreens, TheRestartSpendsOneTicketOnceAndNothingWhenTheyRanOutMeanwhile) {
  auto& screen = Get<ScreenNewBattleMode>();
  // With two tickets the second press below could still be paid for, so what stops it must be the
  // rule of one restart per showing and not a lack of tickets.
  data().SetTickets(2);
  screen.Init([this] { ++loads; }, [this] { ++menus; });
  controller->ShowScreen(screen);
  Frames(2);
  EXPECT_EQ(screen._countTicketsText->GetText(), "2");
  EXPECT_FALSE(screen._restartAdsButton->GetGameObject().ActiveSelf());
  screen._restartButton->Press();
  screen._restartButton->Press();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(data().Tickets(), 1);

  data().SetTickets(1);
  // A new Init makes the screen usable again after the restart that closed it.
  screen.Init([this] { ++loads; }, [this] { ++menus; });
  controller->ShowScreen(screen);
  Frames(2);
  data().SetTickets(0);  // spent elsewhere while the screen was up
  // The number owned is read again at the press, not remembered from when the screen opened.
  // Trusting the earlier 1 would start a battle for free or take the count to -1.
  screen._restartButton->Press();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(data().Tickets(), 0);
  // The refused restart left the screen open, so the way to the menu still works.
  Back();
  EXPECT_EQ(menus, 1) << "back is the menu button";
}

TEST_F(BattleScreens, TheLossScreenFadesInTheWayOnThenTheMenu) {
  auto& fail = Get<ScreenFailBattleMode>();
  data().SetTickets(1);
  fail.Init([this] { ++loads; }, [this] { ++menus; });
  controller->ShowScreen(fail);
  // No frame has run since the show, so the groups must be made transparent by the show itself;
  // otherwise they would flash up for a frame before fading in.
  EXPECT_FLOAT_EQ(fail._restartCanvasGroup->Alpha(), 0.0f);
  // The fade goes in stages. At 0.8 seconds the restart is fully in and the menu still at zero;
  // 2.8 seconds after the show the menu is in too.
  Seconds(0.8);
  EXPECT_FLOAT_EQ(fail._restartCanvasGroup->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(fail._restartAdsCanvasGroup->Alpha(), 0.0f) << "the video's group stays out with a ticket";
  EXPECT_FLOAT_EQ(fail._menuCanvasGroup->Alpha(), 0.0f);
  Seconds(2.0);
  EXPECT_FLOAT_EQ(fail._menuCanvasGroup->Alpha(), 1.0f);
}

TEST_F(BattleScreens, TheBonusAddsTheRatingWhereTheSliderStoodWhenPressed) {
  auto& win = Get<ScreenWinBattleMode>();
  // This rating already includes what the win gave. The reward of 30 is only the base of the
  // bonus, so the viewer must still read 100 after the screen has been up for three seconds.
  data().SetRating(100);
  int nexts = 0;
  win.Init({.onNextAction = [&] { ++nexts; }, .reward = 30});
  controller->ShowScreen(win);
  Seconds(3.0);
  EXPECT_EQ(win._addMoneyText->GetText(), "30");
  EXPECT_EQ(win._ratingViewer._ratingText->GetText(), "100");
  for (ShowResult result : {ShowResult::Failed, ShowResult::Skipped}) {
    // Puts the slider in the middle without raising its change event, so both passes start from
    // the same place.
    win._bonusSlider->SetValueWithoutNotify(0.5f);
    win.DoubleReward();
    // Read after the press, which is what stops the slider. With nothing moving it the value stays
    // the same to the bit, so the check below can compare exactly.
    const float paused = win._bonusSlider->Value();
    Frames(5);
    EXPECT_EQ(win._bonusSlider->Value(), paused) << "the slider stands while the video runs";
    Answer(result);
    Frames(5);
    EXPECT_NE(win._bonusSlider->Value(), paused) << "and moves again after";
  }
  EXPECT_EQ(data().RatingPlayer(), 100) << "nothing for a video not watched";
  // Pressed at 0.5, in the x3 zone; the slider moves on during the video but the press counts.
  engine::Handle<engine::Slider> slider = win._bonusSlider;
  // Waits for the moving slider to come near the middle. The window of 0.4 to 0.6 is narrower than
  // the zone of 0.3 to 0.7, which leaves room for a frame's movement. The limit of 200 frames
  // keeps a stuck slider from hanging the test; the assertion after the loop reports it.
  for (int i = 0; i < 200 && !(slider->Value() > 0.4f && slider->Value() < 0.6f); ++i) Frames(1);
  ASSERT_EQ(win.CurrentMultiplier(), 3);
  win.DoubleReward();
  Answer(ShowResult::Finished);
  EXPECT_EQ(data().RatingPlayer(), 100 + 3 * 30) << "on top of the rating the win gave";
  Seconds(0.6);
  EXPECT_EQ(nexts, 1);
  EXPECT_FALSE(win.IsShowed());
  // Both ways on are tried once more on the closed screen. A second bonus would make the rating
  // 280, and a second step would make nexts 2.
  win.DoubleReward();
  win.NextLevel();
  EXPECT_EQ(nexts, 1);
  EXPECT_EQ(data().RatingPlayer(), 190);
  EXPECT_EQ(win._ratingViewer._ratingText->GetText(), "190");
}

TEST_F(BattleScreens, TheCountdownRunsOnRealTimeWhateverTheGamesClock) {
  // Normal speed, a stopped game and a quarter of the speed. A countdown on game time would never
  // end at 0 and would take twelve seconds at 0.25.
  for (float scale : {1.0f, 0.0f, 0.25f}) {
    SCOPED_TRACE(scale);
    const engine::TimeScaleOwner::Id id = engine::Engine::Current().TimeScales().Request(*canvas, scale);
    auto& countdown = Get<ScreenMenuBattleMode>();
    int starts = 0;
    countdown.InitAction([&] { ++starts; });
    controller->ShowScreen(countdown);
    Frames(3);
    EXPECT_EQ(countdown.Shown(), 3);
    EXPECT_EQ(countdown._timerText->GetText(), "3");
    // Checked half-way through each second.
    Seconds(0.5);
    // Reading in mid-second leaves about half a second of slack on both sides, so the few frames
    // run before don't matter: near 0.5, 1.5, 2.5 and 3.5 seconds the results are 3, 2, 1 and the
    // start.
    EXPECT_EQ(countdown.Shown(), 3);
    Seconds(1.0);
    EXPECT_EQ(countdown.Shown(), 2);
    Seconds(1.0);
    EXPECT_EQ(countdown._timerText->GetText(), "1");
    EXPECT_EQ(starts, 0);
    Seconds(1.0);
    EXPECT_EQ(starts, 1) << "three real seconds";
    controller->HideScreen(countdown);
    // Each pass gives its request back, so the next scale isn't combined with one still held.
    engine::Engine::Current().TimeScales().Release(id);
  }
}

TEST_F(BattleScreens, TheSearchAnnouncesTheOpponentAfterItsStagedWaitThenLoadsOnce) {
  auto& search = Get<ScreenFoundBot>();
  // The searching title is there before Init, so it doesn't depend on the battle's data.
  EXPECT_EQ(search._titleText->GetText(), Localized("battle_search_title"));
  search.Init(
      {.namePlayer = "PLAYER #1234", .nameBot = "nick_12", .waitTime = 2.0f, .onLoadLevelAction = [this] {
         ++loads;
       }});
  EXPECT_EQ(search._playerText->GetText(), "PLAYER #1234") << "the player's name as it is";
  // The bot's name is a localization key and is looked up, unlike the player's, which is shown
  // untouched.
  EXPECT_EQ(search._botText->GetText(), Localized("nick_12"));
  // Needed beside the comparison above, which would also pass if both sides were empty.
  EXPECT_FALSE(search._botText->GetText().empty());
  controller->ShowScreen(search);
  Back();  // the ticket is spent: the search can't be called off
  EXPECT_TRUE(search.IsShowed());
  // The opponent is due at about 0.5 + 2.0 = 2.5 seconds, so the checks stand on both sides of it,
  // at 2.3 and 2.8. The new title is read at 3.3, before the load, which must have come by 4.6.
  Seconds(2.3);
  EXPECT_FALSE(search.IsFound()) << "half a second of cards, then the two-second wait";
  Seconds(0.5);
  EXPECT_TRUE(search.IsFound());
  Seconds(0.5);
  EXPECT_EQ(search._titleText->GetText(), Localized("battle_found_title"));
  EXPECT_EQ(loads, 0);
  Seconds(1.3);
  EXPECT_EQ(loads, 1);
  Seconds(3.0);
  EXPECT_EQ(loads, 1);
}

TEST_F(BattleScreens, ANegativeOrHugeWaitNeitherHangsNorSkipsTheSearch) {
  auto& search = Get<ScreenFoundBot>();
  search.Init(
      {.namePlayer = "P", .nameBot = "nick_1", .waitTime = -5.0f, .onLoadLevelAction = [this] { ++loads; }});
  EXPECT_EQ(search.WaitTime(), 0.0f);
  controller->ShowScreen(search);
  // With the wait cut to zero the other stages still run, and together they fit into this time.
  Seconds(2.2);
  EXPECT_EQ(loads, 1);
  // Only the limit is checked here; sitting out the wait itself could take a minute.
  search.Init(
      {.namePlayer = "P", .nameBot = "nick_1", .waitTime = 1e9f, .onLoadLevelAction = [this] { ++loads; }});
  EXPECT_LE(search.WaitTime(), 60.0f);
}

// Plays the part of a progress source's listener list. It doesn't own the pointers and doesn't
// filter duplicates, so a listener added twice shows up as a size of 2, while a removal takes out
// every copy.
struct ListSpy {
  std::vector<base::IProgressListener*> list;
  void Change(base::IProgressListener* l, bool add) {
    if (add)
      list.push_back(l);
    else
      std::erase(list, l);
  }
};

TEST_F(BattleScreens, TheRaceDisplayFollowsBothListsAndLeavesThemWhenItGoes) {
  // Declared outside the block because the display's callbacks hold references to them and are
  // still called when it is destroyed, after the block's own names are gone.
  ListSpy mine, theirs;
  int backs = 0;
  {
    auto& race = Get<ScreenGameBattleMode>();
    race.InitAction(
        {.onBackAction = [&] { ++backs; },
         .onChangeProgressListenerAction = [&](base::IProgressListener* l, bool a) { mine.Change(l, a); },
         .onChangeProgressBotListenerAction = [&](base::IProgressListener* l,
                                                  bool a) { theirs.Change(l, a); }});
    race.Init("PLAYER #0001", "nick_3");
    EXPECT_EQ(race._botNameText->GetText(), Localized("nick_3"));
    // A typed name is shown as typed: markup in it is text, not styling.
    race.Init("<color=red>Kat</color>", "nick_3");
    EXPECT_EQ(race._playerNameText->GetText(), "<color=red>Kat</color>");
    EXPECT_FALSE(race._playerNameText->RichText());
    ASSERT_EQ(mine.list.size(), 1u);
    ASSERT_EQ(theirs.list.size(), 1u);
    // The player and the bot need a listener each; with one shared, progress of either would move
    // both sliders.
    EXPECT_NE(mine.list[0], theirs.list[0]);
    // A second wiring (a re-shown scene) doesn't leave the first listeners behind.
    race.InitAction(
        {.onChangeProgressListenerAction = [&](base::IProgressListener* l, bool a) { mine.Change(l, a); },
         .onChangeProgressBotListenerAction = [&](base::IProgressListener* l,
                                                  bool a) { theirs.Change(l, a); }});
    // The display must take its listener out through the old callbacks before adding it through
    // the new ones. Adding alone would give 2.
    EXPECT_EQ(mine.list.size(), 1u);
    // The wiring just before had no back action, so this one sets it again for the back press
    // further down.
    race.InitAction(
        {.onBackAction = [&] { ++backs; },
         .onChangeProgressListenerAction = [&](base::IProgressListener* l, bool a) { mine.Change(l, a); },
         .onChangeProgressBotListenerAction = [&](base::IProgressListener* l,
                                                  bool a) { theirs.Change(l, a); }});
    // Sent before the screen is shown, so the value has to be kept until the slider can move to
    // it.
    theirs.list[0]->OnProgressChange(0.5f);
    controller->ShowScreen(race);
    Seconds(2.0);
    // The slider approaches its target over time, hence the wait and the loose tolerance. The
    // player's slider got no progress and is held to a much tighter one.
    EXPECT_NEAR(race._progressBotViewer._progressSlider->Value(), 0.5f, 0.02f);
    EXPECT_NEAR(race._progressPlayerViewer._progressSlider->Value(), 0.0f, 1e-4f);
    Back();
    EXPECT_EQ(backs, 1) << "back offers to leave";
    engine::GameObject::Destroy(&race.GetGameObject());
  }
  // Destruction is completed by the frame, and the lists must be empty after it. A listener left
  // behind would be a pointer to a destroyed display.
  Frames(1);
  EXPECT_TRUE(mine.list.empty());
  EXPECT_TRUE(theirs.list.empty());
}

TEST_F(BattleScreens, TheRaceDisplayFollowsTheSplitScreensShape) {
  auto& race = Get<ScreenGameBattleMode>();
  engine::GameObject& card = engine::UiFactory::CreateObject("Card", race.GetTransform());
  // The two shapes differ in anchor and position and share one size; the position is what the
  // checks compare.
  race._splitPlacements = {{.rect = engine::Handle<engine::RectTransform>(&engine::UiFactory::Rect(card)),
                            .portraitAnchor = {0.0f, 0.7f},
                            .portraitPosition = {178.0f, 84.0f},
                            .portraitSize = {300.0f, 130.0f},
                            .landscapeAnchor = {0.5f, 1.0f},
                            .landscapePosition = {198.0f, -210.0f},
                            .landscapeSize = {300.0f, 130.0f}}};
  controller->ShowScreen(race);
  Frames(2);
  EXPECT_FALSE(race.IsLandscape());
  EXPECT_EQ(engine::UiFactory::Rect(card).AnchoredPosition(), glm::vec2(178.0f, 84.0f));
  // The device turns: the next frame lays the display out again.
  engine::Application::Info().screenWidth = 1280;
  // Both sides change before the frame runs, so the display never has to lay itself out for a
  // half-turned screen.
  engine::Application::Info().screenHeight = 720;
  Frames(1);
  EXPECT_TRUE(race.IsLandscape());
  EXPECT_EQ(engine::UiFactory::Rect(card).AnchoredPosition(), glm::vec2(198.0f, -210.0f));
  // Turning back shows that the portrait placement can be restored, and leaves the shared screen
  // size upright for the tests that follow.
  engine::Application::Info().screenWidth = 720;
  engine::Application::Info().screenHeight = 1280;
  Frames(1);
  EXPECT_FALSE(race.IsLandscape());
  EXPECT_EQ(engine::UiFactory::Rect(card).AnchoredPosition(), glm::vec2(178.0f, 84.0f));
}

TEST_F(BattleScreens, TheLeaveDialogAndTheGivenUpScreenDoWhatTheirButtonsSay) {
  auto& exit = Get<ScreenExitBattleMode>();
  // The close button and back share the first callback and leaving has the second. The dialog
  // stays usable after back, so the presses below still count.
  exit.InitAction([this] { ++closes; }, [this] { ++menus; });
  controller->ShowScreen(exit);
  Frames(2);
  Back();
  EXPECT_EQ(closes, 1) << "back closes";
  exit._closeButton->Press();
  exit._exitBattleButton->Press();
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(menus, 1);
  auto& given = Get<ScreenAutoFailBattleMode>();
  given.InitAction([this] { ++menus; });
  // The leave dialog goes first, so the back press below is meant for the given-up screen.
  controller->HideScreen(exit);
  controller->ShowScreen(given);
  Frames(2);
  Back();
  given._closeButton->Press();
  // One from leaving the battle, then one each from back and the close button: here both lead to
  // the menu.
  EXPECT_EQ(menus, 3);
}

}  // namespace
}  // namespace hc::modes::battle
