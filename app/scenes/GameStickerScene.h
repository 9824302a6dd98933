#pragma once
namespace hc::engine {
class Scene;
}

namespace hc::app {

// "game_sticker_mode": the table, camera and carving controllers of the main scene with the
// sticker mode's level, its clock and its screens.
void BuildGameStickerScene(hc::engine::Scene& scene);

}  // namespace hc::app
