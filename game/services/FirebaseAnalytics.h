#pragma once
// Reports the game's main moments to the analytics service as named events without parameters.
// Events sent before the service is ready are dropped, not queued: the service's start-up check
// takes a moment and the first ones are simply lost. The mini-game events go out regardless.
//
// Callers test FirebaseAnalytics::IsAwake() first and then call the operation on Instance().
#include <memory>
#include <string>
#include <string_view>

#include "game/base/Singleton.h"
#include "game/profile/TypeBaseCookieEnum.h"
#include "game/profile/TypeMiniGameEnum.h"

namespace hc::services {

class AnalyticsDependencyCheck;
class IAnalyticsBackend;

class FirebaseAnalytics : public base::Singleton<FirebaseAnalytics> {
 public:
  FirebaseAnalytics();
  ~FirebaseAnalytics() override;

  void Awake() override;
  void Start() override;
  // Notices the end of the start-up check and finishes initialisation on the main thread.
  void Update() override;

  // Replaces the service before initialisation (tests, another SDK). Without one, the local sink.
  void UseBackend(std::shared_ptr<IAnalyticsBackend> backend);

  void Init();
  void InitGame() {}
  bool IsInit() const { return _isInit; }
  const std::string& FirebaseApp() const { return _firebaseApp; }

  void SendLogStartLevel(int level);
  void SendLogEndLevel(int level);
  void SendLogFailLevel(int level);
  void SendLogRestartLevel(int level);
  void SendLogSkipLevel(int level);

  void SendLogStartLevelHalloweenMode(int level);
  void SendLogEndLevelHalloweenMode(int level);
  void SendLogFailLevelHalloweenMode(int level);
  void SendLogRestartLevelHalloweenMode(int level);
  void SendLogSkipLevelHalloweenMode(int level);

  void SendLogStartLevelChristmasMode(int level);
  void SendLogEndLevelChristmasMode(int level);
  void SendLogFailLevelChristmasMode(int level);
  void SendLogRestartLevelChristmasMode(int level);
  void SendLogSkipLevelChristmasMode(int level);

  void SendLogStartMiniGame(profile::TypeMiniGameEnum type);
  void SendLogEndMiniGame(profile::TypeMiniGameEnum type);
  void SendLogFailLevel(profile::TypeMiniGameEnum type);
  void SendLogRestartLevel(profile::TypeMiniGameEnum type);

  void SendLogOpenModeCreateCookie();
  void SendLogLoadMenuModeCreateCookie();
  void SendLogStartCreateCookie();
  void SendLogEndCreateCookie();
  void SendLogPlayGameCreatorCookieMode(profile::TypeBaseCookieEnum typeBase);
  void SendLogEndGameCreatorCookieMode(profile::TypeBaseCookieEnum typeBase);
  void SendLogFailGameCreatorCookieMode(profile::TypeBaseCookieEnum typeBase);
  void SendLogRestartGameCreatorCookieMode(profile::TypeBaseCookieEnum typeBase);

  void SendLogLoadModeBattle();
  void SendLogStartLevelBattleMode(int level);
  void SendLogEndLevelBattleMode(int level);
  void SendLogFailLevelBattleMode(int level);
  void SendLogExitLevelBattleMode(int level);
  void SendLogNewLevelBattleMode(int level);
  void SendLogRestartLevelBattleMode(int level);

  void SendLogLoadStickerMode();
  void SendLogStartLevelStickerMode(int level);
  void SendLogEndLevelStickerMode(int level);
  void SendLogFailLevelStickerMode(int level);
  void SendLogRestartLevelStickerMode(int level);

  void SendLogErrorLoad();
  // Any event by name (the in-game display ads' impressions and clicks); an empty name is ignored.
  void SendLogString(const std::string& name);

  // Member names as the events spell them.
  static std::string NameOf(profile::TypeMiniGameEnum type);
  static std::string NameOf(profile::TypeBaseCookieEnum typeBase);

 private:
  // Drops the event until the service is ready; `greenLine` false logs nothing on the debug log.
  // Returns whether it was handed to the service.
  bool Send(const std::string& name, bool greenLine = true);
  // Hands the event over whether or not the service is ready.
  void SendNow(const std::string& name);
  IAnalyticsBackend& Backend();
  void OnDependenciesChecked(const std::string& statusName, bool available);

  std::shared_ptr<IAnalyticsBackend> _backend;
  std::shared_ptr<const AnalyticsDependencyCheck> _pendingCheck;
  std::string _firebaseApp;
  bool _isInit = false;
};

}  // namespace hc::services
