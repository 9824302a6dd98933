/*
 * Boots the game from a single Awake call: profile, game manager, achievements, leaderboards,
 * connection monitor, adverts, analytics and a notification, in that order. Results of early steps
 * feed later ones: the language goes into the profile, and the optional console config goes to the
 * game manager and later decides about logging. The monitor and the adverts service are looked up
 * in the scene first and built by CreateFrom only when none is found.
 */
#include "game/core/ManagersCreator.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/input/InputSystem.h"
#include "game/ads/AdsService.h"
#include "game/ads/InternetConnectionMonitor.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/services/AchievementsController.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/services/LeaderboardController.h"
#include "game/services/NotificationManager.h"

namespace hc::core {
namespace {

bool multiTouch = true;

// The instance from the template when one is registered under that name, else a bare object.
template <class T>
T& CreateFrom(const std::string& prefab, const char* fallbackName) {
  if (!prefab.empty() && engine::Templates::Has(prefab))
    if (engine::GameObject* object = engine::Templates::Instantiate(prefab)) {
      // The component may sit on a child of the template; when it is nowhere in it, the root gets
      // a new one.
      if (T* component = object->GetComponentInChildren<T>()) return *component;
      return object->AddComponent<T>();
    }
  return engine::GameObject::Create(fallbackName).AddComponent<T>();
}

}  // namespace

bool ManagersCreator::MultiTouchApplied() {
  return multiTouch;
}

void ManagersCreator::Awake() {
  // Leaving here also keeps a second creator from initialising the profile again with its own
  // clearProfile.
  if (GameManager::IsAwake()) return;

  auto& data = profile::DataManager::Instance();
  const std::string language = localization::ZLocalizationManager::Instance().CurrentLanguage();
  data.Init(profileName, clearProfile, defaultProfile, language);

  std::optional<RuntimeConsoleConfig> config;
  if (engine::Resources::Exists("RuntimeConsoleConfig"))
    config = engine::Resources::Load<RuntimeConsoleConfig>("RuntimeConsoleConfig");

  GameManager::Instance().Init(curStateGame, musicAudioClip, musicValue, config);

  services::AchievementsController::Instance().Init(achievementConfig);
  services::LeaderboardController::Instance().SetConfig(achievementConfig);

  engine::Application::SetNeverSleep(true);

  if (!engine::FindObjectOfType<ads::InternetConnectionMonitor>())
    CreateFrom<ads::InternetConnectionMonitor>(_internetConnectionMonitorPrefab, "InternetConnectionMonitor");

  ads::AdsService* adsService = engine::FindObjectOfType<ads::AdsService>();
  if (!adsService) adsService = &CreateFrom<ads::AdsService>(_adsServicePrefab, "AdsService");
  // Runs for a service found in the scene as well as for one just created.
  adsService->ManualInitialization();

  engine::Application::SetTargetFrameRate(60);
  // Kept outside the object so that the static MultiTouchApplied can answer without a creator; it
  // reads true until an Awake gets this far.
  multiTouch = MultiTouchEnabled;
  engine::Input::SetMultiTouchEnabled(multiTouch);

  // Without the config asset logging stays on; with it, DisableLogs decides, and that field starts
  // out true.
  engine::Log::SetEnabled(!config || !config->DisableLogs);

  services::FirebaseAnalytics::Instance();

  services::NotificationManager::CreateSpecificTimeNotification(
      engine::Application::ProductName(),
      localization::ZLocalizationManager::Instance().GetLocalText("push_1"), 19);
}

}  // namespace hc::core
