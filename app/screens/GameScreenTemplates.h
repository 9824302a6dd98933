#pragma once
// The main mode's level screens: the top bar, the in-game screen, the win and the fail screen.
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

inline constexpr const char* kScreenTopTemplate = "ScreenTop";
inline constexpr const char* kScreenGameTemplate = "ScreenGame";
inline constexpr const char* kScreenWinTemplate = "ScreenWin";
inline constexpr const char* kScreenFailTemplate = "ScreenFail";

void RegisterGameScreenTemplates();

engine::GameObject& BuildScreenTop(engine::Transform* parent);
engine::GameObject& BuildScreenGame(engine::Transform* parent);
engine::GameObject& BuildScreenWin(engine::Transform* parent);
engine::GameObject& BuildScreenFail(engine::Transform* parent);

}  // namespace hc::app::screens
