#pragma once
// The leaderboard screen's object tree (ScreenLeaderboard on its root).
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

inline constexpr const char* kLeaderboardScreenTemplate = "ScreenLeaderboard";

engine::GameObject& BuildLeaderboardScreen(engine::Transform* parent);

}  // namespace hc::app::screens
