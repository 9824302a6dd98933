#include "game/localization/ZLocalizationManager.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"

namespace hc::localization {

ZLocalizationManager& ZLocalizationManager::Instance() {
  if (ZLocalizationManager* known = _instance.Get()) return *known;
  if (ZLocalizationManager* found = engine::FindObjectOfType<ZLocalizationManager>()) {
    _instance.Reset(found);
    return *found;
  }
  engine::GameObject& object = engine::GameObject::Create(kAutoObjectName);
  // Screens of every scene look texts up; the table must not go away with the scene that
  // happened to ask first.
  engine::GameObject::DontDestroyOnLoad(object);
  auto& manager = object.AddComponent<ZLocalizationManager>();
  manager.runtimeLanguageDefinition = true;
  manager.resource = kAutoResource;
  _instance.Reset(&manager);
  manager.Init(false);
  return manager;
}

const std::string& ZLocalizationManager::CurrentLanguage() {
  Init(false);
  return language;
}

}  // namespace hc::localization
