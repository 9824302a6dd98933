/*
 * Fills one constant row per holiday mode and hands the rows out by name or by game type. The
 * behaviour fields are plain function pointers, so the lambdas capture nothing and reach the
 * profile or the game manager only when called, not while the rows are being built. Both rows have
 * static storage, so a reference or pointer to one stays valid while the game runs and can be
 * compared by address.
 */
#include "game/modes/seasonal/SeasonalTwin.h"

#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"

namespace hc::modes::seasonal {
namespace {

profile::DataManager& Data() {
  return profile::DataManager::Instance();
}

// The method to send is a template argument, so each instantiation is an ordinary function of one
// int and fits the row's pointers. The awake check comes before Instance(), so an event raised
// while analytics is not awake is dropped without touching the service.
template <void (services::FirebaseAnalytics::*Send)(int)>
void Analytics(int level) {
  if (services::FirebaseAnalytics::IsAwake()) (services::FirebaseAnalytics::Instance().*Send)(level);
}

using A = services::FirebaseAnalytics;

// The designated initialisers must keep the order in which SeasonalTwin declares its fields. A
// field left out still compiles and becomes zero or null, and a null function pointer must not be
// called.
const SeasonalTwin kHalloween{.type = base::TypeGameEnum::HalloweenMode,
                              .visual = profile::TypeVisualEnum::VisualHalloweenMode,
                              .levelConfig = "seasonal/HalloweenLevelConfig",
                              .music = "music_halloween",
                              .fifthDoor = SeasonalTwin::FifthDoor::CreatorMode,
                              .announcesCreator = true,
                              .initEffects = true,
                              .lastLevel = [] { return Data().HalloweenModeLastLevel(); },
                              .levelUp = [] { Data().HalloweenModeLevelUp(); },
                              .load = [] { core::GameManager::Instance().LoadHalloweenMode(); },
                              .sendStart = Analytics<&A::SendLogStartLevelHalloweenMode>,
                              .sendEnd = Analytics<&A::SendLogEndLevelHalloweenMode>,
                              .sendFail = Analytics<&A::SendLogFailLevelHalloweenMode>,
                              .sendRestart = Analytics<&A::SendLogRestartLevelHalloweenMode>,
                              .sendSkip = Analytics<&A::SendLogSkipLevelHalloweenMode>};

// The event methods of both modes share one signature, so a Halloween method named here would
// compile and report under the wrong mode.
const SeasonalTwin kChristmas{.type = base::TypeGameEnum::ChristmasMode,
                              .visual = profile::TypeVisualEnum::VisualChristmasMode,
                              .levelConfig = "seasonal/ChristmasLevelConfig",
                              .music = "music_christmas",
                              .fifthDoor = SeasonalTwin::FifthDoor::HalloweenMode,
                              .announcesCreator = false,
                              .initEffects = false,
                              .lastLevel = [] { return Data().ChristmasModeLastLevel(); },
                              .levelUp = [] { Data().ChristmasModeLevelUp(); },
                              .load = [] { core::GameManager::Instance().LoadChristmasMode(); },
                              .sendStart = Analytics<&A::SendLogStartLevelChristmasMode>,
                              .sendEnd = Analytics<&A::SendLogEndLevelChristmasMode>,
                              .sendFail = Analytics<&A::SendLogFailLevelChristmasMode>,
                              .sendRestart = Analytics<&A::SendLogRestartLevelChristmasMode>,
                              .sendSkip = Analytics<&A::SendLogSkipLevelChristmasMode>};

}  // namespace

const SeasonalTwin& SeasonalTwin::Halloween() {
  return kHalloween;
}

const SeasonalTwin& SeasonalTwin::Christmas() {
  return kChristmas;
}

// Null is an ordinary answer, so callers test it before use; HalloweenMode yields the same address
// as Halloween().
const SeasonalTwin* SeasonalTwin::Find(base::TypeGameEnum type) {
  if (type == base::TypeGameEnum::HalloweenMode) return &kHalloween;
  if (type == base::TypeGameEnum::ChristmasMode) return &kChristmas;
  return nullptr;
}

}  // namespace hc::modes::seasonal
