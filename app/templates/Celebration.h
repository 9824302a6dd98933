#pragma once
// The win celebration: sugar confetti bursting over the cookie when the level is won. The object
// starts inactive; the level controller switches it on.
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app {

hc::engine::GameObject& BuildCelebration(hc::engine::Transform* parent);

}  // namespace hc::app
