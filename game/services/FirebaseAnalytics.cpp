/*
 * Turns game moments into plain event names and hands them to a replaceable backend. Start
 * launches the backend's dependency check, Update polls it, and an Available result sets _isInit,
 * the flag Send tests before it passes an event on. Events sent through SendNow directly, as the
 * mini-game ones are, do not depend on that flag. Standard exceptions thrown while logging an
 * event end as an error line, so they do not reach the gameplay code that reported it.
 */
#include "game/services/FirebaseAnalytics.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/AnalyticsDependencyCheck.h"
#include "game/services/IAnalyticsBackend.h"
#include "game/services/LocalAnalyticsBackend.h"

namespace hc::services {
namespace {

// The debug console shows event names in green so they stand out among the other logs.
void LogGreen(const std::string& text) {
  engine::Log::Info("<color=#00FF00>" + text + "</color>");
}

// The prefix brings its own underscore and the number is added unpadded: "StartLevel_" with 7
// gives "StartLevel_7".
std::string WithNumber(const char* prefix, int value) {
  return prefix + std::to_string(value);
}

}  // namespace

FirebaseAnalytics::FirebaseAnalytics() = default;
FirebaseAnalytics::~FirebaseAnalytics() = default;

// The object outlives scene changes, so a running check and the readiness flag carry over from one
// scene to the next.
void FirebaseAnalytics::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

// If the check can't be started, _pendingCheck stays null, Update has nothing to poll and the
// gated events stay off.
void FirebaseAnalytics::Start() {
  try {
    Init();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

// Swaps only the pointer; readiness and a running check keep their state, which is why the swap
// belongs before Init. A null backend makes Backend() create the local one at its next use.
void FirebaseAnalytics::UseBackend(std::shared_ptr<IAnalyticsBackend> backend) {
  _backend = std::move(backend);
}

void FirebaseAnalytics::Init() {
  engine::Log::Info("Init FirebaseAnalytics");
  // Another Init replaces the check being polled, so only the newest one's result is acted on.
  _pendingCheck = Backend().CheckAndFixDependenciesAsync();
}

void FirebaseAnalytics::Update() {
  // Polls without blocking. The pointer is null both before Init and once a result has been taken.
  if (!_pendingCheck || !_pendingCheck->IsCompleted()) return;
  const AnalyticsDependencyStatus status = _pendingCheck->Result();
  // Cleared before the result is handled, so each check is handled once, even if the handler
  // throws.
  _pendingCheck.reset();
  OnDependenciesChecked(std::string(ToString(status)), status == AnalyticsDependencyStatus::Available);
}

void FirebaseAnalytics::OnDependenciesChecked(const std::string& statusName, bool available) {
  engine::Log::Info("FirebaseAnalytics= " + statusName);
  // _isInit is left as it was, so after a failed first check the events that go through Send keep
  // being dropped.
  if (!available) {
    engine::Log::Error("Could not resolve all Firebase dependencies: " + statusName);
    return;
  }
  // Read before _isInit is set: if this throws, the service does not count as ready.
  _firebaseApp = Backend().DefaultAppDescription();
  _isInit = true;
  // Readiness is already set, so a failure of this first event is logged and later events still go
  // out.
  try {
    Backend().LogEvent("INIT_FIREBASE");
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
  engine::Log::Info("FirebaseApp= " + _firebaseApp);
}

IAnalyticsBackend& FirebaseAnalytics::Backend() {
  // The service is linked into the game, so it is there even before the check has started.
  if (!_backend) _backend = std::make_shared<LocalAnalyticsBackend>();
  return *_backend;
}

// The exception stops here, so Send returns true even when the backend threw.
void FirebaseAnalytics::SendNow(const std::string& name) {
  try {
    Backend().LogEvent(name);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

bool FirebaseAnalytics::Send(const std::string& name, bool greenLine) {
  // Tested before the green line, so a dropped event leaves no trace in the log.
  if (!_isInit) return false;
  if (greenLine) LogGreen(name);
  SendNow(name);
  return true;
}

// A value outside the cases becomes its number, so the event is still sent, with digits where the
// member name would be.
std::string FirebaseAnalytics::NameOf(profile::TypeMiniGameEnum type) {
  switch (type) {
    case profile::TypeMiniGameEnum::TugWar:
      return "TugWar";
    case profile::TypeMiniGameEnum::RedLightGreenLight:
      return "RedLightGreenLight";
    case profile::TypeMiniGameEnum::GlassBridge:
      return "GlassBridge";
  }
  return std::to_string(static_cast<int>(type));
}

std::string FirebaseAnalytics::NameOf(profile::TypeBaseCookieEnum typeBase) {
  // The members run Base1 = 0 up to Base50 = 49.
  const int value = static_cast<int>(typeBase);
  // The name counts from one and the value from zero: 0 gives "Base1" and 49 gives "Base50", while
  // 50 or -1 falls through to the bare number.
  if (value >= 0 && value < 50) return "Base" + std::to_string(value + 1);
  return std::to_string(value);
}

// The level events share one path: build the name, then let Send drop it or pass it on. A finished
// level is spelled "Complete", not "End".
void FirebaseAnalytics::SendLogStartLevel(int level) {
  Send(WithNumber("StartLevel_", level));
}
void FirebaseAnalytics::SendLogEndLevel(int level) {
  Send(WithNumber("CompleteLevel_", level));
}
void FirebaseAnalytics::SendLogFailLevel(int level) {
  Send(WithNumber("FailLevel_", level));
}
void FirebaseAnalytics::SendLogRestartLevel(int level) {
  Send(WithNumber("RestartLevel_", level));
}
void FirebaseAnalytics::SendLogSkipLevel(int level) {
  Send(WithNumber("SkipLevel_", level));
}

// The mode's name stands before the underscore, so level 3 here is "StartLevelHalloweenMode_3" and
// never mixes with "StartLevel_3".
void FirebaseAnalytics::SendLogStartLevelHalloweenMode(int level) {
  Send(WithNumber("StartLevelHalloweenMode_", level));
}
void FirebaseAnalytics::SendLogEndLevelHalloweenMode(int level) {
  Send(WithNumber("CompleteLevelHalloweenMode_", level));
}
void FirebaseAnalytics::SendLogFailLevelHalloweenMode(int level) {
  Send(WithNumber("FailLevelHalloweenMode_", level));
}
void FirebaseAnalytics::SendLogRestartLevelHalloweenMode(int level) {
  Send(WithNumber("RestartLevelHalloweenMode_", level));
}
void FirebaseAnalytics::SendLogSkipLevelHalloweenMode(int level) {
  Send(WithNumber("SkipLevelHalloweenMode_", level));
}

void FirebaseAnalytics::SendLogStartLevelChristmasMode(int level) {
  Send(WithNumber("StartLevelChristmasMode_", level));
}
void FirebaseAnalytics::SendLogEndLevelChristmasMode(int level) {
  Send(WithNumber("CompleteLevelChristmasMode_", level));
}
void FirebaseAnalytics::SendLogFailLevelChristmasMode(int level) {
  Send(WithNumber("FailLevelChristmasMode_", level));
}
void FirebaseAnalytics::SendLogRestartLevelChristmasMode(int level) {
  Send(WithNumber("RestartLevelChristmasMode_", level));
}
void FirebaseAnalytics::SendLogSkipLevelChristmasMode(int level) {
  Send(WithNumber("SkipLevelChristmasMode_", level));
}

// The mini-game events skip the readiness test.
void FirebaseAnalytics::SendLogStartMiniGame(profile::TypeMiniGameEnum type) {
  // Built once, so the console line and the event carry the same text. With no backend set yet,
  // SendNow creates the local one.
  const std::string name = "Start_MiniGame_" + NameOf(type);
  LogGreen(name);
  SendNow(name);
}
void FirebaseAnalytics::SendLogEndMiniGame(profile::TypeMiniGameEnum type) {
  const std::string name = "Complete_MiniGame_" + NameOf(type);
  LogGreen(name);
  SendNow(name);
}
// The argument type picks the overload: a level number gives "FailLevel_" and waits for readiness,
// a mini-game type gives "Fail_MiniGame_" and does not.
void FirebaseAnalytics::SendLogFailLevel(profile::TypeMiniGameEnum type) {
  const std::string name = "Fail_MiniGame_" + NameOf(type);
  LogGreen(name);
  SendNow(name);
}
void FirebaseAnalytics::SendLogRestartLevel(profile::TypeMiniGameEnum type) {
  const std::string name = "Restart_MiniGame_" + NameOf(type);
  LogGreen(name);
  SendNow(name);
}

// The text is the event's whole identity at the service, so editing it starts a new event instead
// of renaming the old one.
void FirebaseAnalytics::SendLogOpenModeCreateCookie() {
  Send("Coockie_create_open");
}
void FirebaseAnalytics::SendLogLoadMenuModeCreateCookie() {
  Send("Coockie_create_menu");
}
void FirebaseAnalytics::SendLogStartCreateCookie() {
  Send("StartCreateCookie");
}
void FirebaseAnalytics::SendLogEndCreateCookie() {
  Send("EndCreateCookie");
}
// The suffix comes from NameOf, so the first base gives "PlayGameCreatorCookieMode_Base1".
void FirebaseAnalytics::SendLogPlayGameCreatorCookieMode(profile::TypeBaseCookieEnum typeBase) {
  Send("PlayGameCreatorCookieMode_" + NameOf(typeBase));
}
void FirebaseAnalytics::SendLogEndGameCreatorCookieMode(profile::TypeBaseCookieEnum typeBase) {
  Send("EndGameCreatorCookieMode_" + NameOf(typeBase));
}
void FirebaseAnalytics::SendLogFailGameCreatorCookieMode(profile::TypeBaseCookieEnum typeBase) {
  Send("FailGameCreatorCookieMode_" + NameOf(typeBase));
}
void FirebaseAnalytics::SendLogRestartGameCreatorCookieMode(profile::TypeBaseCookieEnum typeBase) {
  Send("RestartGameCreatorCookieMode_" + NameOf(typeBase));
}

void FirebaseAnalytics::SendLogLoadModeBattle() {
  Send("LoadBattleMode");
}
void FirebaseAnalytics::SendLogStartLevelBattleMode(int level) {
  Send(WithNumber("StartLevelBattleMode_", level));
}
void FirebaseAnalytics::SendLogEndLevelBattleMode(int level) {
  Send(WithNumber("CompleteLevelBattleMode_", level));
}
void FirebaseAnalytics::SendLogFailLevelBattleMode(int level) {
  Send(WithNumber("FailLevelBattleMode_", level));
}
void FirebaseAnalytics::SendLogExitLevelBattleMode(int level) {
  Send(WithNumber("ExitLevelBattleMode_", level));
}
void FirebaseAnalytics::SendLogNewLevelBattleMode(int level) {
  Send(WithNumber("NewLevelBattleMode_", level));
}
void FirebaseAnalytics::SendLogRestartLevelBattleMode(int level) {
  Send(WithNumber("RestartLevelBattleMode_", level));
}

void FirebaseAnalytics::SendLogLoadStickerMode() {
  Send("LoadStickerMode");
}
void FirebaseAnalytics::SendLogStartLevelStickerMode(int level) {
  Send(WithNumber("StartLevelStickerMode_", level));
}
void FirebaseAnalytics::SendLogEndLevelStickerMode(int level) {
  Send(WithNumber("CompleteLevelStickerMode_", level));
}
void FirebaseAnalytics::SendLogFailLevelStickerMode(int level) {
  Send(WithNumber("FailLevelStickerMode_", level));
}
void FirebaseAnalytics::SendLogRestartLevelStickerMode(int level) {
  Send(WithNumber("RestartLevelStickerMode_", level));
}

void FirebaseAnalytics::SendLogErrorLoad() {
  // Tested here as well as in Send, so the error line below appears only when the event is handed
  // over too.
  if (!_isInit) return;
  engine::Log::Error("SendLogErrorLoad");
  // No green line, since the error line already shows the event in the log.
  Send("SendLogErrorLoad", false);
}

void FirebaseAnalytics::SendLogString(const std::string& name) {
  if (name.empty()) return;
  // A dropped event ends here, so "End send" is scheduled only for one that was handed over.
  if (!Send(name)) return;
  // "End send" follows a moment later, as the service's asynchronous call would report it.
  auto& engine = engine::Engine::Current();
  // The callback captures nothing, so it needs neither the name nor this object when it runs.
  engine.Delayed().Schedule(
      0.001f, [] { LogGreen("End send"); }, true, this, engine.Clock());
}

}  // namespace hc::services
