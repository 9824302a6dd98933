#pragma once
// The game's own text table. Scenes may place a manager; when none is placed, one is made on first
// use from the "Localization" resource, follows the device language and lives for the whole run.
#include <string>

#include "game/localization/ZTextSource.h"

namespace hc::localization {

class ZLocalizationManager : public ZTextSource {
 public:
  static constexpr const char* kAutoObjectName = "Auto_ZLocalizationManager";
  static constexpr const char* kAutoResource = "Localization";

  // The known manager; else the first one found in the loaded scenes; else the automatic one,
  // loaded at once.
  static ZLocalizationManager& Instance();
  static bool IsAwake() { return static_cast<bool>(_instance); }

  // Code of the language the texts are shown in ("EN", "RU", ...), after loading when needed.
  const std::string& CurrentLanguage();

 private:
  static inline engine::Handle<ZLocalizationManager> _instance;
};

}  // namespace hc::localization
