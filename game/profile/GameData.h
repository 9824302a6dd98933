#pragma once
// The root of the player profile: settings plus every progress record. Always complete: both
// nested roots exist from construction, so no reader ever meets a missing record.
#include <string>

#include "game/profile/CreateData.h"
#include "game/profile/PlayerData.h"
#include "game/profile/TypeLanguageEnum.h"
#include "game/profile/ValueRange.h"

namespace hc::profile {

struct GameData {
  static constexpr ValueRange<float> kVolume{0.0f, 1.0f};

  std::string Version = "1.0";
  float SoundValue = 1.0f;
  float MusicValue = 1.0f;
  bool Vibration = true;
  bool TimeShowRateUse = false;
  profile::PlayerData PlayerData;
  profile::CreateData CreateData;
  TypeLanguageEnum TypeLanguage = TypeLanguageEnum::English;

  bool operator==(const GameData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("Version", self.Version);
    v("SoundValue", self.SoundValue, kVolume);
    v("MusicValue", self.MusicValue, kVolume);
    v("Vibration", self.Vibration);
    v("TimeShowRateUse", self.TimeShowRateUse);
    v("PlayerData", self.PlayerData);
    v("CreateData", self.CreateData);
    v("TypeLanguage", self.TypeLanguage);
  }
};

}  // namespace hc::profile
