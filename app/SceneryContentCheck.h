#pragma once
// The start-up check of the skins, the card prizes and the locations: each configuration loads
// through the game's own parser without an error, every picture it names is there, every cookie
// has its skin materials, and every location's scenery can be built. Part of ContentCheck.
#include <optional>
#include <string>

namespace hc::app {

// The first problem as "<file>: <what is wrong>"; nullopt when everything is in order.
std::optional<std::string> CheckSceneryContent();

}  // namespace hc::app
