#pragma once
// All progress of the player.
#include <cstdint>
#include <vector>

#include "game/profile/AchievementNames.h"
#include "game/profile/CookieSkinData.h"
#include "game/profile/SaveBattleModeData.h"
#include "game/profile/SaveChristmasModeData.h"
#include "game/profile/SaveDailyRewardData.h"
#include "game/profile/SaveHalloweenModeData.h"
#include "game/profile/SaveLocationData.h"
#include "game/profile/SaveModeGameData.h"
#include "game/profile/SaveStickerModeData.h"
#include "game/profile/SkinData.h"
#include "game/profile/TypeMiniGameEnum.h"
#include "game/profile/TypeToolEnum.h"
#include "game/profile/UpgradeData.h"

namespace hc::profile {

struct PlayerData {
  bool adsDisabled = false;
  std::int64_t Money = 0;
  int IdLastLevel = 0;
  int IdLastMiniGameLevel = 0;
  int CountToMiniGame = 3;
  TypeMiniGameEnum CurrentMiniGameEnum = TypeMiniGameEnum::TugWar;
  TypeToolEnum CurrentTypeTool = TypeToolEnum::Tool1;
  std::vector<TypeToolEnum> UnlockTools{TypeToolEnum::Tool1};
  int UnlockToolAds = 0;  // 0..5
  std::vector<UpgradeData> UpgradeDatas;
  std::vector<AchievementNames> GetAchievement;
  profile::SkinData SkinData;
  profile::CookieSkinData CookieSkinData;
  int CounterToCardBonus = 3;  // 0..100
  SaveHalloweenModeData HalloweenModeData;
  SaveChristmasModeData ChristmasModeData;
  SaveLocationData LocationData;
  SaveModeGameData ModeGameData;
  SaveBattleModeData BattleModeData;
  SaveStickerModeData StickerModeData;
  SaveDailyRewardData DailyRewardData;

  bool operator==(const PlayerData&) const = default;
};

}  // namespace hc::profile
