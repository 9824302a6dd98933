/*
 * Drives the game manager through real scene loads on a test engine and checks what it leaves
 * behind. The fixture installs a fake notification backend, resets static counters and registers
 * small scenes whose builder lambdas run when the scene is loaded; Boot then loads "first" so the
 * managers exist before a test touches them. Results are read from the active scene's name, the
 * captured log, the singletons and CountingGame::started. A load request only stays pending until
 * a frame runs or LoadPendingSceneNow is called, so tests run frames before they look.
 */
#include <cmath>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "game/base/SoundBridge.h"
#include "game/core/GameManager.h"
#include "game/core/IChangeState.h"
#include "game/core/IGame.h"
#include "game/core/ManagersCreator.h"
#include "game/core/ScreenLoadingScene.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/services/NotificationManager.h"
#include "game/services/RateUsManager.h"
#include "tests/game/services/FakeNotificationsBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::core {
namespace {

struct StateSpy : IChangeState {
  // Keeps each state received in order, so a repeated, missing or swapped call shows up in one
  // comparison.
  std::vector<base::StateGameEnum> calls;
  void OnChangeState(base::StateGameEnum s) override { calls.push_back(s); }
};

// Stands in for a scene's orchestrator: counts how often the manager started it.
class CountingGame : public engine::Component, public IGame {
 public:
  void StartGame() override { ++started; }
  // Static because scene builders create the component and the tests hold no pointer to it. It
  // outlives scenes and tests alike, so the fixture's constructor has to zero it.
  static inline int started = 0;
};

class GameManagerTest : public hc::testing::EngineTest {
 protected:
  // The EngineTest base is built first, so engine() can be used here. Scenes are only registered;
  // none is loaded until a test asks for it.
  GameManagerTest() {
    CountingGame::started = 0;
    // The raw pointer is taken before the move, because owned is null afterwards.
    auto owned = std::make_unique<hc::testing::FakeNotificationsBackend>();
    notifications = owned.get();
    services::NotificationManager::Instance().SetBackend(std::move(owned));
    // The mode test expects exactly one music start, so starts from an earlier test must not be
    // counted.
    base::SoundBridge::ResetForTests();
    auto& scenes = engine().Scenes();
    // Has a creator but no IGame, which is the case the idle test needs.
    scenes.Register("first", [](engine::Scene&) {
      auto& creator = engine::GameObject::Create("ManagersCreator").AddComponent<ManagersCreator>();
      creator.musicAudioClip = "music_main";
    });
    scenes.Register("loading", [](engine::Scene&) {
      engine::GameObject::Create("ScreenLoadingScene").AddComponent<ScreenLoadingScene>();
    });
    // The game scenes share one builder whose creator carries a different clip and profile name.
    // If that second creator set the managers up again, the profile would read "OtherProfile" and
    // the music would have started more than once.
    for (const char* name :
         {"game_universal", "game_creator_cookie_mode", "game_battle_mode", "game_sticker_mode"})
      scenes.Register(name, [](engine::Scene&) {
        engine::GameObject::Create("Game").AddComponent<CountingGame>();
        auto& creator = engine::GameObject::Create("ManagersCreator").AddComponent<ManagersCreator>();
        creator.musicAudioClip = "music_other";
        creator.profileName = "OtherProfile";
      });
    scenes.Register("empty", [](engine::Scene&) {});
  }
  // Loads the scene without waiting for a frame, then runs three so that its components can start.
  // Tests call this before they use the managers.
  void Boot() {
    engine().Scenes().LoadScene("first");
    engine().LoadPendingSceneNow();
    Frames(3);
  }
  std::string ActiveScene() { return engine().Scenes().ActiveScene().Name(); }

  hc::testing::FakeNotificationsBackend* notifications = nullptr;  // owned by the manager
};

// The second registration of the same spy must be ignored: two state changes give two entries,
// where a double entry would give four. Removing a listener that was never added must leave the
// others in place.
TEST_F(GameManagerTest, StateListenersAreUniqueAndToldEvenWithoutAChange) {
  Boot();
  auto& gm = GameManager::Instance();
  StateSpy spy;
  gm.AddStateListener(&spy);
  gm.AddStateListener(&spy);
  StateSpy stranger;
  gm.RemoveStateListener(&stranger);
  gm.SetStateGame(base::StateGameEnum::Menu);
  gm.SetStateGame(base::StateGameEnum::Game);
  EXPECT_EQ(spy.calls,
            (std::vector<base::StateGameEnum>{base::StateGameEnum::Menu, base::StateGameEnum::Game}));
  EXPECT_EQ(gm.CurrentStateGame(), base::StateGameEnum::Game);
  // Besides proving that Pause no longer arrives, this leaves the manager without a pointer to a
  // local that is destroyed before the fixture is.
  gm.RemoveStateListener(&spy);
  gm.SetStateGame(base::StateGameEnum::Pause);
  EXPECT_EQ(spy.calls.size(), 2u);
}

TEST_F(GameManagerTest, FirstSceneWithoutAGameLogsAndStaysIdle) {
  Boot();
  // Boot runs three frames, so a count of one also shows that the message is not repeated per
  // frame.
  EXPECT_EQ(logs.Count("<color=red>IGame object not found in scene! Game didn't launch..</color>"), 1);
  EXPECT_EQ(ActiveScene(), "first");
}

struct ModeCase {
  const char* name;
  // A member pointer, so one test body can call every loader in the table.
  void (GameManager::*load)();
  base::TypeGameEnum plays;  // the type the manager keeps for the scene's game
  const char* scene;
  bool fallsBack;  // the mode is not built yet: the main mode plays, with one warning
};

// Found by GoogleTest through argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

class GameManagerModeTest : public GameManagerTest, public ::testing::WithParamInterface<ModeCase> {};

// Every mode's scene is registered here, so a mode that is not built must be turned away by the
// manager and the loading screen, not by a scene that is missing.
TEST_P(GameManagerModeTest, LoadGoesThroughLoadingToTheModeScene) {
  Boot();
  auto& gm = GameManager::Instance();
  // Leaves the menu state first, so that finding Menu after the load call proves the call changed
  // it.
  gm.SetStateGame(base::StateGameEnum::Game);
  // Drops the boot's messages, so the warning count below covers this load alone.
  logs.Clear();
  (gm.*GetParam().load)();
  EXPECT_EQ(gm.CurrentStateGame(), base::StateGameEnum::Menu);
  // No frame has run yet: the load call itself writes the mode into the profile, where the loading
  // screen picks it up later.
  EXPECT_EQ(profile::DataManager::Instance().CurrentModeGame(), GetParam().plays);
  Frames(1);
  EXPECT_EQ(ActiveScene(), "loading");
  // Gives the loading screen time to choose the scene, and the new scene time to load and start
  // its game.
  Frames(12);
  EXPECT_EQ(ActiveScene(), GetParam().scene);
  EXPECT_EQ(CountingGame::started, 1);
  // The profile's mode is spent once the scene is chosen; the manager keeps the type.
  EXPECT_EQ(profile::DataManager::Instance().CurrentModeGame(), base::TypeGameEnum::Default);
  EXPECT_EQ(gm.CurrentTypeGame(), GetParam().plays);
  // The text is built from the case's name, so a case that falls back must use the mode's name
  // exactly as the log prints it.
  const std::string warning =
      std::string("Game mode ") + GetParam().name + " is not built yet; the main mode plays instead";
  EXPECT_EQ(logs.Count(warning), GetParam().fallsBack ? 1 : 0);
  // The game scene's own creator found the managers running.
  EXPECT_EQ(base::SoundBridge::MusicStarts(), 1);
  // Still the first creator's profile, not the "OtherProfile" that the game scene's creator asks
  // for.
  EXPECT_EQ(profile::DataManager::Instance().ProfileName(), "MainProfile");
  EXPECT_TRUE(std::isfinite(services::RateUsManager::Instance().LastShowingTime()))
      << "the rate-us manager was initialised by the first start";
}

// The names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameManagerModeTest,
    ::testing::Values(ModeCase{"Default", &GameManager::LoadMenu, base::TypeGameEnum::Default,
                               "game_universal", false},
                      // The holidays play in the main scene under their own type.
                      ModeCase{"HalloweenMode", &GameManager::LoadHalloweenMode,
                               base::TypeGameEnum::HalloweenMode, "game_universal", false},
                      ModeCase{"ChristmasMode", &GameManager::LoadChristmasMode,
                               base::TypeGameEnum::ChristmasMode, "game_universal", false},
                      ModeCase{"CreatorCookieMode", &GameManager::LoadCreatorCookieMode,
                               base::TypeGameEnum::CreatorCookieMode, "game_creator_cookie_mode", false},
                      ModeCase{"BattleMode", &GameManager::LoadBattleMode, base::TypeGameEnum::BattleMode,
                               "game_battle_mode", false},
                      ModeCase{"StickerMode", &GameManager::LoadStickerMode, base::TypeGameEnum::StickerMode,
                               "game_sticker_mode", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The profile's mode as a saved file left it, read by the loading screen of the next start. A value
// that is no mode at all never gets this far: the profile refuses to set it and repairs it on reading.
struct SavedModeCase {
  const char* name;
  // A plain number, cast to the enum before it is set.
  int saved;
  const char* scene;
  const char* warning;  // empty: none
};

void PrintTo(const SavedModeCase& c, std::ostream* os) {
  *os << c.name;
}

class SavedModeTest : public GameManagerTest, public ::testing::WithParamInterface<SavedModeCase> {};

// Enters the loading scene directly instead of through one of the manager's Load methods. That is
// what separates a saved holiday from a chosen one: a saved 1 ends as type Default, while
// LoadHalloweenMode keeps HalloweenMode, both in "game_universal".
TEST_P(SavedModeTest, LoadingPlaysTheSavedModeOrTheMainModeForOneNotBuilt) {
  Boot();
  profile::DataManager::Instance().SetGameMode(static_cast<base::TypeGameEnum>(GetParam().saved));
  logs.Clear();
  engine().Scenes().LoadScene("loading");
  // The same 1 + 12 frames that the mode test runs.
  Frames(13);
  EXPECT_EQ(ActiveScene(), GetParam().scene);
  EXPECT_EQ(CountingGame::started, 1);
  EXPECT_EQ(profile::DataManager::Instance().CurrentModeGame(), base::TypeGameEnum::Default);
  // A mode that is not built, or a holiday left in the file, plays as the main mode.
  if (std::string(GetParam().scene) == "game_universal") {
    EXPECT_EQ(GameManager::Instance().CurrentTypeGame(), base::TypeGameEnum::Default);
  }
  // Counts warnings of any text, so an unexpected one fails the case too.
  int warnings = 0;
  for (const engine::LogEntry& entry : logs.Entries())
    if (entry.level == engine::LogLevel::Warning) ++warnings;
  if (*GetParam().warning) {
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(logs.Count(GetParam().warning), 1);
  } else {
    EXPECT_EQ(warnings, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Saved, SavedModeTest,
    ::testing::Values(SavedModeCase{"Default", 0, "game_universal", ""},
                      // A holiday saved by an earlier run is spent: the main scene, as the main mode.
                      SavedModeCase{"Halloween", 1, "game_universal", ""},
                      SavedModeCase{"Christmas", 2, "game_universal", ""},
                      SavedModeCase{"Creator", 3, "game_creator_cookie_mode", ""},
                      SavedModeCase{"Battle", 4, "game_battle_mode", ""},
                      SavedModeCase{"Sticker", 5, "game_sticker_mode", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// If each call left its own pending start behind, the next game scene would be started twice.
TEST_F(GameManagerTest, RestoreMenuTwiceStillStartsTheNextGameOnce) {
  Boot();
  auto& gm = GameManager::Instance();
  gm.RestoreMenu();
  gm.RestoreMenu();
  engine().Scenes().LoadScene("game_universal");
  Frames(3);
  EXPECT_EQ(CountingGame::started, 1);
}

struct ClockCase {
  int hour;
  int minute;
  // Reminders sent on top of the one scheduled at start-up.
  size_t expected;
};

class GameManagerEveningTest : public GameManagerTest, public ::testing::WithParamInterface<ClockCase> {};

// The clock is moved twice within one hour. At 18:57 the first five frames send one reminder and
// the jump to 18:59 must not send another, so the total is 2. At 19:00 it is too late, and 17:58
// has a late minute but the wrong hour, so both stay at 1.
TEST_P(GameManagerEveningTest, ReminderIsRescheduledOncePerRunJustBeforeSeven) {
  Boot();
  // A reference, so the size read at the end includes requests sent in between.
  const auto& requests = notifications->sent;
  // Stops the test here when nothing was sent, since the first element is read next.
  ASSERT_EQ(requests.size(), 1u);  // the start-up schedule
  EXPECT_EQ(requests[0].text, localization::ZLocalizationManager::Instance().GetLocalText("push_1"));
  EXPECT_FALSE(requests[0].text.empty());
  const auto fireTime = static_cast<std::time_t>(requests[0].fireTime);
  std::tm fire{};
  // Compared in local time, because the raw timestamp of seven o'clock depends on the time zone.
  localtime_r(&fireTime, &fire);
  EXPECT_EQ(fire.tm_hour, 19);
  EXPECT_EQ(fire.tm_min, 0);
  const auto todayAt = [](int hour, int minute) {
    std::tm day = engine::WallClock::LocalNow();
    day.tm_hour = hour;
    day.tm_min = minute;
    day.tm_sec = 0;
    // Lets mktime work out daylight saving for the chosen time instead of trusting the flag copied
    // from now.
    day.tm_isdst = -1;
    return std::mktime(&day);
  };
  std::time_t fake = todayAt(GetParam().hour, GetParam().minute);
  // The source captures fake by reference, so assigning to fake later moves the clock without
  // installing a new source.
  engine::WallClock::SetSource([&fake] { return fake; });
  Frames(5);
  fake = todayAt(GetParam().hour, 59);  // later the same evening
  Frames(5);
  // Must come before fake goes out of scope, or later clock reads would use a dangling reference.
  engine::WallClock::SetSource(nullptr);
  EXPECT_EQ(requests.size(), 1u + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Times, GameManagerEveningTest,
                         ::testing::Values(ClockCase{18, 57, 1}, ClockCase{18, 58, 1}, ClockCase{19, 0, 0},
                                           ClockCase{17, 58, 0}));

// The log is not cleared after the boot, so an attempt made there would count as well.
TEST_F(GameManagerTest, SignInIsAttemptedOncePerRun) {
  Boot();
  auto& gm = GameManager::Instance();
  gm.SingInStart();
  gm.SingInStart();
  EXPECT_EQ(logs.Count("Attempt to log in"), 1);
}

TEST_F(GameManagerTest, ShutdownWritesTheLastChange) {
  Boot();
  profile::DataManager::Instance().SetIdLevel(11);
  // Nothing between the level change and this call asks for a save, so the value has to be written
  // by the shutdown.
  engine().Quit();
  Restart();
  // The fixture's constructor does not run again, so the restarted engine needs its scene
  // registered here. Like the first one, this creator leaves profileName at its default, so both
  // runs use the same profile.
  engine().Scenes().Register(
      "first", [](engine::Scene&) { engine::GameObject::Create("M").AddComponent<ManagersCreator>(); });
  engine().Scenes().LoadScene("first");
  engine().LoadPendingSceneNow();
  Frames(2);
  EXPECT_EQ(profile::DataManager::Instance().LastLevel(), 11);
}

}  // namespace
}  // namespace hc::core
