#pragma once
namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app {

// The wooden table the cookie lies on, with a baking tray under the cookie.
hc::engine::GameObject& BuildTable(hc::engine::Transform* parent);

}  // namespace hc::app
