/*
 * Connects the main menu with today's season: `InitialMenu` wires the door and the announcements,
 * `OnMenuShown` shows the season's announcement, and both lead to `LoadMode`. `InitialMenu` has to
 * run for each new menu scene, before the announcement is shown, or its buttons have no actions.
 * The single instance carries the announced flag from scene to scene.
 */
#include "game/modes/seasonal/SeasonalEntry.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/modes/seasonal/ScreenMessageSeasonal.h"
#include "game/modes/seasonal/SeasonCalendar.h"
#include "game/modes/seasonal/SeasonalDoor.h"
#include "game/modes/seasonal/SeasonalTwin.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::seasonal {
namespace {

using ui::Screen;

ScreenMessageSeasonal* Announcement(base::TypeGameEnum mode) {
  if (mode == base::TypeGameEnum::HalloweenMode) return Screen<ScreenMessageHalloweenMode>();
  if (mode == base::TypeGameEnum::ChristmasMode) return Screen<ScreenMessageChristmasMode>();
  return nullptr;
}

void Hide(ui::GUIScreen* screen) {
  if (!screen || !screen->IsShowed()) return;
  if (ui::GUIController* screens = ui::GUIController::Current()) screens->HideScreen(*screen);
}

}  // namespace

void SeasonalEntry::Awake() {
  // Remembers the announcement for the whole run, across every scene the run loads.
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void SeasonalEntry::InitialMenu() {
  const std::optional<base::TypeGameEnum> season = SeasonCalendar::SeasonToday();
  // The fallback to `Default` only gives the lambda a value to hold. With no season the door drops
  // the action, and `LoadMode` ignores modes that have no twin.
  if (auto* door = engine::FindObjectOfType<SeasonalDoor>(true))
    door->Init(season, [mode = season.value_or(base::TypeGameEnum::Default)] { LoadMode(mode); });
  // Both announcements are wired whatever the season, so the one `OnMenuShown` picks has its
  // actions even if the date has moved on since.
  for (base::TypeGameEnum mode : {base::TypeGameEnum::HalloweenMode, base::TypeGameEnum::ChristmasMode})
    if (ScreenMessageSeasonal* message = Announcement(mode))
      message->InitAction([message] { Hide(message); }, [mode] { LoadMode(mode); });
}

void SeasonalEntry::OnMenuShown() {
  const std::optional<base::TypeGameEnum> season = SeasonCalendar::SeasonToday();
  if (!season) return;
  ScreenMessageSeasonal* message = Announcement(*season);
  // Checked before the flag is set, so a scene without the screen does not use up the run's one
  // announcement.
  if (!message) return;
  SeasonalEntry& entry = Instance();
  if (entry._announced) return;
  entry._announced = true;
  if (ui::GUIController* screens = ui::GUIController::Current()) screens->ShowScreen(*message, false);
}

void SeasonalEntry::LoadMode(base::TypeGameEnum mode) {
  const SeasonalTwin* twin = SeasonalTwin::Find(mode);
  if (!twin) return;
  // Cleared before the load, so that the holiday mode starts without a skip-menu request left over
  // from earlier.
  core::GameManager::Instance().SetNeedSkipMenu(false);
  twin->load();
}

}  // namespace hc::modes::seasonal
