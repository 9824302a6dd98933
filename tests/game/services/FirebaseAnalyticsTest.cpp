/*
 * Checks that FirebaseAnalytics turns its operations into the right event names and sends them at
 * the right time. Two tables pair an operation with its expected event: one for those that wait
 * for the service, one for the mini-game events that do not. The fixture shares a fake backend
 * with the manager and brings it to one of two states, started with the check still open, or
 * ready. Readiness takes two steps: the backend finishes the check, and a later frame runs the
 * continuation.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/FirebaseAnalytics.h"
#include "tests/game/services/FakeAnalyticsBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using profile::TypeBaseCookieEnum;
using profile::TypeMiniGameEnum;
using services::AnalyticsDependencyStatus;
using services::FirebaseAnalytics;

// The markup the manager puts around an event name when it echoes it to the log.
std::string Green(const std::string& text) {
  return "<color=#00FF00>" + text + "</color>";
}

// The operation is a function of the manager, so one loop can run calls with different parameters.
struct EventCase {
  std::function<void(FirebaseAnalytics&)> send;
  std::string name;
};

// Every operation that waits for the service, with the event it must produce.
const std::vector<EventCase>& GatedEvents() {
  using F = FirebaseAnalytics;
  // Built once and returned by reference. The names are matched character for character, so odd
  // spellings such as Coockie are part of what is expected. An operation added to the manager is
  // tested by these loops only once it has a row here.
  static const std::vector<EventCase> cases = {
      {[](F& f) { f.SendLogStartLevel(5); }, "StartLevel_5"},
      {[](F& f) { f.SendLogEndLevel(5); }, "CompleteLevel_5"},
      {[](F& f) { f.SendLogFailLevel(12); }, "FailLevel_12"},
      {[](F& f) { f.SendLogRestartLevel(0); }, "RestartLevel_0"},
      {[](F& f) { f.SendLogSkipLevel(1000); }, "SkipLevel_1000"},
      {[](F& f) { f.SendLogStartLevelHalloweenMode(3); }, "StartLevelHalloweenMode_3"},
      {[](F& f) { f.SendLogEndLevelHalloweenMode(3); }, "CompleteLevelHalloweenMode_3"},
      {[](F& f) { f.SendLogFailLevelHalloweenMode(4); }, "FailLevelHalloweenMode_4"},
      {[](F& f) { f.SendLogRestartLevelHalloweenMode(4); }, "RestartLevelHalloweenMode_4"},
      {[](F& f) { f.SendLogSkipLevelHalloweenMode(2); }, "SkipLevelHalloweenMode_2"},
      {[](F& f) { f.SendLogStartLevelChristmasMode(7); }, "StartLevelChristmasMode_7"},
      {[](F& f) { f.SendLogEndLevelChristmasMode(7); }, "CompleteLevelChristmasMode_7"},
      {[](F& f) { f.SendLogFailLevelChristmasMode(8); }, "FailLevelChristmasMode_8"},
      {[](F& f) { f.SendLogRestartLevelChristmasMode(8); }, "RestartLevelChristmasMode_8"},
      {[](F& f) { f.SendLogSkipLevelChristmasMode(9); }, "SkipLevelChristmasMode_9"},
      {[](F& f) { f.SendLogOpenModeCreateCookie(); }, "Coockie_create_open"},
      {[](F& f) { f.SendLogLoadMenuModeCreateCookie(); }, "Coockie_create_menu"},
      {[](F& f) { f.SendLogStartCreateCookie(); }, "StartCreateCookie"},
      {[](F& f) { f.SendLogEndCreateCookie(); }, "EndCreateCookie"},
      {[](F& f) { f.SendLogPlayGameCreatorCookieMode(TypeBaseCookieEnum::Base1); },
       "PlayGameCreatorCookieMode_Base1"},
      {[](F& f) { f.SendLogEndGameCreatorCookieMode(TypeBaseCookieEnum::Base50); },
       "EndGameCreatorCookieMode_Base50"},
      {[](F& f) { f.SendLogFailGameCreatorCookieMode(TypeBaseCookieEnum::Base12); },
       "FailGameCreatorCookieMode_Base12"},
      {[](F& f) { f.SendLogRestartGameCreatorCookieMode(TypeBaseCookieEnum::Base2); },
       "RestartGameCreatorCookieMode_Base2"},
      {[](F& f) { f.SendLogLoadModeBattle(); }, "LoadBattleMode"},
      {[](F& f) { f.SendLogStartLevelBattleMode(1); }, "StartLevelBattleMode_1"},
      {[](F& f) { f.SendLogEndLevelBattleMode(2); }, "CompleteLevelBattleMode_2"},
      {[](F& f) { f.SendLogFailLevelBattleMode(3); }, "FailLevelBattleMode_3"},
      {[](F& f) { f.SendLogExitLevelBattleMode(4); }, "ExitLevelBattleMode_4"},
      {[](F& f) { f.SendLogNewLevelBattleMode(5); }, "NewLevelBattleMode_5"},
      {[](F& f) { f.SendLogRestartLevelBattleMode(6); }, "RestartLevelBattleMode_6"},
      {[](F& f) { f.SendLogLoadStickerMode(); }, "LoadStickerMode"},
      {[](F& f) { f.SendLogStartLevelStickerMode(10); }, "StartLevelStickerMode_10"},
      {[](F& f) { f.SendLogEndLevelStickerMode(11); }, "CompleteLevelStickerMode_11"},
      {[](F& f) { f.SendLogFailLevelStickerMode(12); }, "FailLevelStickerMode_12"},
      {[](F& f) { f.SendLogRestartLevelStickerMode(13); }, "RestartLevelStickerMode_13"},
      {[](F& f) { f.SendLogErrorLoad(); }, "SendLogErrorLoad"},
      {[](F& f) { f.SendLogString("Immersive_Show_Play_Screen"); }, "Immersive_Show_Play_Screen"},
      {[](F& f) { f.SendLogString("Immersive_Click_Final_Screen"); }, "Immersive_Click_Final_Screen"},
  };
  return cases;
}

// The mini-game operations, which go out whether or not the service is ready.
const std::vector<EventCase>& MiniGameEvents() {
  using F = FirebaseAnalytics;
  // SendLogFailLevel and SendLogRestartLevel also take a level number; the enum argument selects
  // the overload that is not held back by the service's state.
  static const std::vector<EventCase> cases = {
      {[](F& f) { f.SendLogStartMiniGame(TypeMiniGameEnum::GlassBridge); }, "Start_MiniGame_GlassBridge"},
      {[](F& f) { f.SendLogEndMiniGame(TypeMiniGameEnum::TugWar); }, "Complete_MiniGame_TugWar"},
      {[](F& f) { f.SendLogFailLevel(TypeMiniGameEnum::TugWar); }, "Fail_MiniGame_TugWar"},
      {[](F& f) { f.SendLogRestartLevel(TypeMiniGameEnum::RedLightGreenLight); },
       "Restart_MiniGame_RedLightGreenLight"},
  };
  return cases;
}

class FirebaseAnalyticsTest : public EngineTest {
 protected:
  // Shared ownership lets the test go on reading the fake's events after handing it to the
  // manager.
  FirebaseAnalyticsTest() : backend(std::make_shared<FakeAnalyticsBackend>()) {}

  // The manager as the managers' creator makes it, started on the first frame.
  FirebaseAnalytics& Started() {
    auto& analytics = FirebaseAnalytics::Instance();
    // The backend has to be in place before the frame runs, because that first frame starts the
    // check on it.
    analytics.UseBackend(backend);
    Frames(1);
    return analytics;
  }
  FirebaseAnalytics& Ready() {
    auto& analytics = Started();
    // Finishing only marks the check, so the frame after it is needed to make the manager ready.
    // That frame also sends INIT_FIREBASE and writes log lines; both are cleared so that tests see
    // just their own events.
    backend->Finish(AnalyticsDependencyStatus::Available);
    Frames(1);
    backend->events.clear();
    logs.Clear();
    return analytics;
  }

  std::shared_ptr<FakeAnalyticsBackend> backend;
};

TEST_F(FirebaseAnalyticsTest, StartsTheCheckOnTheFirstFrameAndFinishesOnTheMainThread) {
  // Asked before Started, since the call to Instance in there is what brings the manager to life.
  EXPECT_FALSE(FirebaseAnalytics::IsAwake());
  auto& analytics = Started();
  EXPECT_TRUE(FirebaseAnalytics::IsAwake());
  EXPECT_TRUE(logs.Contains("Init FirebaseAnalytics"));
  EXPECT_EQ(backend->checksStarted, 1);
  EXPECT_FALSE(analytics.IsInit());

  backend->Finish(AnalyticsDependencyStatus::Available);
  // The check only raised its flag; nothing of the continuation ran yet.
  EXPECT_FALSE(analytics.IsInit());
  EXPECT_TRUE(backend->events.empty());

  Frames(1);
  EXPECT_TRUE(analytics.IsInit());
  EXPECT_EQ(analytics.FirebaseApp(), "FakeApp[DEFAULT]");
  // The manager's own event is the first one out, and the only one, as no operation was called.
  EXPECT_EQ(backend->events, std::vector<std::string>{"INIT_FIREBASE"});
  EXPECT_TRUE(logs.Contains("FirebaseAnalytics= Available"));
  EXPECT_TRUE(logs.Contains("FirebaseApp= FakeApp[DEFAULT]"));
  Frames(5);
  EXPECT_EQ(backend->events.size(), 1u);  // the continuation runs once
  EXPECT_EQ(backend->checksStarted, 1);
}

TEST_F(FirebaseAnalyticsTest, AFailedCheckLeavesTheServiceOff) {
  const AnalyticsDependencyStatus failures[] = {AnalyticsDependencyStatus::UnavailableMissing,
                                                AnalyticsDependencyStatus::UnavailablePermission,
                                                AnalyticsDependencyStatus::UnavailableOther};
  for (AnalyticsDependencyStatus status : failures) {
    // Each status needs a manager that has not started yet, and a new fake so that the events and
    // the check come from this round alone.
    Restart();
    backend = std::make_shared<FakeAnalyticsBackend>();
    logs.Clear();
    auto& analytics = Started();
    backend->Finish(status);
    Frames(1);
    const std::string name(services::ToString(status));
    // The status is reported twice: as plain information, as on success, and again as an error
    // because it is not Available.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "FirebaseAnalytics= " + name));
    EXPECT_TRUE(
        logs.Contains(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: " + name));
    EXPECT_FALSE(analytics.IsInit());
    // A gated event after the failure shows that the service stays off, beyond the flag reading
    // false.
    analytics.SendLogStartLevel(1);
    EXPECT_TRUE(backend->events.empty()) << name;
  }
}

TEST_F(FirebaseAnalyticsTest, EventsBeforeTheServiceIsReadyAreDropped) {
  auto& analytics = Started();
  // Starting up logs a line of its own, which would spoil the check for an empty log below.
  logs.Clear();
  for (const EventCase& c : GatedEvents()) c.send(analytics);
  // Two frames give anything deferred a chance to show up before the lists are checked.
  Frames(2);
  EXPECT_TRUE(backend->events.empty());
  EXPECT_TRUE(logs.Entries().empty());  // not even the debug line or the load error

  // Nothing was queued either: readiness delivers only its own event.
  backend->Finish(AnalyticsDependencyStatus::Available);
  Frames(1);
  EXPECT_EQ(backend->events, std::vector<std::string>{"INIT_FIREBASE"});
}

TEST_F(FirebaseAnalyticsTest, MiniGameEventsGoOutBeforeTheServiceIsReady) {
  auto& early = FirebaseAnalytics::Instance();
  early.UseBackend(backend);
  // No frame has run, so the manager has its backend but has not asked for the check; the count of
  // 0 below confirms it.
  early.SendLogEndMiniGame(TypeMiniGameEnum::TugWar);  // even before the check has started
  EXPECT_EQ(backend->events, std::vector<std::string>{"Complete_MiniGame_TugWar"});
  EXPECT_EQ(backend->checksStarted, 0);

  auto& analytics = Started();
  for (const EventCase& c : MiniGameEvents()) {
    logs.Clear();
    backend->events.clear();
    c.send(analytics);
    // Comparing the whole list catches a second send as well as a wrong name.
    EXPECT_EQ(backend->events, std::vector<std::string>{c.name});
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, Green(c.name)));
  }
}

TEST_F(FirebaseAnalyticsTest, EveryOperationSendsItsNameOnceReady) {
  auto& analytics = Ready();
  std::vector<EventCase> all = GatedEvents();
  // Both calls return the same static table, so the two iterators belong to one container.
  all.insert(all.end(), MiniGameEvents().begin(), MiniGameEvents().end());
  for (const EventCase& c : all) {
    // Cleared for each case, so that the comparison below covers exactly one operation.
    backend->events.clear();
    c.send(analytics);
    EXPECT_EQ(backend->events, std::vector<std::string>{c.name});
  }
}

TEST_F(FirebaseAnalyticsTest, EventsAreEchoedInGreenExceptTheLoadError) {
  auto& analytics = Ready();
  analytics.SendLogStartLevel(5);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "<color=#00FF00>StartLevel_5</color>"));
  logs.Clear();
  analytics.SendLogErrorLoad();
  // One entry in all: the error takes the place of the green echo and does not come on top of it.
  ASSERT_EQ(logs.Entries().size(), 1u);
  EXPECT_EQ(logs.Entries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(logs.Entries()[0].text, "SendLogErrorLoad");
}

TEST_F(FirebaseAnalyticsTest, WinningLevelFiveReportsItsStartAndCompletion) {
  auto& analytics = Ready();
  const int lastLevel = 4;  // completed levels before the one being played
  // With four levels completed the fifth is being played, so both calls pass 4 + 1 = 5 and the two
  // events carry the same number.
  analytics.SendLogStartLevel(lastLevel + 1);
  analytics.SendLogEndLevel(lastLevel + 1);  // the count has advanced by the win
  EXPECT_EQ(backend->events, (std::vector<std::string>{"StartLevel_5", "CompleteLevel_5"}));
}

TEST_F(FirebaseAnalyticsTest, NamedEventsSkipTheEmptyNameAndReportTheirEnd) {
  auto& analytics = Ready();
  analytics.SendLogString("");
  Frames(2);
  EXPECT_TRUE(backend->events.empty());
  EXPECT_TRUE(logs.Entries().empty());

  analytics.SendLogString("Immersive_Show_Final_Screen");
  EXPECT_EQ(backend->events, std::vector<std::string>{"Immersive_Show_Final_Screen"});
  EXPECT_FALSE(logs.Contains(Green("End send")));  // it follows the send, later
  // The closing line is written on the next frame. Counting it, instead of only looking for it,
  // also shows that it comes once per send.
  Frames(1);
  EXPECT_EQ(logs.Count(Green("End send")), 1);
}

TEST_F(FirebaseAnalyticsTest, AServiceErrorIsLoggedAndTheNextEventStillGoes) {
  auto& analytics = Ready();
  // Applies to one event only, so the restart below meets a working service. The exception must
  // stay inside the manager; if it came out of the call, the test would end here.
  backend->failNext = true;
  analytics.SendLogFailLevel(2);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "service unreachable"));
  analytics.SendLogRestartLevel(2);
  EXPECT_EQ(backend->events, std::vector<std::string>{"RestartLevel_2"});
}

TEST_F(FirebaseAnalyticsTest, TheManagerOutlivesSceneLoads) {
  // The scene needs no content; it is there to replace the current one.
  engine().Scenes().Register("next", [](engine::Scene&) {});
  auto& analytics = Started();
  // A handle can tell whether its object still exists, which a plain reference cannot. It is
  // asserted after the load because the lines below go through it.
  engine::Handle<FirebaseAnalytics> handle(&analytics);
  engine().Scenes().LoadScene("next");
  Frames(1);
  ASSERT_TRUE(handle);
  EXPECT_EQ(&FirebaseAnalytics::Instance(), handle.Get());
  // The check may finish after the scene changed; the manager still completes it.
  backend->Finish(AnalyticsDependencyStatus::Available);
  Frames(1);
  EXPECT_TRUE(handle->IsInit());
}

}  // namespace
}  // namespace hc::testing
