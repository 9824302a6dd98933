#pragma once
// The way into the holiday modes from the main menu: during a season the menu shows that mode's
// door and, the first time the menu opens in a run, its announcement; outside both seasons the
// door is hidden and nothing is announced. The date comes from the game's calendar
// (engine::WallClock), so a run can be set to any day.
#include <optional>

#include "game/base/Singleton.h"
#include "game/base/TypeGameEnum.h"

namespace hc::modes::seasonal {

class SeasonalEntry : public base::Singleton<SeasonalEntry> {
 public:
  void Awake() override;

  // Wires the door and the announcements of the scene's main menu to today's season.
  static void InitialMenu();
  // The menu has opened: the season's announcement, once per run.
  static void OnMenuShown();
  // Enters the holiday mode as its door and its announcement do.
  static void LoadMode(base::TypeGameEnum mode);

  bool IsAnnounced() const { return _announced; }

 private:
  bool _announced = false;
};

}  // namespace hc::modes::seasonal
