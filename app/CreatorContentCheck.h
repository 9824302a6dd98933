#pragma once
// The cookie creator's share of the start-up content check: its part list (every base with a
// figure that has both figure and plate pieces, every picture present, no entry refused) and its
// money range. A broken one stops the game before it runs, naming the file.
#include <optional>
#include <string>

namespace hc::app {

// "<file>: <problem>" for the first thing wrong; nullopt when all is well.
std::optional<std::string> CheckCreatorContent();

}  // namespace hc::app
