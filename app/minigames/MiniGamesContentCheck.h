#pragma once
// The mini-games' share of the start-up content check: their level records and the outfit
// catalogue. A broken one stops the game before it runs, naming the file, as the rest does.
#include <optional>
#include <string>

namespace hc::app::minigames {

// "<file>: <problem>" for the first asset that is missing or refused; nullopt when all read.
std::optional<std::string> CheckMiniGameContent();

}  // namespace hc::app::minigames
