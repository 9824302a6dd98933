#pragma once
// Everything in which the two holiday modes differ, as one row per mode: the orchestrator, the
// route in from the main menu and the tests read the same rows, so a point of difference lives
// in exactly one place.
#include <string>

#include "game/base/TypeGameEnum.h"
#include "game/profile/TypeVisualEnum.h"

namespace hc::modes::seasonal {

struct SeasonalTwin {
  // What the fifth button of the mode's menu opens.
  enum class FifthDoor { CreatorMode, HalloweenMode };

  base::TypeGameEnum type;
  profile::TypeVisualEnum visual;
  const char* levelConfig;  // resource name of the mode's level list
  const char* music;        // the mode's music loop
  FifthDoor fifthDoor;
  // The cookie-creator announcement once the main mode is far enough.
  bool announcesCreator;
  // The break effects take the cookie's textures.
  bool initEffects;

  // The mode's own counter in the profile.
  int (*lastLevel)();
  void (*levelUp)();
  // The game manager's way into the mode.
  void (*load)();

  // The analytics events, each with a level number.
  void (*sendStart)(int level);
  void (*sendEnd)(int level);
  void (*sendFail)(int level);
  void (*sendRestart)(int level);
  void (*sendSkip)(int level);

  static const SeasonalTwin& Halloween();
  static const SeasonalTwin& Christmas();
  // The row of a holiday type; null for any other mode.
  static const SeasonalTwin* Find(base::TypeGameEnum type);
};

}  // namespace hc::modes::seasonal
