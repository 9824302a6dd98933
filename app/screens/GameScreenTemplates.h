#pragma once
// The main mode's level screens: the top bar, the in-game screen, the win and the fail screen.
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::ui {
class ScreenFail;
class ScreenGame;
}  // namespace hc::ui

namespace hc::app::screens {

inline constexpr const char* kScreenTopTemplate = "ScreenTop";
inline constexpr const char* kScreenGameTemplate = "ScreenGame";
inline constexpr const char* kScreenWinTemplate = "ScreenWin";
inline constexpr const char* kScreenFailTemplate = "ScreenFail";

void RegisterGameScreenTemplates();

engine::GameObject& BuildScreenTop(engine::Transform* parent);
engine::GameObject& BuildScreenGame(engine::Transform* parent);
// The same play page under another screen type (the holiday modes' own): `name` names the root
// and `add` puts the screen on it.
engine::GameObject& BuildScreenGameAs(engine::Transform* parent, const char* name,
                                      ui::ScreenGame& (*add)(engine::GameObject&));
engine::GameObject& BuildScreenWin(engine::Transform* parent);
engine::GameObject& BuildScreenFail(engine::Transform* parent);
engine::GameObject& BuildScreenFailAs(engine::Transform* parent, const char* name,
                                      ui::ScreenFail& (*add)(engine::GameObject&));

}  // namespace hc::app::screens
