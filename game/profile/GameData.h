#pragma once
// The root of the player profile: settings plus every progress record. Always complete: both
// nested roots exist from construction, so no reader ever meets a missing record.
#include <string>

#include "game/profile/CreateData.h"
#include "game/profile/PlayerData.h"
#include "game/profile/TypeLanguageEnum.h"

namespace hc::profile {

struct GameData {
  std::string Version = "1.0";
  float SoundValue = 1.0f;
  float MusicValue = 1.0f;
  bool Vibration = true;
  bool TimeShowRateUse = false;
  profile::PlayerData PlayerData;
  profile::CreateData CreateData;
  TypeLanguageEnum TypeLanguage = TypeLanguageEnum::English;

  bool operator==(const GameData&) const = default;
};

}  // namespace hc::profile
