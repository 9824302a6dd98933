#pragma once
// The holiday modes' screens (menu, play, fail, announcement), the cookie creator's announcement
// as the Halloween mode shows it, and the main menu's seasonal door.
#include <string>
#include <vector>

#include "game/base/TypeGameEnum.h"

namespace hc::engine {
class Transform;
}

namespace hc::app::screens {

void RegisterSeasonalScreens();

// The templates of a holiday visit of the main scene, in place of the main mode's own.
std::vector<std::string> SeasonalScreenTemplates(base::TypeGameEnum mode);
// The announcements the main menu shows in season.
std::vector<std::string> SeasonalAnnouncementTemplates();
// The seasonal door in the main menu's free place (left column, third row).
void BuildSeasonalDoor(engine::Transform& face);

}  // namespace hc::app::screens
