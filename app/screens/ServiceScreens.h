#pragma once
// The platform services' screens: the games service's achievements and leaderboard views and the
// store's review dialog, played by in-game screens on this machine. Registering them hands the
// local services their openers and gives scripts a way in while no menu leads there yet:
//
//   open-view achievements | leaderboard    through the game manager, as a menu button does
//   open-view review                        the rate-us prompt, when its waiting period is over
//
// The line waits (up to ten seconds) for a scene whose screen controller holds the screen.
#include <string>
#include <vector>

namespace hc::app::screens {

void RegisterServiceScreens();
// The templates a scene lists in its screen controller to be able to show them.
std::vector<std::string> ServiceScreenTemplates();
// `templates` and then the service screens':
//   AddScreenController(WithServiceScreens({kQuitPopupTemplate, kToastTemplate}));
std::vector<std::string> WithServiceScreens(std::vector<std::string> templates);

}  // namespace hc::app::screens
