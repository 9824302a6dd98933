#pragma once
// The achievements screen's object tree (ScreenAchievements on its root).
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

inline constexpr const char* kAchievementsScreenTemplate = "ScreenAchievements";

engine::GameObject& BuildAchievementsScreen(engine::Transform* parent);

}  // namespace hc::app::screens
