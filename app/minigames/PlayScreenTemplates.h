#pragma once
// The templates of the mini-games' play and result screens.
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::minigames {

inline constexpr const char* kScreenGameTugWar = "ScreenGameTugWar";
inline constexpr const char* kScreenGameGlassBridge = "ScreenGameGlassBridge";
inline constexpr const char* kScreenGameRedLight = "ScreenGameRedLightGreenLight";
inline constexpr const char* kScreenMiniGameWin = "ScreenMiniGameWin";
inline constexpr const char* kScreenMiniGameFail = "ScreenMiniGameFail";

engine::GameObject& BuildScreenGameTugWar(engine::Transform* parent);
engine::GameObject& BuildScreenGameGlassBridge(engine::Transform* parent);
engine::GameObject& BuildScreenGameRedLight(engine::Transform* parent);
engine::GameObject& BuildScreenMiniGameWin(engine::Transform* parent);
engine::GameObject& BuildScreenMiniGameFail(engine::Transform* parent);

// Registers the five templates above under their names.
void RegisterMiniGameScreenTemplates();

}  // namespace hc::app::minigames
