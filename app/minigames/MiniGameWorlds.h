#pragma once
// The three mini-games as the mini-games' scene holds them: each a root with its game, level and
// input components and its small world, hidden until the game is selected.
namespace hc::engine {
class Light;
class Transform;
}  // namespace hc::engine

namespace hc::modes::minigames {
namespace tugwar {
class TugWarGame;
}
namespace glassbridge {
class GlassBridgeGame;
}
namespace redlight {
class RedLightGreenLightGame;
}
}  // namespace hc::modes::minigames

namespace hc::app::minigames {

modes::minigames::tugwar::TugWarGame& BuildTugWar(engine::Transform& parent);
// `light` is the scene's, tinted by the level.
modes::minigames::glassbridge::GlassBridgeGame& BuildGlassBridge(engine::Transform& parent,
                                                                 engine::Light* light);
// `bots` runners beside the player.
modes::minigames::redlight::RedLightGreenLightGame& BuildRedLight(engine::Transform& parent, int bots);

}  // namespace hc::app::minigames
